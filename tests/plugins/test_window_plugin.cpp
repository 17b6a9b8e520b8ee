// The main window of a window plug-in as the contract builds it, through the test window
// plug-in: one window per library, loaded by Plugin or AddWIND, skinned by ЗагрузкаСкина and
// unloaded by its caption bar's close button.
#include "plugin_folder.h"

#include "platform/com/object.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "tests/support/qtprint.h"

#include <QApplication>
#include <QMouseEvent>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const QString kSkin = QStringLiteral(ATLAS_SOURCE_DIR "/data/Skins/blue.jss");

class WindowPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::Clear();
        const QString lib = folder.AddLibrary(QStringLiteral(ATLAS_TEST_PLUGIN_DIR "/TestWindow.dll"));
        ASSERT_TRUE(com::RunServerEntry(lib, true, 60000));
        object = com::CreateObject("TestWindow.Data");
        void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr);
        loads = reinterpret_cast<int (*)()>(dlsym(handle, "TestWindowLoads"));
        dlclose(handle);
        ASSERT_NE(loads, nullptr);
    }
    void TearDown() override
    {
        if (QWidget* w = win::WidgetOf(AddWind()))
            w->close();
        win::testing::FlushUnloaded();
        win::testing::Clear();
    }
    vb::Long AddWind() { return com::CLng(com::Call(object, "AddWIND")); }
    void Plugin()
    {
        com::Call(object, "Plugin", {0, "Карта", "-180", "90", "180", "-90", "", "", 654.f, 485.f, kSkin});
    }
    template <class T>
    T* Part(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    ProgramFolderFixture folder;
    com::ObjectPtr object;
    int (*loads)() = nullptr;
};

void Click(QWidget* w, QPoint at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

}  // namespace

TEST_F(WindowPluginTest, AddWindBeforeAnyPluginGivesALoadedHiddenSkinnedWindow)
{
    QWidget* window = win::WidgetOf(AddWind());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(loads(), 1);
    auto* form = qobject_cast<win::Form*>(window);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->ShowsInTaskbar());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);

    auto* caption = Part<skin::JSCaption>(window, "JSCAPTION1");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Style(), skin::CaptionStyle::Fixed);
    EXPECT_FALSE(caption->ShowIcon());
    EXPECT_EQ(caption->Buttons(), QVector<skin::ButtonKind>{skin::ButtonKind::Close});
    EXPECT_EQ(caption->Caption(), QString("Пробное окно"));
    // Before a skin is applied: 405 twips high, borders 105 twips wide.
    skin::Arrange(window);
    EXPECT_EQ(caption->geometry(), QRect(0, 0, 300, 27));
    struct Row { const char* name; skin::BorderSide side; QRect place; };
    const Row rows[] = {{"JSBORDER3", skin::BorderSide::Left, QRect(0, 27, 7, 166)},
                        {"JSBORDER2", skin::BorderSide::Right, QRect(293, 27, 7, 166)},
                        {"JSBORDER1", skin::BorderSide::Bottom, QRect(0, 193, 300, 7)}};
    for (const Row& r : rows) {
        auto* border = Part<skin::JSBorder>(window, r.name);
        ASSERT_NE(border, nullptr) << r.name;
        EXPECT_EQ(border->Side(), r.side) << r.name;
        EXPECT_EQ(border->geometry(), r.place) << r.name;
    }
}

TEST_F(WindowPluginTest, PluginTwiceLeavesOneShownWindowWithTheSkinAppliedTwiceInOrder)
{
    QWidget* window = win::WidgetOf(AddWind());
    QStringList applied;
    for (const char* name : {"JSCAPTION1", "JSBORDER1", "JSBORDER2", "JSBORDER3"}) {
        auto* part = Part<skin::SkinControl>(window, name);
        QObject::connect(part, &skin::SkinControl::SkinChanged, [&applied, name] { applied << name; });
    }
    Plugin();
    Plugin();
    EXPECT_EQ(win::WidgetOf(AddWind()), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(loads(), 1);
    const QStringList once = {"JSCAPTION1", "JSBORDER1", "JSBORDER2", "JSBORDER3"};
    EXPECT_EQ(applied, once + once);
    EXPECT_EQ(Part<skin::JSCaption>(window, "JSCAPTION1")->Path(), kSkin);
}

TEST_F(WindowPluginTest, TheCloseButtonUnloadsTheWindowAndTheNextCallLoadsAFreshOne)
{
    Plugin();
    const vb::Long first = AddWind();
    auto* caption = Part<skin::JSCaption>(win::WidgetOf(first), "JSCAPTION1");
    Click(caption, caption->ButtonRect(skin::ButtonKind::Close).center());
    win::testing::FlushUnloaded();
    EXPECT_EQ(win::WidgetOf(first), nullptr);

    const vb::Long second = AddWind();
    ASSERT_NE(win::WidgetOf(second), nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(win::WidgetOf(second)->isVisible());
    EXPECT_EQ(loads(), 2);
    Plugin();  // shows the loaded one, loads nothing
    EXPECT_TRUE(win::WidgetOf(second)->isVisible());
    EXPECT_EQ(loads(), 2);
}

TEST_F(WindowPluginTest, OptionsIsThePluginsOwnAndFilSkkKeepsItsValue)
{
    EXPECT_TRUE(com::IsEmpty(com::Call(object, "OPTIONS")));
    ASSERT_EQ(win::testing::MessageLog().size(), 1u);
    EXPECT_EQ(win::testing::MessageLog()[0].prompt, QString("Автор: проба"));

    EXPECT_EQ(com::Call(object, "FilSkk").toString(), QString());
    com::Call(object, "FilSkk", {QString("skin.jss")});
    EXPECT_EQ(com::Call(object, "filskk").toString(), QString("skin.jss"));
}
