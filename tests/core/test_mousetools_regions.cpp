// The right click's region options and the region sounds, and the sound player under them.
#include "tests/core/map_tools.h"

#include "core/modul1_sound.h"

using namespace kartatest;
using Модуль1::MasRegion;
using Модуль1::Zoom;

namespace {

using RegionOptions = MapTools;

// The region sound of a right click: what follows stopping the previous one.
QStringList SoundCommands(const QStringList& sent)
{
    QStringList out;
    for (const QString& c : sent)
        if (c.endsWith("obj_m1"))
            out << c;
    return out;
}

}  // namespace

TEST_F(RegionOptions, AClickOutsideEveryRegionOffersOpenSeaAndPlaysItsSound)
{
    Form3& map = Loaded();
    AddRegionWithHandle("ЕВРОАЗИЯ", Corners(400, 50, 500, 150));
    map.Picture1_MouseUp(2, 0, 100.5f, 200.25f);

    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    const win::testing::BoxCall& box = win::testing::MessageLog()[0];
    EXPECT_EQ(box.kind, win::testing::BoxCall::Input);
    EXPECT_EQ(box.prompt, "Опции объекта");
    EXPECT_EQ(box.title, "Options");
    EXPECT_EQ(box.defaultText, "OKEAN&2&N");
    EXPECT_EQ(SoundCommands(Sent()), QStringList({"STOP obj_m1", "CLOSE obj_m1",
                                                  "OPEN " + Sound("\\music\\ocean_short1.wav") + " ALIAS obj_m1",
                                                  "PLAY obj_m1"}));
    EXPECT_TRUE(media::testing::IsPlaying("obj_m1"));
    EXPECT_EQ(map.MESTO, "Место: Окенан");
    EXPECT_EQ(map.Xзапись, 100.5f);
    EXPECT_EQ(map.Yзапись, 200.25f);
    // The answer lands in entry 0, which is no region.
    EXPECT_EQ(MasRegion[0].RegKod, "OKEAN&2&N");
    EXPECT_EQ(MasRegion[1].RegKod, "ЕВРОАЗИЯ");
}

TEST_F(RegionOptions, TheCodeTypedInTheBoxChoosesTheSoundAndThePlaceText)
{
    const struct {
        QString code, sound, place;
    } cases[] = {
        {"OKEAN&4&Шельф", "\\music\\ocean_short3.wav", "Место: Окенан"},
        {"OKEAN&3&", "\\music\\gulls_01.wav", "Место: Окенан"},
        {"OKEAN&2&N", "\\music\\ocean_short1.wav", "Место: Окенан"},
        {"OKEAN&1&", "\\music\\gust1 22k.wav", "Место: Окенан"},
        {"OKEAN&5&", "", "Место: Окенан"},
        {"OKEAN", "", "Место: Окенан"},
        {"REKI Нил", "\\music\\Streamlp_02.wav", "Место: Река"},
        {"ЕВРОАЗИЯ", "\\music\\birdsloop_02.wav", "Место: Суша - ЕВРОАЗИЯ"},
        {"Гренландия", "\\music\\wind_short2.wav", "Место: Суша - Гренландия"},
        {"Антрактида", "\\music\\wind_short4.wav", "Место: Суша - Антрактида"},
        {"Австралия", "\\music\\birdsloop_01.wav", "Место: Суша - Австралия"},
        {"ЮжАмерика", "\\music\\birdsloop_01.wav", "Место: Суша - ЮжАмерика"},
        {"СевАмер", "\\music\\lonewolf_1.wav", "Место: Суша - СевАмер"},
        {"Африка", "\\music\\wind_short3.wav", "Место: Суша - Африка"},
        {"африка", "", "Место: Суша - африка"},
        {"Африка ", "", "Место: Суша - Африка "},
        {"okean&2&", "", "Место: Суша - okean&2&"},
        {"XOKEAN&2&", "", "Место: Суша - XOKEAN&2&"},
    };
    Form3& map = Loaded();
    MasRegion.resize(1);
    for (const auto& c : cases) {
        media::testing::Clear();
        win::testing::QueueAnswer(c.code);
        map.Picture1_MouseUp(2, 0, 10, 10);
        QStringList expected = {"STOP obj_m1", "CLOSE obj_m1"};
        if (!c.sound.isEmpty())
            expected << "OPEN " + Sound(c.sound) + " ALIAS obj_m1" << "PLAY obj_m1";
        EXPECT_EQ(SoundCommands(Sent()), expected) << c.code.toStdString();
        // Every file of the table is delivered: the sound opens.
        for (const media::testing::SentCommand& sent : media::testing::CommandLog())
            if (sent.command.startsWith("OPEN"))
                EXPECT_EQ(sent.result, 0) << sent.command.toStdString();
        EXPECT_EQ(map.MESTO, c.place);
    }
}

TEST_F(RegionOptions, TheLastRegionUnderTheClickIsOfferedAndTakesTheNewCode)
{
    Form3& map = Loaded();
    AddRegionWithHandle("ЕВРОАЗИЯ", Corners(100, 100, 200, 200));
    AddRegionWithHandle("Африка", Corners(150, 150, 250, 250));
    AddRegionWithHandle("Австралия", Corners(400, 400, 450, 450));
    // At Zoom 2 scrolled by 100 the canvas point (220, 220) is base pixel (160, 160).
    Zoom = 2;
    Модуль1::ScrollX = Модуль1::ScrollY = 100;
    win::testing::QueueAnswer("СевАмер");
    map.Picture1_MouseUp(2, 0, 220, 220);
    EXPECT_EQ(win::testing::MessageLog()[0].defaultText, "Африка");
    EXPECT_EQ(MasRegion[2].RegKod, "СевАмер");
    EXPECT_EQ(MasRegion[1].RegKod, "ЕВРОАЗИЯ");
    EXPECT_EQ(MasRegion[0].RegKod, "");
    EXPECT_EQ(map.MESTO, "Место: Суша - СевАмер");
    EXPECT_TRUE(SoundCommands(Sent()).contains("OPEN " + Sound("\\music\\lonewolf_1.wav") + " ALIAS obj_m1"));
}

// A new code paints its region at once: land that becomes deep sea shows the sea's colour without
// waiting for the next repaint; a box that changes nothing repaints nothing.
TEST_F(RegionOptions, ANewCodeRepaintsTheMapAtOnce)
{
    Form3& map = Loaded();
    AddRegionWithHandle("ЕВРОАЗИЯ", Corners(100, 100, 200, 200));
    const struct {
        const char* answer;
        bool repainted;
        gdi::COLORREF inside;
    } rows[] = {
        {"ЕВРОАЗИЯ", false, 0},  // the same code
        {"", false, 0},          // cancelled
        {"OKEAN&1&N", true, gdi::RGB(80, 158, 254)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer);
        Mark(map);
        win::testing::QueueAnswer(r.answer);
        map.Picture1_MouseUp(2, 0, 150, 150);
        EXPECT_EQ(Repainted(map), r.repainted);
        if (r.repainted)
            EXPECT_EQ(testsupport::PixelAt(map.Picture1.Canvas().Image(), 150, 150), r.inside);
    }
}

TEST_F(RegionOptions, ACancelledBoxKeepsTheRegionsCodeAndPlaysItsSound)
{
    Form3& map = Loaded();
    AddRegionWithHandle("ЕВРОАЗИЯ", Corners(100, 100, 200, 200));
    win::testing::QueueAnswer("");
    map.Picture1_MouseUp(2, 0, 150, 150);
    EXPECT_EQ(MasRegion[1].RegKod, "ЕВРОАЗИЯ");
    EXPECT_EQ(map.MESTO, "Место: Суша - ЕВРОАЗИЯ");
    EXPECT_TRUE(SoundCommands(Sent()).contains("OPEN " + Sound("\\music\\birdsloop_02.wav") + " ALIAS obj_m1"));
}

TEST_F(RegionOptions, EachRightClickStopsThePreviousRegionSoundAndALeftReleaseAsksNothing)
{
    Form3& map = Loaded();
    MasRegion.resize(1);
    win::testing::QueueAnswer("Африка");
    map.Picture1_MouseUp(2, 0, 10, 10);
    EXPECT_TRUE(media::testing::IsPlaying("obj_m1"));
    win::testing::QueueAnswer("OKEAN");
    map.Picture1_MouseUp(2, 0, 10, 10);
    EXPECT_EQ(media::testing::OpenFile("obj_m1"), "");
    EXPECT_EQ(map.MESTO, "Место: Окенан");

    win::testing::Clear();
    media::testing::Clear();
    map.Picture1_MouseUp(1, 0, 10, 10);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_EQ(Sent(), QStringList({"STOP m1_d", "CLOSE m1_d"}));
    EXPECT_EQ(map.MESTO, "Место: Окенан");
}

TEST(PlayZvuk, OpensAndPlaysOrStopsAndClosesAndIgnoresOtherModes)
{
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(testsupport::CopyDelivered("WMOD2.WAV", folder.Path()));
    media::testing::SetTestMode(true);
    const QString file = folder.Path() + "\\WMOD2.WAV";
    const struct {
        QString file, mode;
        QStringList sent;
    } cases[] = {
        {file, "int", {"OPEN " + file + " ALIAS a1", "PLAY a1"}},
        {"", "stop", {"STOP a1", "CLOSE a1"}},
        // A file that does not exist has no short name: the command fails and nothing plays.
        {folder.Path() + "\\нет.wav", "int", {"OPEN  ALIAS a1", "PLAY a1"}},
        {file, "INT", {}},
        {file, "Stop", {}},
        {file, "", {}},
    };
    for (const auto& c : cases) {
        media::testing::Clear();
        Модуль1::PlayZvuk(c.file, "a1", c.mode);
        EXPECT_EQ(media::testing::Commands(), c.sent) << c.mode.toStdString();
    }
    media::testing::Clear();
    Модуль1::PlayZvuk(folder.Path() + "\\нет.wav", "a1", "int");
    EXPECT_TRUE(media::testing::OpenAliases().isEmpty());
    EXPECT_FALSE(media::testing::IsPlaying("a1"));
    EXPECT_EQ(Модуль1::ShortName(file), file);
    EXPECT_EQ(Модуль1::ShortName(folder.Path() + "\\нет.wav"), "");
    media::testing::Clear();
    media::testing::SetTestMode(false);
}
