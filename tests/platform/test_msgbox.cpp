#include "platform/win/msgbox.h"

#include "platform/win/application.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace win;

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override { win::testing::Clear(); }
    void TearDown() override { win::testing::Clear(); }
};

TEST_F(MsgBoxTest, NeverShowsARealBoxUnderTests) { EXPECT_TRUE(win::testing::TestMode()); }

TEST_F(MsgBoxTest, UnansweredBoxReturnsItsDefaultButton)
{
    struct Row { int buttons; int answer; };
    const Row rows[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel, vbOK},
        {vbOKCancel | vbDefaultButton2, vbCancel},
        {vbYesNo | vbQuestion, vbYes},
        {vbYesNoCancel | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbDefaultButton3, vbCancel},
        {vbRetryCancel, vbRetry},
        {vbAbortRetryIgnore | vbDefaultButton3, vbIgnore},
        {vbOKOnly | vbDefaultButton3, vbOK},  // a default beyond the buttons: the first
    };
    for (const Row& r : rows)
        EXPECT_EQ(MsgBox("?", r.buttons), r.answer) << "buttons " << r.buttons;
}

TEST_F(MsgBoxTest, RecordsEveryBoxAndAnswersFromTheQueueInOrder)
{
    win::testing::QueueAnswer(vbNo);
    win::testing::QueueAnswer(vbCancel);
    win::testing::QueueAnswer("Москва");
    EXPECT_EQ(MsgBox("Сохранить?", vbYesNoCancel, "Редактор"), vbNo);
    EXPECT_EQ(InputBox("Город:", "Новый", "X"), QString("Москва"));
    EXPECT_EQ(MsgBox("Ещё?", vbYesNoCancel), vbCancel);
    EXPECT_EQ(MsgBox("Готово"), vbOK);
    EXPECT_EQ(InputBox("Город:", "Новый", "Тверь"), QString("Тверь"));

    const auto& log = win::testing::MessageLog();
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[0].kind, win::testing::BoxCall::Message);
    EXPECT_EQ(log[0].prompt, QString("Сохранить?"));
    EXPECT_EQ(log[0].title, QString("Редактор"));
    EXPECT_EQ(log[0].buttons, vbYesNoCancel);
    EXPECT_EQ(log[0].answer, vbNo);
    EXPECT_EQ(log[1].kind, win::testing::BoxCall::Input);
    EXPECT_EQ(log[1].defaultText, QString("X"));
    EXPECT_EQ(log[1].text, QString("Москва"));
    EXPECT_EQ(log[3].title, QString());
    EXPECT_EQ(log[4].text, QString("Тверь"));
}

TEST_F(MsgBoxTest, CancelledInputBoxGivesEmptyText)
{
    win::testing::QueueAnswer("");
    EXPECT_EQ(InputBox("Имя", "", "по умолчанию"), QString());
}

TEST_F(MsgBoxTest, ClearForgetsLogAndQueue)
{
    win::testing::QueueAnswer(vbNo);
    MsgBox("a", vbYesNo);
    win::testing::QueueAnswer(vbNo);
    win::testing::Clear();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_EQ(MsgBox("b", vbYesNo), vbYes);
}

// The boxes the program shows outside a test read as on a Russian system, and Qt's own Russian
// texts are loaded for its other dialogs (the file dialogs' buttons).
QStringList ButtonTexts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (QAbstractButton* b : buttons)
        texts << b->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}

TEST_F(MsgBoxTest, RealBoxesAndQtsDialogsShowRussianButtons)
{
    const struct {
        int buttons;
        QStringList texts;  // sorted
    } rows[] = {
        {win::vbOKOnly, {"ОК"}},
        {win::vbOKCancel, {"ОК", "Отмена"}},
        {win::vbYesNo, {"Да", "Нет"}},
        {win::vbYesNoCancel, {"Да", "Нет", "Отмена"}},
        {win::vbAbortRetryIgnore, {"Повторить", "Прервать", "Пропустить"}},
    };
    for (const auto& row : rows) {
        const auto box = win::testing::MessageDialog("Текст", row.buttons, "Заголовок");
        EXPECT_EQ(ButtonTexts(box->buttons()), row.texts) << row.buttons;
    }
    // The right click's "Опции объекта" box is an input box.
    const auto input = win::testing::InputDialog("Опции объекта", "Заголовок", "OKEAN&2&N");
    input->show();
    const QDialogButtonBox* box = input->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ButtonTexts(box->buttons()), (QStringList{"ОК", "Отмена"}));
    const QLineEdit* field = input->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_GT(field->width() - 12, field->fontMetrics().horizontalAdvance("OKEAN&1&Индийский океан"));
    input->hide();

    ASSERT_TRUE(win::InstallQtTranslations());
    QDialogButtonBox files(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(ButtonTexts(files.buttons()), (QStringList{"Открыть", "Отмена"}));
}

TEST(MsgBoxText, APromptIsShownAsTextNeverAsMarkup)
{
    // An address from the update list, as the download shows it before it starts.
    const QString prompt = "<img src=\"/tmp/fifo\"><a href=\"x\">http://host/u.dll</a>";
    const auto box = win::testing::MessageDialog(prompt, win::vbOKOnly, QString());
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), prompt);
    box->show();
    bool shown = false;
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == prompt) {
            shown = true;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    EXPECT_TRUE(shown);
    box->hide();
}

// A box with a short prompt (the computer's zone "0") is still wide enough for its caption and
// the window manager's buttons beside it.
TEST(MsgBoxText, AShortPromptLeavesTheCaptionWhole)
{
    const auto box = win::testing::MessageDialog("0", win::vbOKOnly, "Велмира");
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance("Велмира") + 3 * 20);
    box->hide();
}
