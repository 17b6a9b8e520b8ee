// The map editor offscreen on the delivered data: the example places file opened, one row in the
// edit frame with its time zone filled by "Авто Опр.", written to a PNG.
//   snapshot_editor [OUT.png] [ROW]
#include "mapedit/form1.h"
#include "mapedit/listview.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/filedialog.h"
#include "platform/win/msgbox.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    win::Application app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString out = QDir::current().absoluteFilePath(args.value(0, QStringLiteral("editor.png")));
    const int row = args.value(1, QStringLiteral("3")).toInt();
    const QString folder = QStringLiteral(ATLAS_SOURCE_DIR "/data");
    vb::SetProgramFolder(folder);
    const bool ok = win::RunGuarded([&] {
        auto& form = win::DefaultInstance<mapedit::Form1>();
        form.Show();
        QCoreApplication::processEvents();
        win::testing::QueueFileName(folder + QStringLiteral("/Пример.txt"));
        form.Command5_Click();
        if (QTreeWidgetItem* item = form.ListView1->topLevelItem(row)) {
            form.ListView1->setCurrentItem(item);
            form.keyIZMEN_Click();
            form.Text4->SetText(QString());
            form.Command3_Click();
        }
    });
    for (const win::testing::BoxCall& box : win::testing::MessageLog())
        std::fprintf(stderr, "message: %s\n", qPrintable(box.prompt));
    if (!ok)
        return 1;
    QCoreApplication::processEvents();
    if (!win::DefaultInstance<mapedit::Form1>().grab().save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
