// Animals.dll: the internal plug-in. It draws nothing on the map; its page shows in the settings
// window.
#include "plugins/animals/form1.h"
#include "plugins/data.h"

#include "platform/com/plugin.h"

namespace Animals {

class Data : public plugins::InternalData {
public:
    Data() : InternalData(QStringLiteral("Animals"), plugins::PageOf<Form1>()) {}
};

}  // namespace Animals

ATLAS_PLUGIN_CLASS(Animals::Data)
