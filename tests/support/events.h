#pragma once
// Input and waiting for tests: keys typed into a widget as the user types them, and running the
// event loop until something has happened.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testsupport {

// Each character as one key press, so that editors raise their "edited" signals.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Runs the event loop until done() holds or ms have passed; gives done() at the end.
template <class Done>
bool ProcessEventsUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

}  // namespace testsupport
