// The control panel: its movie's toggles after load, and the command words it handles.
#include "tests/core/map_windows.h"
#include "tests/support/pixels.h"

#include "platform/skin/caption.h"

using namespace kartatest;
using Модуль1::Zoom;

namespace {

constexpr int kSea = gdi::RGB(120, 181, 254);
constexpr int kMarker = gdi::RGB(1, 2, 3);

using ControlPanel = MapWindows;

}  // namespace

TEST_F(ControlPanel, LoadSetsTogglesZeroToEightFromMainIniAndSwitchesOnTheSunAndTheLabels)
{
    OPTIONS::OptCH = {0, 1, 0, 1, 1, 0, 0, 0, 1};
    flash::ShockwaveFlash& movie = Panel().ShockwaveFlash1;
    ASSERT_TRUE(movie.LoadError().isEmpty()) << movie.LoadError().toStdString();
    for (int i = 0; i <= 9; ++i) {
        const bool on = i == 7 || i == 9 || (i < 9 && OPTIONS::OptCH[size_t(i)] == 1);
        EXPECT_EQ(movie.GetVariable(QString("/:m_kn%1").arg(i)), on ? "1" : "0") << i;
        EXPECT_EQ(movie.TCurrentFrame(QString("/kn%1").arg(i)) == 10, on) << i;
    }
}

TEST_F(ControlPanel, WindowFollowsItsDesignWithTheSkinOnItsCaptionBarAndBorders)
{
    OPTIONS::OptSkinFile = folder.Path() + "\\Skins\\blue.jss";
    Form2& panel = Panel();
    EXPECT_EQ(panel.windowTitle(), "Упровление");
    EXPECT_EQ(panel.size(), QSize(100, 343));
    EXPECT_EQ(panel.ShockwaveFlash1.geometry(), QRect(11, 30, 77, 300));
    EXPECT_EQ(panel.JSCAPTION1.Style(), skin::CaptionStyle::Fixed);
    EXPECT_FALSE(panel.JSCAPTION1.ShowIcon());
    for (skin::SkinControl* c : {static_cast<skin::SkinControl*>(&panel.JSCAPTION1),
                                 static_cast<skin::SkinControl*>(&panel.JSBORDER1),
                                 static_cast<skin::SkinControl*>(&panel.JSBORDER2),
                                 static_cast<skin::SkinControl*>(&panel.JSBORDER3)})
        EXPECT_EQ(c->Path(), OPTIONS::OptSkinFile);
    EXPECT_TRUE(panel.ShockwaveFlash1.Movie().endsWith("mnsm.swf"));
}

TEST_F(ControlPanel, WithTheGridOnInMainIniTheFirstRepaintDrawsIt)
{
    OPTIONS::OptCH = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    Panel();
    Модуль1::ReDrawKarta();
    // The grid's 0 meridian runs down the middle of the 654-pixel canvas.
    const QImage& image = Map().Picture1.Canvas().Image();
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        black += testsupport::PixelAt(image, 327, y) == 0;
    EXPECT_GT(black, 400);
}

TEST_F(ControlPanel, ZoomWordsStepInSinglePrecisionInAnyLetterCaseAndSetTheScrollBars)
{
    Panel();
    Map();  // its load sets Zoom to 1
    Command("M1_ZPLUS");
    EXPECT_EQ(Zoom, 1.1f);
    EXPECT_TRUE(Map().HScroll1.Enabled());
    EXPECT_TRUE(Map().VScroll1.Enabled());
    for (int i = 0; i < 4; ++i)
        Command("m1_zplus");
    for (int i = 0; i < 5; ++i)
        Command("M1_zMin");
    EXPECT_EQ(Zoom, 1.0f);
    EXPECT_FALSE(Map().HScroll1.Enabled());

    Command("m1_zmin");
    EXPECT_EQ(Zoom, 0.9f);
    EXPECT_FALSE(Map().VScroll1.Enabled());

    Command("m1_znon");
    EXPECT_EQ(Zoom, 1.0f);
}

TEST_F(ControlPanel, ZoomOutStopsAtTheFloorOfOneTenth)
{
    Panel();
    Map();
    // Nine steps from 1 reach the floor in single precision; the tenth and later ones do nothing.
    for (int i = 0; i < 9; ++i)
        Command("m1_zmin");
    const float floor = Zoom;
    EXPECT_NEAR(floor, 0.1, 1e-6);
    for (int i = 0; i < 3; ++i) {
        Command("m1_zmin");
        EXPECT_EQ(Zoom, floor) << i;
    }
    Command("m1_zplus");
    EXPECT_NEAR(Zoom, 0.2, 1e-6);

    // Above the floor a step that would cross it is refused too; one that lands on it is taken.
    const struct { float from, after; } cases[] = {{0.15f, 0.15f}, {0.19f, 0.19f}, {0.2f, 0.1f}, {3.05f, 2.95f}};
    for (const auto& c : cases) {
        Zoom = c.from;
        Command("m1_zmin");
        EXPECT_NEAR(Zoom, c.after, 1e-6) << c.from;
    }
}

TEST_F(ControlPanel, EveryWordRepaintsAndArgumentsChangeNothing)
{
    Panel();
    gdi::Canvas& canvas = Map().Picture1.Canvas();
    for (const char* word : {"m_line", "m1_zplus", "m1_zmin", "m1_znon", "kn1", "", "m1_zplus2"}) {
        canvas.SetBackColor(kMarker);
        Command(word, "m1_zplus");
        EXPECT_EQ(testsupport::PixelAt(canvas.Image(), 5, 5), kSea) << word;
    }
    EXPECT_EQ(Zoom, 1.0f);
}

TEST_F(ControlPanel, RulerWordResetsThePressCountAndEmptiesTheDistanceOnlyWhileTheRulerIsArmed)
{
    Form2& panel = Panel();
    Form3& map = Map();
    map.Label4.SetCaption("1 234 км");
    map.Lineika = 2;
    panel.ShockwaveFlash1.SetVariable("/:m_kn10", "0");
    Command("m_line");
    EXPECT_EQ(map.Lineika, 0);
    EXPECT_EQ(map.Label4.Caption(), "1 234 км");

    map.Lineika = 1;
    panel.ShockwaveFlash1.SetVariable("/:m_kn10", "1");
    Command("M_LINE");
    EXPECT_EQ(map.Lineika, 0);
    EXPECT_EQ(map.Label4.Caption(), "");
}
