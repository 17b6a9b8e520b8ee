// The start-up benchmark's peer: a Qt Widgets program that shows one window and waits, built
// with the same compiler, flags and Qt as the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.setWindowTitle(QStringLiteral("hello"));
    window.resize(486, 381);
    window.show();
    return app.exec();
}
