// The Animals plug-in as the host drives it: its page for the settings window, and the map
// repaint calling it when main.ini switches it on.
#include "plugin_folder.h"

#include "core/options.h"
#include "platform/com/object.h"
#include "platform/skin/control.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "tests/core/karta_fixture.h"
#include "tests/support/main_ini.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class AnimalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OPTIONS::Reset();
        win::testing::Clear();
        ASSERT_TRUE(com::RunServerEntry(folder.AddStaged("Animals.dll"), true, 60000));
        animals = com::CreateObject("Animals.Data");
        host.resize(700, 500);
        host.show();
    }
    void TearDown() override
    {
        com::Call(animals, "KillWind");
        win::testing::FlushUnloaded();
        OPTIONS::Reset();
    }
    // What the settings window does when the page is chosen.
    QWidget* OpenPage()
    {
        const vb::Long handle = com::CLng(com::Call(animals, "AddWIND"));
        win::SetParent(handle, win::HandleOf(&host));
        com::Call(animals, "Options");
        return win::WidgetOf(handle);
    }

    ProgramFolderFixture folder;
    com::ObjectPtr animals;
    QWidget host;  // the settings window's PicProp
};

}  // namespace

TEST_F(AnimalsTest, ThePageShowsThePictureInItsFrame)
{
    // Before the host re-parents it: a borderless window without a taskbar button.
    auto* form = qobject_cast<win::Form*>(win::WidgetOf(com::CLng(com::Call(animals, "AddWIND"))));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->ShowsInTaskbar());
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);

    QWidget* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->size(), QSize(291, 318));
    EXPECT_EQ(page->palette().color(QPalette::Window), QColor(205, 205, 205));
    EXPECT_EQ(page->findChild<skin::SkinControl*>(), nullptr);  // no caption bar or borders
    auto* frame = page->findChild<win::Frame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Caption(), QString("Animals - TavoroStudio"));
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 289, 317));
    auto* picture = frame->findChild<win::PictureBox*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(2, 13, 285, 299));
    EXPECT_EQ(picture->BorderStyle(), 0);
    EXPECT_EQ(picture->Picture().Width(), 411);
    EXPECT_EQ(picture->Picture().Height(), 299);
    // The box shows the picture's left part as it is.
    const QImage shown = picture->grab().toImage();
    const QImage left = picture->Picture().Image().copy(0, 0, 285, 299);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32).copy(0, 0, 200, 200),
              left.convertToFormat(QImage::Format_RGB32).copy(0, 0, 200, 200));
    auto* label = picture->findChild<win::Label*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->BackStyle(), 0);
    EXPECT_EQ(label->geometry(), QRect(193, 254, 86, 43));
    EXPECT_FALSE(label->Caption().isEmpty());
}

TEST_F(AnimalsTest, AfterKillWindTheNextPageIsAFreshOneAtTheTopLeftOfItsParent)
{
    QWidget* first = OpenPage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPoint(0, 0));
    first->move(40, 30);
    const qint32 firstHandle = win::HandleOf(first);

    com::Call(animals, "KillWind");
    win::testing::FlushUnloaded();
    EXPECT_EQ(win::WidgetOf(firstHandle), nullptr);

    const vb::Long handle = com::CLng(com::Call(animals, "AddWIND"));
    QWidget* page = win::WidgetOf(handle);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(handle, firstHandle);
    EXPECT_FALSE(page->isVisible());  // hidden until Options
    win::SetParent(handle, win::HandleOf(&host));
    EXPECT_TRUE(com::IsEmpty(com::Call(animals, "Options")));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->parentWidget(), &host);
    EXPECT_EQ(page->pos(), QPoint(0, 0));
    // KillWind with no page loaded does nothing.
    com::Call(animals, "KillWind");
    EXPECT_TRUE(com::IsEmpty(com::Call(animals, "KillWind")));
}

TEST_F(AnimalsTest, PluginHasNoVisibleEffect)
{
    gdi::Canvas map(120, 80);
    map.SetBackColor(gdi::RGB(10, 20, 30));
    map.Cls();
    const QImage before = map.Image();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QVariantList rows[] = {
        {map.hDC(), "Карта Мира", "-180", "90", "180", "-90", "/k.jpg", "/g.txt", 120.f, 80.f, "skin.jss"},
        {0, "", "", "", "", "", "", "", 0.f, 0.f, ""},
        {map.hDC(), "x", "a", "b", "c", "d", "", "", -32768.f, 32767.f, QVariant()},
    };
    for (const QVariantList& args : rows)
        EXPECT_TRUE(com::IsEmpty(com::Call(animals, "Plugin", args)));
    EXPECT_EQ(map.Image(), before);
    EXPECT_EQ(QApplication::topLevelWidgets(), windows);
}

namespace {

// Stands between the repaint and the real object, counting the calls that reach the library.
class Recorder : public com::Object {
public:
    explicit Recorder(com::ObjectPtr inner) : inner_(std::move(inner)) {}
    com::Variant Invoke(const QString& name, QVariantList& args) override
    {
        calls << name + "/" + QString::number(args.size());
        com::Variant result = inner_->Invoke(name, args);
        answered << name;
        return result;
    }
    QStringList calls, answered;

private:
    com::ObjectPtr inner_;
};

class AnimalsRepaint : public kartatest::KartaTest {
protected:
    AnimalsRepaint()
    {
        OPTIONS::Reset();
        win::testing::Clear();
        folder.AddStaged("Animals.dll");
        kartatest::AddRegion("Земля", kartatest::Box(100, 100, 500, 200));
    }
    ~AnimalsRepaint() override { OPTIONS::Reset(); }
    // A start with Animals switched on or off, then one repaint.
    std::shared_ptr<Recorder> StartAndPaint(const QString& animals)
    {
        folder.WriteLines("main.ini", testsupport::MainIniLines(testsupport::CompleteMainIni(),
                                                                {{"Plugins", "Animals", animals}}));
        OPTIONS::LoadOptions();
        EXPECT_TRUE(win::testing::MessageLog().empty());
        EXPECT_EQ(OPTIONS::PluginCount, 1);
        auto recorder = std::make_shared<Recorder>(OPTIONS::MasPluginObj.at(0));
        OPTIONS::MasPluginObj[0] = recorder;
        Paint();
        return recorder;
    }

    ProgramFolderFixture folder;
};

}  // namespace

TEST_F(AnimalsRepaint, TheRepaintCallsAnimalsWhenMainIniSwitchesItOn)
{
    const auto off = StartAndPaint("0");
    EXPECT_TRUE(off->calls.isEmpty());
    const QImage without = canvas.Image();

    const auto on = StartAndPaint("1");
    EXPECT_EQ(on->calls, QStringList{"Plugin/11"});
    EXPECT_EQ(on->answered, QStringList{"Plugin"});  // the library took the call without an error
    EXPECT_EQ(canvas.Image(), without);
}

// The settings window's "Настройка" calls Options alone: the page then stands by itself in the
// middle of the work area, never over the main window's menu bar at its top.
TEST_F(AnimalsTest, OptionsWithoutAHostShowsThePageInTheMiddleOfTheWorkArea)
{
    win::testing::SetWorkArea(QRect(0, 30, 1024, 708));
    com::Call(animals, "Options");
    QWidget* page = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<win::Form*>(w))
            page = w;
    win::testing::SetWorkArea(std::nullopt);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), nullptr);
    EXPECT_EQ(page->geometry().center().x(), QRect(0, 30, 1024, 708).center().x());
    EXPECT_EQ(page->y(), 30 + (708 - page->height()) / 2);
}
