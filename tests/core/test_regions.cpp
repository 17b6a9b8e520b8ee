#include "core/modul1.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/vb/paths.h"
#include "platform/vb/regional.h"
#include "platform/vb/textfile.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

using namespace Модуль1;
using testsupport::VbErrorOf;

namespace {

// A base-scale square as Data.txt stores it (coordinates times 1.2).
QStringList MapSquare(int x0, int y0, int size)
{
    auto p = [](int x, int y) { return QString::number(x * 1.2) + "#" + QString::number(y * 1.2); };
    return {p(x0, y0), p(x0 + size, y0), p(x0 + size, y0 + size), p(x0, y0 + size)};
}

QStringList Triangle() { return {"0#0", "120#0", "0#120"}; }

// A time-zone square in datchp.txt's whole pixels.
QStringList ZoneSquare(int x0, int y0, int size)
{
    auto p = [](int x, int y) { return QString::number(x) + "#" + QString::number(y); };
    return {p(x0, y0), p(x0 + size, y0), p(x0 + size, y0 + size), p(x0, y0 + size)};
}

class MapFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.IsValid());
        oldDir_ = vb::CurDir();
        vb::ChDir(folder_.Path());
        ResetData();
    }
    void TearDown() override
    {
        FreeRegions();
        ResetData();
        vb::ChDir(oldDir_);
    }
    QString Write(const QString& name, const QStringList& lines)
    {
        EXPECT_TRUE(folder_.WriteLines(name, lines));
        return folder_.FilePath(name);
    }
    void LoadZones(const QStringList& lines) { LoadPoyasa(Write("datchp.txt", lines)); }

    testsupport::TempProgramFolder folder_;
    QString oldDir_;
};

using Regions = MapFiles;
using Zones = MapFiles;

}  // namespace

TEST_F(Regions, MarkerLinesOpenEntriesThatCarryTheLastCode)
{
    struct Entry { QString code; int points; bool region; };
    struct Row { const char* name; QStringList lines; std::vector<Entry> entries; };
    const Row rows[] = {
        {"NEXT and END", QStringList{"NEW=OKEAN&2&N"} + Triangle() + QStringList{"NEXT"} + Triangle() + QStringList{"END"},
         {{"OKEAN&2&N", 3, true}, {"OKEAN&2&N", 3, true}, {"OKEAN&2&N", 0, false}}},
        {"no END after the last polygon", QStringList{"NEW=Россия"} + Triangle() + QStringList{"NEW=REKI&1"} + Triangle(),
         {{"Россия", 3, true}, {"REKI&1", 3, false}}},
        {"code ends at the second =", QStringList{"NEW=A=B"} + Triangle() + QStringList{"NEW="} + Triangle() + QStringList{"END"},
         {{"A", 3, true}, {"", 3, true}, {"", 0, false}}},
        {"two points make no region", {"NEW=A", "0#0", "120#120", "END"}, {{"A", 2, false}, {"A", 0, false}}},
        {"marker words are prefixes", QStringList{"NEWS=K"} + Triangle() + QStringList{"NEXT1"} + Triangle() + QStringList{"ENDING"},
         {{"K", 3, true}, {"K", 3, true}, {"K", 0, false}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LoadRegions(Write("Data.txt", r.lines));
        ASSERT_EQ(MasRegion.size(), r.entries.size() + 1);
        ASSERT_EQ(MasRegionZ.size(), MasRegion.size());
        EXPECT_TRUE(MasRegion[0].RegPoints.empty());
        EXPECT_EQ(MasRegion[0].RegHandle, 0);
        EXPECT_EQ(Schet, static_cast<int>(r.entries.size()));
        for (size_t i = 1; i < MasRegion.size(); ++i) {
            const Entry& e = r.entries[i - 1];
            EXPECT_EQ(MasRegion[i].RegKod, e.code) << i;
            EXPECT_EQ(MasRegion[i].RegPoints.size(), size_t(e.points + 1)) << i;
            EXPECT_EQ(MasRegion[i].RegHandle != 0, e.region) << i;
            EXPECT_EQ(MasRegionZ[i].RegPoints.size(), MasRegion[i].RegPoints.size()) << i;
            EXPECT_TRUE(MasRegionZ[i].RegKod.isEmpty());
            EXPECT_EQ(MasRegionZ[i].RegHandle, 0);
        }
    }
}

TEST_F(Regions, RegionCoversItsBaseScalePolygon)
{
    LoadRegions(Write("Data.txt", QStringList{"NEW=A"} + MapSquare(10, 20, 30) + QStringList{"END"}));
    const vb::Long h = MasRegion[1].RegHandle;
    ASSERT_NE(h, 0);
    EXPECT_NE(gdi::PtInRegion(h, 10, 20), 0);
    EXPECT_NE(gdi::PtInRegion(h, 39, 49), 0);
    EXPECT_EQ(gdi::PtInRegion(h, 40, 20), 0);
    EXPECT_EQ(gdi::PtInRegion(h, 9, 20), 0);
    EXPECT_EQ(gdi::PtInRegion(h, 10, 50), 0);
}

TEST_F(Regions, PointsAreDividedByScaleAndRoundedHalfToEven)
{
    struct Row { const char* line; vb::Long x, y; };
    const Row rows[] = {
        {"120#240", 100, 200},   {"121#241", 101, 201},     {"4.8#6", 4, 5},
        {"0.6#3", 0, 2},         {"-3#-0.6", -2, 0},    {" 12 0#24x", 100, 20},
        {"abc#-120", 0, -100},   {"1.2e2#2.4D2", 100, 200}, {"120#240#9", 100, 200},
    };
    for (const Row& r : rows) {
        LoadRegions(Write("Data.txt", {"NEW=A", r.line}));
        ASSERT_EQ(MasRegion.size(), 2u) << r.line;
        ASSERT_EQ(MasRegion[1].RegPoints.size(), 2u) << r.line;
        EXPECT_EQ(MasRegion[1].RegPoints[0].PX, r.x) << r.line;
        EXPECT_EQ(MasRegion[1].RegPoints[0].PY, r.y) << r.line;
    }
}

TEST_F(Regions, MalformedFilesRaiseTheirErrors)
{
    struct Row { const char* name; QStringList lines; int error; };
    const Row rows[] = {
        {"point before the first marker", {"120#240", "NEW=A"}, 9},
        {"NEW without =", {"NEW", "120#240"}, 9},
        {"NEW word without =", {"NEWA"}, 9},
        {"point without #", {"NEW=A", "120"}, 9},
        {"empty line", {"NEW=A", "12#12", "", "24#24"}, 9},
        {"marker in lower case is a point line", {"new=A"}, 9},
        {"point beyond Long", {"NEW=A", "1e12#0"}, 6},
        {"only a marker", {"NEW=A"}, 0},
    };
    for (const Row& r : rows) {
        const QString path = Write("Data.txt", r.lines);
        EXPECT_EQ(VbErrorOf([&] { LoadRegions(path); }), r.error) << r.name;
    }
    EXPECT_EQ(VbErrorOf([&] { LoadRegions(folder_.FilePath("none.txt")); }), 53);
    EXPECT_EQ(VbErrorOf([&] { LoadRegions(folder_.FilePath("none\\Data.txt")); }), 76);
}

TEST_F(Regions, SaveWritesEveryPolygonUnderItsOwnNewLineBackToTheOpenMapsFileAndReadsBack)
{
    // The world map's file is another map's: saving this one leaves it byte for byte.
    const QString world = QStringLiteral("Karta/КартаМира/Data.txt");
    ASSERT_TRUE(folder_.WriteLines(world, QStringList(50, "старое содержимое")));
    const auto bytes = [this](const QString& relative) {
        QFile f(folder_.FilePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray worldBefore = bytes(world);
    const QString map = Write("map/Data.txt", {"NEW=Москва", "4.8#6", "121#6", "121#241", "NEXT", "0#0", "12#0",
                                               "0#12", "END"});
    LoadRegions(map);
    EXPECT_EQ(RegionsFile, map);
    MasRegion[2].RegKod = "REKI&1";
    const vb::RegionalOverride russian(vb::Regional::Russian());
    SaveRegions();

    const QStringList expected = {"NEW=Москва", "4.8#6", "121.2#6", "121.2#241.2", "NEW=REKI&1", "0#0", "12#0",
                                  "0#12", "NEW=Москва", ""};
    EXPECT_EQ(folder_.ReadText("map/Data.txt").split("\r\n"), expected);
    EXPECT_EQ(bytes(world), worldBefore);

    const std::vector<RegionRec> saved = MasRegion;
    LoadRegions(map);
    ASSERT_EQ(MasRegion.size(), saved.size());
    for (size_t i = 1; i < saved.size(); ++i) {
        EXPECT_EQ(MasRegion[i].RegKod, saved[i].RegKod) << i;
        ASSERT_EQ(MasRegion[i].RegPoints.size(), saved[i].RegPoints.size()) << i;
        for (size_t j = 0; j < saved[i].RegPoints.size(); ++j) {
            EXPECT_EQ(MasRegion[i].RegPoints[j].PX, saved[i].RegPoints[j].PX) << i << "/" << j;
            EXPECT_EQ(MasRegion[i].RegPoints[j].PY, saved[i].RegPoints[j].PY) << i << "/" << j;
        }
        EXPECT_EQ(MasRegion[i].RegHandle != 0, saved[i].RegHandle != 0) << i;
    }
}

TEST_F(Regions, SaveIntoAMapFolderThatIsGoneRaises76AndWritesNothing)
{
    LoadRegions(Write("map/Data.txt", QStringList{"NEW=A"} + Triangle()));
    ASSERT_TRUE(QDir(folder_.FilePath("map")).removeRecursively());
    EXPECT_EQ(VbErrorOf([] { SaveRegions(); }), 76);
    EXPECT_FALSE(QFileInfo::exists(folder_.FilePath("map")));
}

TEST_F(Regions, SaveOnAFullDiskRaises61AndKeepsTheOldFile)
{
    const QString map = Write("map/Data.txt", QStringList{"NEW=A"} + Triangle());
    const QByteArray before = vb::ReadAllBytes(map);
    LoadRegions(map);
    MasRegion.back().RegKod = "Б";
    vb::testing::FailWritesAfter(3);
    EXPECT_EQ(VbErrorOf([] { SaveRegions(); }), 61);
    vb::testing::FailWritesAfter(-1);
    EXPECT_EQ(vb::ReadAllBytes(map), before);
}

TEST_F(Regions, ACodeThatWouldNotReadBackIsRefusedAndTheFileKept)
{
    const QString map = Write("map/Data.txt", QStringList{"NEW=A"} + Triangle());
    const QByteArray before = vb::ReadAllBytes(map);
    for (const QString code : {"OKEAN&2=N", "Суша\r\nNEW=B", "Суша\nX"}) {
        LoadRegions(map);
        MasRegion.back().RegKod = code;
        QString description;
        try {
            SaveRegions();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 5);
            description = e.Description();
        }
        EXPECT_TRUE(description.contains(code)) << code.toStdString();
        EXPECT_EQ(vb::ReadAllBytes(map), before);
    }
}

TEST_F(Regions, SaveBeforeAMapWasOpenedWritesNothing)
{
    ASSERT_TRUE(folder_.WriteLines("Karta/КартаМира/Data.txt", {"NEW=Россия", "12#12", "120#12", "120#120", "END"}));
    SaveRegions();
    EXPECT_EQ(folder_.ReadText("Karta/КартаМира/Data.txt"), "NEW=Россия\r\n12#12\r\n120#12\r\n120#120\r\nEND\r\n");
}

TEST_F(Regions, OpeningAnotherMapDeletesTheOldRegionsButNotTheZones)
{
    LoadZones(QStringList{"NEW=3"} + ZoneSquare(0, 0, 10) + QStringList{"END"});
    const vb::Long zone = MasPoyas[1].PoyasRgn;
    LoadRegions(Write("a.txt", QStringList{"NEW=A"} + MapSquare(0, 0, 10) + QStringList{"NEXT"} + MapSquare(20, 0, 10)
                                   + QStringList{"END"}));
    const vb::Long first = MasRegion[1].RegHandle, second = MasRegion[2].RegHandle;
    ASSERT_NE(gdi::PtInRegion(first, 5, 5), 0);

    LoadRegions(Write("b.txt", QStringList{"NEW=B"} + MapSquare(0, 0, 10) + QStringList{"END"}));
    EXPECT_EQ(gdi::PtInRegion(first, 5, 5), 0);
    EXPECT_EQ(gdi::PtInRegion(second, 25, 5), 0);
    EXPECT_NE(gdi::PtInRegion(MasRegion[1].RegHandle, 5, 5), 0);
    EXPECT_NE(gdi::PtInRegion(zone, 5, 5), 0);
}

TEST_F(Regions, LoadingTheZonesAgainDeletesTheEarlierOnes)
{
    LoadZones(QStringList{"NEW=3"} + ZoneSquare(0, 0, 10) + QStringList{"END"});
    const vb::Long first = MasPoyas[1].PoyasRgn;
    ASSERT_NE(gdi::PtInRegion(first, 5, 5), 0);
    LoadZones(QStringList{"NEW=4"} + ZoneSquare(0, 0, 10) + QStringList{"END"});
    EXPECT_EQ(gdi::PtInRegion(first, 5, 5), 0);
    EXPECT_NE(gdi::PtInRegion(MasPoyas[1].PoyasRgn, 5, 5), 0);
}

TEST_F(Regions, FreeRegionsDeletesEveryRegionOnce)
{
    FreeRegions();  // nothing loaded yet
    LoadZones(QStringList{"NEW=3"} + ZoneSquare(0, 0, 10) + QStringList{"END"});
    FreeRegions();  // before a map was opened: the zones only
    EXPECT_EQ(MasPoyas[1].PoyasRgn, 0);

    LoadZones(QStringList{"NEW=3"} + ZoneSquare(0, 0, 10) + QStringList{"END"});
    LoadRegions(Write("Data.txt", QStringList{"NEW=A"} + MapSquare(0, 0, 10) + QStringList{"END"}));
    const vb::Long zone = MasPoyas[1].PoyasRgn, region = MasRegion[1].RegHandle;
    EXPECT_EQ(FindPoyas(-170, 95), 3);  // pixel (6, 7)
    FreeRegions();
    EXPECT_EQ(gdi::PtInRegion(zone, 5, 5), 0);
    EXPECT_EQ(gdi::PtInRegion(region, 5, 5), 0);
    EXPECT_EQ(MasPoyas[1].PoyasRgn, 0);
    EXPECT_EQ(MasRegion[1].RegHandle, 0);
    EXPECT_EQ(FindPoyas(-170, 95), 0);
}

TEST_F(Zones, EntriesFollowTheFileAndStrayPointsAreDropped)
{
    LoadZones(QStringList{"1#1", "NEW=3"} + ZoneSquare(100, 100, 10) + QStringList{"NEW=5.5 Москва"}
              + ZoneSquare(200, 200, 10) + QStringList{"END"});
    ASSERT_EQ(MasPoyas.size(), 4u);
    EXPECT_EQ(MasPoyas[0].PoyasRgn, 0);
    EXPECT_EQ(MasPoyas[0].PoyasText, "");
    EXPECT_EQ(MasPoyas[1].PoyasText, "3");
    EXPECT_EQ(MasPoyas[2].PoyasText, "5.5 Москва");
    EXPECT_EQ(MasPoyas[3].PoyasText, "5.5 Москва");
    EXPECT_EQ(MasPoyas[3].PoyasRgn, 0);
    EXPECT_NE(gdi::PtInRegion(MasPoyas[1].PoyasRgn, 105, 105), 0);
    EXPECT_EQ(gdi::PtInRegion(MasPoyas[1].PoyasRgn, 60, 62), 0);  // inside only had (1,1) been kept
    EXPECT_NE(gdi::PtInRegion(MasPoyas[2].PoyasRgn, 205, 205), 0);
    EXPECT_EQ(gdi::PtInRegion(MasPoyas[2].PoyasRgn, 105, 105), 0);
}

TEST_F(Zones, FindPoyasTestsTheFramePixel)
{
    struct Row { float lon, lat; int x, y; };
    const Row rows[] = {
        {0, 0, 405, 260}, {37.6f, 55.75f, 494, 111}, {-0.1f, 51.5f, 405, 123},
        {180, -90, 828, 500}, {0, 0.5625f, 405, 258},  // 258.5 rounds to the even pixel
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.lon << "," << r.lat);
        for (const auto& [dx, dy, zone] : {std::tuple{0, 0, 7}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}) {
            LoadZones(QStringList{"NEW=7"} + ZoneSquare(r.x + dx, r.y + dy, 1) + QStringList{"END"});
            ASSERT_NE(gdi::PtInRegion(MasPoyas[1].PoyasRgn, r.x + dx, r.y + dy), 0);
            ASSERT_EQ(gdi::PtInRegion(MasPoyas[1].PoyasRgn, r.x + dx + 1, r.y + dy), 0);
            ASSERT_EQ(gdi::PtInRegion(MasPoyas[1].PoyasRgn, r.x + dx, r.y + dy + 1), 0);
            EXPECT_EQ(FindPoyas(r.lon, r.lat), zone) << dx << "," << dy;
            FreeRegions();
        }
    }
}

TEST_F(Zones, TheLaterOfTwoOverlappingPolygonsDecides)
{
    const QStringList two = QStringList{"NEW=2"} + ZoneSquare(380, 240, 40);
    const QStringList four = QStringList{"NEW=4"} + ZoneSquare(400, 250, 40);
    LoadZones(two + four + QStringList{"END"});
    EXPECT_EQ(FindPoyas(0, 0), 4);
    EXPECT_EQ(FindPoyas(-8, 0), 2);  // (386, 260): the first square only
    FreeRegions();
    LoadZones(four + two + QStringList{"END"});
    EXPECT_EQ(FindPoyas(0, 0), 2);
    EXPECT_EQ(FindPoyas(-40, 0), 0);
}

TEST_F(Zones, ZoneTextRoundsToWholeHours)
{
    struct Row { const char* text; int zone; int error; };
    const Row rows[] = {
        {"5.5", 6, 0}, {"4.5", 4, 0},     {"-3.5", -4, 0}, {"3 часа", 3, 0},
        {"abc", 0, 0}, {"", 0, 0},        {"12.49", 12, 0}, {"40000", 0, 6},
    };
    for (const Row& r : rows) {
        LoadZones(QStringList{QStringLiteral("NEW=") + r.text} + ZoneSquare(300, 200, 200) + QStringList{"END"});
        int zone = -99;
        EXPECT_EQ(VbErrorOf([&] { zone = FindPoyas(0, 0); }), r.error) << r.text;
        if (r.error == 0)
            EXPECT_EQ(zone, r.zone) << r.text;
        FreeRegions();
    }
}

TEST_F(Zones, BadLinesRaiseTheirErrors)
{
    struct Row { const char* name; QStringList lines; std::optional<vb::RegionalProfile> profile; int error; };
    const Row rows[] = {
        {"NEXT line", {"NEW=3", "1#1", "NEXT", "2#2"}, {}, 13},
        {"x not a number", {"NEW=3", "abc#5"}, {}, 13},
        {"y not a number", {"NEW=3", "5#"}, {}, 13},
        {"no #", {"NEW=3", "5"}, {}, 9},
        {"empty line", {"NEW=3", ""}, {}, 9},
        {"NEW without =", {"NEW", "5#5"}, {}, 9},
        {"regional decimal point", {"NEW=3", "12.4#5"}, vb::Regional::EnglishUS(), 0},
        {"point where a comma is regional", {"NEW=3", "12.4#5"}, vb::Regional::Russian(), 13},
        {"regional decimal comma", {"NEW=3", "12,4#5"}, vb::Regional::Russian(), 0},
    };
    for (const Row& r : rows) {
        std::optional<vb::RegionalOverride> regional;
        if (r.profile)
            regional.emplace(*r.profile);
        const QString path = Write("datchp.txt", r.lines);
        EXPECT_EQ(VbErrorOf([&] { LoadPoyasa(path); }), r.error) << r.name;
        FreeRegions();
    }
    EXPECT_EQ(VbErrorOf([&] { LoadPoyasa(folder_.FilePath("none.txt")); }), 53);
}

TEST_F(Zones, FindPoyasBeforeAnyZonesWereLoadedIsOutOfRange)
{
    EXPECT_EQ(VbErrorOf([] { FindPoyas(0, 0); }), 9);
}
