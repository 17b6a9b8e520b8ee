#include "platform/win/msgbox.h"

#include "platform/win/form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <memory>
#include <vector>

namespace win {
namespace {

struct Script {
    bool testMode = false;
    QList<testing::BoxCall> log;
    QQueue<int> buttons;
    QQueue<QString> texts;
};

Script& script()
{
    static Script s;
    return s;
}

// The answers of a button set, in the order they stand in the box.
std::vector<int> answersOf(int buttons)
{
    switch (buttons & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultAnswer(int buttons)
{
    const std::vector<int> answers = answersOf(buttons);
    const size_t index = static_cast<size_t>((buttons >> 8) & 3);
    return answers[index < answers.size() ? index : 0];
}

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// The buttons' texts as a Russian system shows them, whatever translation Qt has.
QString captionOf(int answer)
{
    switch (answer) {
    case vbCancel: return QStringLiteral("Отмена");
    case vbAbort: return QStringLiteral("Прервать");
    case vbRetry: return QStringLiteral("Повторить");
    case vbIgnore: return QStringLiteral("Пропустить");
    case vbYes: return QStringLiteral("Да");
    case vbNo: return QStringLiteral("Нет");
    default: return QStringLiteral("ОК");
    }
}

QMessageBox::Icon iconOf(int buttons)
{
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Room that a window manager's caption takes for the icon and the window's buttons.
constexpr int kCaptionButtons = 110;

QString titleOr(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

int showMessage(const QString& prompt, int buttons, const QString& title)
{
    const std::unique_ptr<QMessageBox> box = testing::MessageDialog(prompt, buttons, title);
    const std::vector<int> answers = answersOf(buttons);
    const int pressed = box->exec();
    for (int answer : answers)
        if (pressed == standardButton(answer))
            return answer;
    // Closed by the window's own button: Cancel when the box has one, else its only button.
    for (int answer : answers)
        if (answer == vbCancel)
            return vbCancel;
    return answers.front();
}

}  // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    Script& s = script();
    if (!testing::TestMode())
        return showMessage(prompt, buttons, title);
    const int answer = s.buttons.isEmpty() ? defaultAnswer(buttons) : s.buttons.dequeue();
    s.log.append({testing::BoxCall::Message, prompt, title, buttons, QString(), answer, QString()});
    return answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    Script& s = script();
    if (!testing::TestMode()) {
        const std::unique_ptr<QInputDialog> box = testing::InputDialog(prompt, title, defaultText);
        return box->exec() == QDialog::Accepted ? box->textValue() : QString();
    }
    const QString text = s.texts.isEmpty() ? defaultText : s.texts.dequeue();
    s.log.append({testing::BoxCall::Input, prompt, title, 0, defaultText, 0, text});
    return text;
}

namespace testing {

std::unique_ptr<QMessageBox> MessageDialog(const QString& prompt, int buttons, const QString& title)
{
    auto box = std::make_unique<QMessageBox>(iconOf(buttons), titleOr(title), prompt, QMessageBox::NoButton,
                                             DialogOwner());
    // A prompt may carry outside text (an address from the update list, a path, a name from a
    // file): shown as it stands, as the system's own box does, never read as markup.
    box->setTextFormat(Qt::PlainText);
    for (int answer : answersOf(buttons))
        box->addButton(standardButton(answer))->setText(captionOf(answer));
    box->setDefaultButton(standardButton(defaultAnswer(buttons)));
    // As the system's own box, never narrower than its caption beside the window's buttons, so
    // that a short prompt ("0") leaves the caption whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont bold = box->font();
        bold.setBold(true);
        const int caption = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + kCaptionButtons;
        grid->addItem(new QSpacerItem(caption, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

std::unique_ptr<QInputDialog> InputDialog(const QString& prompt, const QString& title, const QString& defaultText)
{
    auto box = std::make_unique<QInputDialog>(DialogOwner());
    box->setWindowTitle(titleOr(title));
    box->setLabelText(prompt);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextValue(defaultText);
    // As wide as the system's own input box, so that a region code shows whole in the field.
    if (auto* field = box->findChild<QLineEdit*>())
        field->setMinimumWidth(330);
    box->setOkButtonText(captionOf(vbOK));
    box->setCancelButtonText(captionOf(vbCancel));
    return box;
}

bool TestMode()
{
    if (script().testMode || qEnvironmentVariable("ATLAS_TEST") == QLatin1String("1"))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void SetTestMode(bool on) { script().testMode = on; }

const QList<BoxCall>& MessageLog() { return script().log; }

void QueueAnswer(int button) { script().buttons.enqueue(button); }

void QueueAnswer(const QString& text) { script().texts.enqueue(text); }

void Clear()
{
    Script& s = script();
    s.log.clear();
    s.buttons.clear();
    s.texts.clear();
}

}  // namespace testing
}  // namespace win
