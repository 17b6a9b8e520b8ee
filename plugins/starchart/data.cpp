// starchart.dll: the star chart, a window plug-in.
#include "plugins/data.h"
#include "plugins/starchart/form1.h"
#include "plugins/starfield/library.h"

#include "platform/com/plugin.h"

namespace starchart {

class Data : public plugins::WindowData {
public:
    Data() : WindowData(kName, plugins::WindowOf<Form1>(), [] { starfield::ShowCredit(kName); }) {}
};

}  // namespace starchart

ATLAS_PLUGIN_CLASS(starchart::Data)
