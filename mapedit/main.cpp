#include "mapedit/form1.h"
#include "platform/win/application.h"

// The map editor: one window; the program ends when it is unloaded.
int main(int argc, char** argv)
{
    win::Application app(argc, argv);
    if (!win::RunGuarded([] { win::DefaultInstance<mapedit::Form1>().Show(); }))
        return 1;
    return app.exec();
}
