// Moon.dll: the window plug-in of the Moon's phases. Its Options shows the about window.
#include "plugins/data.h"
#include "plugins/moon/form1.h"
#include "plugins/moon/moons.h"

#include "platform/com/plugin.h"

namespace Moon {

class Data : public plugins::WindowData {
public:
    Data() : WindowData(QStringLiteral("Sorva(Moon)"), plugins::WindowOf<Moons>(), [] { ShowAbout(); }) {}
};

}  // namespace Moon

ATLAS_PLUGIN_CLASS(Moon::Data)
