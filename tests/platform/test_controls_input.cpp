#include "platform/vb/error.h"
#include "platform/win/application.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/controls/textbox.h"
#include "platform/win/msgbox.h"
#include "tests/support/events.h"
#include "tests/support/mouse.h"
#include "tests/support/qtprint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace testsupport;


TEST(TextBox, ChangeComesOncePerNewTextTypedOrSet)
{
    win::TextBox box;
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetText("1.0");
    box.SetText("1.0");
    EXPECT_EQ(changes, 1);
    TypeText(box.Editor(), "5");
    EXPECT_EQ(box.Text(), QString("1.05"));
    EXPECT_EQ(changes, 2);

    box.SetLocked(true);
    TypeText(box.Editor(), "7");
    EXPECT_EQ(box.Text(), QString("1.05"));
    EXPECT_EQ(changes, 2);
}

// A text wider than its box shows from its start, the way a Windows box shows text set by code;
// one that fits keeps the caret at its end, where typing goes on.
TEST(TextBox, TextWiderThanTheBoxShowsFromItsStart)
{
    const struct {
        const char* text;
        int caret;  // -1: at the end
    } rows[] = {
        {"1.0", -1},
        {"0.07349999", 0},
        {"/home/user/Desktop/moi_skript.vscr", 0},
    };
    win::TextBox box;
    box.Move(0, 0, 465, 225);  // the star views' angle boxes
    win::ComboBox combo;
    combo.SetStyle(0);
    combo.Move(0, 0, 1785, 315);  // the ticker page's script box
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        box.SetText(r.text);
        auto* line = qobject_cast<QLineEdit*>(box.Editor());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->cursorPosition(), r.caret < 0 ? line->text().size() : r.caret);
        combo.SetText(r.text);
        ASSERT_NE(combo.lineEdit(), nullptr);
        if (QString(r.text).size() > 20)
            EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
    }
}

TEST(TextBox, MultiLineTextHasCrLfLines)
{
    win::TextBox box;
    box.SetText("Print <текст>");
    box.SetMultiLine(true);
    box.SetScrollBars(2);
    EXPECT_EQ(box.Text(), QString("Print <текст>")) << "switching keeps the text";
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    box.SetText(box.Text() + "\r\nTimeNow");
    EXPECT_EQ(box.Text(), QString("Print <текст>\r\nTimeNow"));
    auto* editor = qobject_cast<QPlainTextEdit*>(box.Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->blockCount(), 2);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(changes, 1);
}

TEST(CheckBox, UserClicksCycleCheckedAndClearedCodeRaisesNothing)
{
    win::CheckBox check("Отображать Бег. Строку");
    check.resize(200, 20);
    std::vector<int> clicked;
    check.OnClick = [&] { clicked.push_back(check.Value()); };

    check.SetValue(win::vbChecked);
    check.SetValue(win::vbGrayed);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(check.Value(), win::vbGrayed);
    for (int i = 0; i < 3; ++i)
        MouseClick(&check, {8, 10});
    EXPECT_EQ(clicked, (std::vector<int>{1, 0, 1}));
    EXPECT_THROW(check.SetValue(3), vb::Error);
}

// In the graphical style a box is a button that stays pressed in while it is on: a click
// anywhere on it turns it over, and it paints as a button pressed in or standing out.
TEST(CheckBox, GraphicalStyleTakesAClickAnywhereAndShowsItsState)
{
    win::CheckBox check("Система координат");
    check.SetStyle(win::vbButtonGraphical);
    check.resize(66, 42);
    check.SetValue(win::vbChecked);
    const QImage on = check.grab().toImage();
    MouseClick(&check, {60, 38});
    EXPECT_EQ(check.Value(), win::vbUnchecked);
    const QImage off = check.grab().toImage();
    EXPECT_NE(on, off);
    MouseClick(&check, {33, 4});
    EXPECT_EQ(check.Value(), win::vbChecked);
    EXPECT_EQ(check.grab().toImage(), on);
    EXPECT_THROW(check.SetStyle(2), vb::Error);

    win::CheckBox standard("Система координат");
    standard.resize(200, 42);
    MouseClick(&standard, {190, 38});
    EXPECT_EQ(standard.Value(), win::vbUnchecked) << "the standard style takes clicks on its box and text";
}

TEST(OptionButton, OneOfAContainerIsChosen)
{
    QWidget frame;
    win::OptionButton a("1", &frame), b("2", &frame), c("3", &frame);
    QWidget other;
    win::OptionButton d("4", &other);
    for (auto* o : {&a, &b, &c})
        o->resize(60, 20);
    a.SetValue(true);
    d.SetValue(true);
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    MouseClick(&b, {8, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(d.Value()) << "another container is another group";
    b.SetValue(false);
    EXPECT_FALSE(a.Value() || b.Value() || c.Value());
}

TEST(CommandButton, ClickRunsTheHandlerAndItsErrorEndsTheProgram)
{
    win::CommandButton button("Выход");
    button.resize(71, 26);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    MouseClick(&button, {30, 13});
    MouseClick(&button, {30, 13}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);

    win::testing::Clear();
    std::vector<int> ends;
    win::testing::SetEndHook([&](int code) { ends.push_back(code); });
    button.OnClick = [] { vb::Raise(53); };
    EXPECT_NO_THROW(MouseClick(&button, {30, 13}));
    win::testing::SetEndHook(nullptr);
    EXPECT_EQ(ends, std::vector<int>{1});
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, QString("Ошибка выполнения '53':\n\n") + vb::StandardDescription(53));
    win::testing::Clear();
}
