// starspace.dll: the simpler 3D star view, a window plug-in.
#include "plugins/data.h"
#include "plugins/starfield/library.h"
#include "plugins/starspace/form1.h"

#include "platform/com/plugin.h"

namespace starspace {

class Data : public plugins::WindowData {
public:
    Data() : WindowData(kName, plugins::WindowOf<Form1>(), [] { starfield::ShowCredit(kName); }) {}
};

}  // namespace starspace

ATLAS_PLUGIN_CLASS(starspace::Data)
