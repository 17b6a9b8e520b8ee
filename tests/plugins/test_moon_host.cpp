// The staged Moon.dll as the side panel starts it: Plugin with the open map's eleven arguments,
// AddWIND, then SetParent of the window into the main window's host picture. The window shows
// the delivered full Moon with the phase of now, and Options opens the about window at once.
#include "plugin_folder.h"

#include "platform/com/object.h"
#include "platform/vb/clock.h"
#include "platform/win/controls/label.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/timezone.h"
#include "tests/support/pixels.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class MoonHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString lib = folder.AddStaged(QStringLiteral("Moon.dll"));
        ASSERT_TRUE(com::RunServerEntry(lib, true, 60000));
        object = com::CreateObject("Moon.Data");
        win::testing::SetTimeZone(win::TIME_ZONE_INFORMATION{-180, 0, 0}, win::TIME_ZONE_ID_UNKNOWN);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* form = qobject_cast<win::Form*>(w))
                form->Unload();
        win::testing::FlushUnloaded();
        win::testing::SetTimeZone(std::nullopt);
    }

    ProgramFolderFixture folder;
    com::ObjectPtr object;
    win::PictureBox host;  // stands for Form1.Picture1
    // The full moon of 1994 January 27, 13:23 UT, at Moscow's standard time.
    vb::FixedClock clock{QDateTime(QDate(1994, 1, 27), QTime(16, 23))};
};

TEST_F(MoonHostTest, StartsInsideTheHostPictureWithThePhaseOfNow)
{
    host.resize(800, 600);
    const QString karta = QStringLiteral(ATLAS_SOURCE_DIR "/data/Karta/КартаМира/");
    com::Call(object, "Plugin",
              {0, QStringLiteral("Карта Мира"), "-180", "90", "180", "-90", karta + "karta.jpg",
               karta + QStringLiteral("Города.txt"), 654.f, 485.f, QStringLiteral(ATLAS_SOURCE_DIR "/data/Skins/blue.jss")});
    const vb::Long handle = com::CLng(com::Call(object, "AddWIND"));
    win::SetParent(handle, host.hWnd());
    QWidget* window = win::WidgetOf(handle);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &host);
    EXPECT_FALSE(window->isHidden());

    auto* phase = window->findChild<win::PictureBox*>(QStringLiteral("ThePhase"));
    ASSERT_NE(phase, nullptr);
    const QImage& image = phase->Canvas().Image();
    ASSERT_EQ(image.size(), QSize(200, 200));
    // The sky around the disc is black; at full moon the disc has no shadow.
    EXPECT_EQ(testsupport::PixelAt(image, 3, 3), 0);
    for (const QPoint p : {QPoint(100, 100), QPoint(20, 100), QPoint(180, 100)})
        EXPECT_GT(qGray(image.pixel(p)), 40) << p.x();
    auto* label = window->findChild<win::Label*>(QStringLiteral("Label2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), QStringLiteral("Фаза Луны (GMT +03:00)"));
}

TEST_F(MoonHostTest, OptionsShowsTheAboutWindowAndReturnsAtOnce)
{
    com::Call(object, "OPTIONS");
    bool shown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (auto* label : w->findChildren<win::Label*>())
            shown = shown || (w->isVisible() && label->Caption() == QStringLiteral("Tavoro Studio"));
    EXPECT_TRUE(shown);
}

}  // namespace
