// Creates a staged plug-in's object offscreen, with a registry store of its own, shows its window
// as the host would and writes it to a PNG: an internal plug-in's page (AddWIND, then Options),
// a window plug-in's main window (Plugin with the delivered world map and skin, then AddWIND).
//   snapshot_plugin NAME [OUT.png]
#include "platform/com/object.h"
#include "platform/registry/store.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    win::Application app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: snapshot_plugin NAME [OUT.png]\n");
        return 2;
    }
    const QString name = args[0];
    const QString out = args.value(1, name + QStringLiteral(".png"));
    // Objects come only from the program folder's own Plugins folder: the staged one.
    vb::SetProgramFolder(QStringLiteral(ATLAS_STAGE_DIR));
    QTemporaryDir store;
    registry::testing::SetStoreFile(store.filePath(QStringLiteral("registry.json")));
    const QString library = QStringLiteral(ATLAS_STAGE_DIR "/Plugins/") + name + QStringLiteral(".dll");
    if (!com::RunServerEntry(library, true, 60000)) {
        std::fprintf(stderr, "cannot register %s\n", qPrintable(library));
        return 1;
    }
    QWidget* window = nullptr;
    try {
        const com::ObjectPtr object = com::CreateObject(name + QStringLiteral(".Data"));
        if (com::CInt(com::Call(object, QStringLiteral("TipPl"))) == 0) {
            window = win::WidgetOf(com::CLng(com::Call(object, QStringLiteral("AddWIND"))));
            com::Call(object, QStringLiteral("Options"));
        } else {
            const QString karta = QStringLiteral(ATLAS_SOURCE_DIR "/data/Karta/КартаМира/");
            com::Call(object, QStringLiteral("Plugin"),
                      {0, QStringLiteral("Карта Мира"), "-180", "90", "180", "-90", karta + "karta.jpg",
                       karta + QStringLiteral("Города.txt"), 654.f, 485.f,
                       QStringLiteral(ATLAS_SOURCE_DIR "/data/Skins/blue.jss")});
            window = win::WidgetOf(com::CLng(com::Call(object, QStringLiteral("AddWIND"))));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        return 1;
    }
    if (!window || !window->grab().save(out)) {
        std::fprintf(stderr, "no window of %s to write\n", qPrintable(name));
        return 1;
    }
    std::printf("%s written\n", qPrintable(out));
    return 0;
}
