// planetarium.dll: the 3D planetarium, a window plug-in.
#include "plugins/data.h"
#include "plugins/planetarium/form1.h"
#include "plugins/starfield/library.h"

#include "platform/com/plugin.h"

namespace planetarium {

const QString kName = QStringLiteral("Звёзды 3DVX");

class Data : public plugins::WindowData {
public:
    Data() : WindowData(kName, plugins::WindowOf<Form1>(), [] { starfield::ShowCredit(kName); }) {}
};

}  // namespace planetarium

ATLAS_PLUGIN_CLASS(planetarium::Data)
