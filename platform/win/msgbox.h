#pragma once
// Message and input boxes. The program asks the user through these two calls only, so that a test
// can script the answers: under a test nothing is shown, every call is recorded and answered from
// a queue.
#include <QList>
#include <QString>
#include <memory>

class QInputDialog;
class QMessageBox;

namespace win {

// Buttons and icons of a message box, added together as VB adds them.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button the user pressed.
enum : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Shows a modal message box and returns the pressed button. An empty title shows the
// application's name, as VB does.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());

// Shows a modal input box; the text entered, or "" when the user cancels.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

namespace testing {

struct BoxCall {
    enum Kind { Message, Input } kind;
    QString prompt;
    QString title;
    int buttons = 0;         // message boxes
    QString defaultText;     // input boxes
    int answer = 0;          // what a message box returned
    QString text;            // what an input box returned
};

// True while no real box may be shown: ATLAS_TEST=1 in the environment, SetTestMode(true), or a
// platform without a screen (offscreen, minimal), where a modal box would wait for ever.
bool TestMode();
void SetTestMode(bool on);

// Every box asked for since the last Clear(), in order.
const QList<BoxCall>& MessageLog();
// Answers for the next message boxes (vbYes, vbCancel, ...) and input boxes (text; "" = Cancel).
// With an empty queue a message box answers its default button, an input box its default text.
void QueueAnswer(int button);
void QueueAnswer(const QString& text);
inline void QueueAnswer(const char* text) { QueueAnswer(QString::fromUtf8(text)); }
// The dialogs that MsgBox and InputBox show outside a test, made but not shown.
std::unique_ptr<QMessageBox> MessageDialog(const QString& prompt, int buttons, const QString& title);
std::unique_ptr<QInputDialog> InputDialog(const QString& prompt, const QString& title, const QString& defaultText);
// Forgets the log and the queued answers.
void Clear();

}  // namespace testing
}  // namespace win
