// Every window that the program or a delivered plug-in shows while the main window is up belongs
// to the main window: a window of its own is transient for it (a window manager keeps it above),
// a hosted one sits in the main window's picture; none opens over the control panel or the side
// panel unless its own code places it; all go when the main window closes, which ends the program.
#include "program_with_plugins.h"

#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "platform/com/object.h"
#include "platform/gdi/picture.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/program_state.h"

#include <QApplication>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using WindowOwnersTest = ProgramWithPlugIns;

enum class Kind {
    Hosted,    // a child of the main window's picture, clear of both panels
    Owned,     // a window of its own, transient for the main window, clear of both panels
    OwnPlace,  // a window of its own, transient for the main window, where its code puts it
};

struct WindowCase {
    const char* name;
    Kind kind;
    std::function<QWidget*(WindowOwnersTest&)> show;
};

class WindowOwnersTable : public WindowOwnersTest {
public:
    void Check(const WindowCase& c)
    {
        SCOPED_TRACE(c.name);
        QWidget* w = c.show(*this);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        const QRect panel = OnScreen(win::DefaultInstance<Form2>());
        const QRect side = OnScreen(win::DefaultInstance<Form10>());
        if (c.kind == Kind::Hosted) {
            EXPECT_EQ(w->parentWidget(), &Main().Picture1);
        } else {
            EXPECT_TRUE(w->isWindow());
            EXPECT_EQ(w->parentWidget(), &Main());
            ASSERT_NE(w->windowHandle(), nullptr);
            EXPECT_EQ(w->windowHandle()->transientParent(), Main().windowHandle());
        }
        if (c.kind != Kind::OwnPlace) {
            const QRect place = w->isWindow() ? w->frameGeometry() : OnScreen(*w);
            EXPECT_FALSE(place.intersects(panel)) << "over the control panel";
            EXPECT_FALSE(place.intersects(side)) << "over the side panel";
            EXPECT_TRUE(OnScreen(Main().Picture1).contains(place)) << "outside the main window's picture";
        }
    }
};

QWidget* StartPlugin(WindowOwnersTest& t, const char* name, const char* title);

TEST_F(WindowOwnersTable, EveryWindowThatTheProgramOrAPlugInShowsBelongsToTheMainWindow)
{
    const auto plugin = [](const char* name, const char* title) {
        return [=](WindowOwnersTest& t) { return StartPlugin(t, name, title); };
    };
    const WindowCase cases[] = {
        {"Moon", Kind::Hosted, plugin("Sorva(Moon)", "Фазы Луны...")},
        {"planetarium", Kind::Hosted, plugin("Звёзды 3DVX", "Tavoro Studio: 3D Планетарий")},
        {"starchart", Kind::Hosted, plugin("Звёздный календарь", nullptr)},
        {"starspace", Kind::Hosted, plugin("Звезды 3D", nullptr)},
        {"Moon's options", Kind::Owned,
         [](WindowOwnersTest& t) {
             t.PressFor(QStringLiteral("Sorva(Moon)"), false);
             return t.OfClass("Moon::Form1");
         }},
        {"Animals' page from the settings window", Kind::Owned,
         [](WindowOwnersTest& t) {
             t.Main().ShockwaveFlash1_FSCommand(QStringLiteral("keynastr"), QString());
             Form8& settings = win::DefaultInstance<Form8>();
             for (int i = 0; i < settings.List2.ListCount(); ++i)
                 if (settings.List2.List(i) == QStringLiteral("Animals"))
                     settings.List2.SetListIndex(i);
             settings.Command3_Click();
             settings.Hide();
             return t.OfClass("Animals::Form1");
         }},
        {"web-camera viewer", Kind::Hosted,
         [](WindowOwnersTest& t) {
             t.Main().Command2_Click();
             return static_cast<QWidget*>(&win::DefaultInstance<Form12>());
         }},
        {"web-camera viewer with a picture larger than the room", Kind::Hosted,
         [](WindowOwnersTest& t) {
             t.Main().Command2_Click();
             Form12& viewer = win::DefaultInstance<Form12>();
             QImage large(900, 700, QImage::Format_RGB32);
             large.fill(Qt::gray);
             viewer.Picture1.SetPicture(gdi::Picture(large));
             viewer.ReSizeW();
             return static_cast<QWidget*>(&viewer);
         }},
        {"settings window", Kind::OwnPlace,
         [](WindowOwnersTest& t) {
             t.Main().ShockwaveFlash1_FSCommand(QStringLiteral("keynastr"), QString());
             return static_cast<QWidget*>(&win::DefaultInstance<Form8>());
         }},
        {"about picture", Kind::OwnPlace,
         [](WindowOwnersTest& t) {
             t.Main().ShockwaveFlash1_FSCommand(QStringLiteral("keyoprog"), QString());
             return static_cast<QWidget*>(&win::DefaultInstance<Form7>());
         }},
        {"map chooser", Kind::OwnPlace,
         [](WindowOwnersTest& t) {
             t.Main().ShockwaveFlash1_FSCommand(QStringLiteral("keyopen"), QString());
             return static_cast<QWidget*>(&win::DefaultInstance<Form6>());
         }},
        {"new-city wizard", Kind::OwnPlace,
         [](WindowOwnersTest& t) {
             win::DefaultInstance<Form3>().MESTO = QStringLiteral("Место: Суша - Африка");
             t.Main().NewGorod();
             return static_cast<QWidget*>(&win::DefaultInstance<Form11>());
         }},
        {"ticker", Kind::OwnPlace,
         [](WindowOwnersTest&) { return win::IsLoaded<Form9>() ? &win::DefaultInstance<Form9>() : nullptr; }},
    };
    // The ticker is shown by the main window's load: open the map again with it switched on.
    win::Unload<Form1>();
    win::testing::FlushUnloaded();
    ended.clear();
    Form6& chooser = win::DefaultInstance<Form6>();
    chooser.Show();
    OPTIONS::OptBStr = true;
    chooser.UserControl41_DblClick(QString(), 0, QStringLiteral("КартаМира"), 1, 0);
    for (const WindowCase& c : cases)
        Check(c);
    EXPECT_TRUE(ended.empty());
}

QWidget* StartPlugin(WindowOwnersTest& t, const char* name, const char* title)
{
    QList<QWidget*> before;
    for (QObject* o : t.Main().Picture1.children())
        if (auto* w = qobject_cast<win::Form*>(o); w && w->isVisible())
            before << w;
    t.PressFor(QString::fromUtf8(name), true);
    for (QObject* o : t.Main().Picture1.children())
        if (auto* w = qobject_cast<win::Form*>(o); w && w->isVisible() && !before.contains(w))
            if (!title || w->windowTitle() == QString::fromUtf8(title))
                return w;
    return nullptr;
}

// The page that the plug-ins page's "Настройка" shows has no close button: closing the settings
// window takes it, and the program runs on.
TEST_F(WindowOwnersTest, TheAnimalsPageThatOptionsShowsGoesWithTheSettingsWindow)
{
    Main().ShockwaveFlash1_FSCommand(QStringLiteral("keynastr"), QString());
    Form8& settings = win::DefaultInstance<Form8>();
    for (int i = 0; i < settings.List2.ListCount(); ++i)
        if (settings.List2.List(i) == QStringLiteral("Animals"))
            settings.List2.SetListIndex(i);
    settings.Command3_Click();
    const QPointer<QWidget> page = OfClass("Animals::Form1");
    ASSERT_TRUE(page && page->isVisible());

    settings.CommandClose_Click();
    win::testing::FlushUnloaded();
    EXPECT_TRUE(!page || !page->isVisible());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(ended.empty());
}

// A window of its own that its code does not place opens clear of the windows the main window
// hosts besides its panels and map (here the search), where the main window has room.
TEST_F(WindowOwnersTest, AWindowOfItsOwnOpensClearOfTheHostedSearch)
{
    Main().ShockwaveFlash1_FSCommand(QStringLiteral("keypoisk"), QString());
    Form5& search = win::DefaultInstance<Form5>();
    ASSERT_TRUE(search.isVisible());
    PressFor(QStringLiteral("Sorva(Moon)"), false);
    QWidget* about = OfClass("Moon::Form1");
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->frameGeometry().intersects(OnScreen(search)));
    EXPECT_TRUE(OnScreen(Main().Picture1).contains(about->frameGeometry()));
}

// The Animals page and the Moon's about window stay on no screen once the main window is closed,
// and nothing keeps the program running.
TEST_F(WindowOwnersTest, ClosingTheMainWindowTakesThePlugInsWindowsAndEndsTheProgram)
{
    PressFor(QStringLiteral("Sorva(Moon)"), true);
    PressFor(QStringLiteral("Sorva(Moon)"), false);
    for (int i = 0; i < OPTIONS::PluginCount; ++i)
        if (OPTIONS::MasPlugin[size_t(i)].PlName == QStringLiteral("Animals"))
            com::Call(OPTIONS::MasPluginObj[size_t(i)], QStringLiteral("Options"));
    QList<QPointer<QWidget>> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != &Main())
            shown << w;
    ASSERT_GE(shown.size(), 2);  // the about window and the page

    Main().JSCAPTION1.CloseWindow();
    win::testing::FlushUnloaded();
    for (const QPointer<QWidget>& w : shown)
        EXPECT_TRUE(!w || !w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_EQ(ended, std::vector<int>{0});
}

}  // namespace

namespace {

// On a screen with room for both, a second plug-in window opens clear of the first.
TEST_F(WindowOwnersTest, ASecondPlugInWindowOpensClearOfTheFirstWhereThereIsRoom)
{
    Close();
    workArea = QRect(0, 0, 1280, 1024);
    Open();
    QWidget* moon = StartPlugin(*this, "Sorva(Moon)", "Фазы Луны...");
    QWidget* stars = StartPlugin(*this, "Звёзды 3DVX", "Tavoro Studio: 3D Планетарий");
    ASSERT_NE(moon, nullptr);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(moon->pos(), Main().FreeArea().topLeft());
    EXPECT_FALSE(moon->geometry().intersects(stars->geometry()));
    EXPECT_TRUE(Main().FreeArea().contains(stars->geometry()));
}

}  // namespace
