// A test window with the program's own controls, the picture-skinned scroll bar in its two
// orientations (one with its buttons hidden) and the separator line, written to a PNG; with
// --show the window stays open to be tried with the mouse, and the bars' values are shown.
//   snapshot_controls [OUT.png] [--show]
#include "settings/usercontrol2.h"
#include "settings/usercontrol3.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <cstdio>

namespace {

class TestWindow : public QWidget {
public:
    TestWindow()
    {
        resize(330, 240);
        setWindowTitle(QStringLiteral("UserControl2, UserControl3"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(212, 208, 200));
        setPalette(p);

        across.Move(150, 150, 3000, 255);
        across.SetMax(20);
        across.SetValue(5);
        down.Move(4200, 150, 255, 3000);
        down.SetMax(100);
        down.SetValue(70);
        bare.Move(150, 750, 3000, 255);
        bare.SetButtonsVisible(false);
        bare.SetMax(10);
        bare.SetValue(10);
        line.Move(150, 1350, 3600, 600);
        label.setGeometry(10, 110, 200, 60);
        for (UserControl2* bar : {&across, &down, &bare}) {
            bar->OnChange = [this] { Show(QStringLiteral("Change")); };
            bar->OnScroll = [this] { Show(QStringLiteral("Scroll")); };
        }
        Show(QString());
    }

private:
    void Show(const QString& event)
    {
        label.setText(QStringLiteral("%1 %2 %3\n%4").arg(across.Value()).arg(down.Value()).arg(bare.Value()).arg(event));
    }

    UserControl2 across{this};
    UserControl2 down{this};
    UserControl2 bare{this};
    UserControl3 line{this};
    QLabel label{this};
};

}  // namespace

int main(int argc, char** argv)
{
    bool show = false;
    for (int i = 1; i < argc; ++i)
        show |= QByteArray(argv[i]) == "--show";
    if (!show)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    args.removeAll(QStringLiteral("--show"));
    TestWindow window;
    if (show) {
        window.show();
        return app.exec();
    }
    const QString out = QDir::current().absoluteFilePath(args.value(0, QStringLiteral("controls.png")));
    if (!window.grab().save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
