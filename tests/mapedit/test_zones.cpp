#include "mapedit/zones.h"
#include "platform/gdi/region.h"
#include "tests/mapedit/zone_fixture.h"
#include "tests/support/program_folder.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using mapedit::ZoneTable;
using mapedit::testing::SampleZones;
using mapedit::testing::ZoneFileLines;

namespace {

class ZoneTableTest : public ::testing::Test {
protected:
    QString Write(const QStringList& lines)
    {
        EXPECT_TRUE(folder.WriteLines("1.txt", lines));
        return folder.FilePath("1.txt");
    }
    testsupport::TempProgramFolder folder;
    ZoneTable table;
};

}  // namespace

TEST(ZonePixel, FollowsTheTimeZoneFrameAndRoundsHalvesToEven)
{
    const struct {
        double lat, lon;
        int x, y;
    } cases[] = {{0, 0, 405, 260}, {0, 180, 828, 260}, {0, -180, -18, 260},
                 {90, 0, 405, 20}, {-82.5, 0, 405, 480}, {55.75, 37.62, 494, 111}};
    for (const auto& c : cases) {
        const gdi::POINT p = mapedit::ZonePixel(c.lat, c.lon);
        EXPECT_EQ(p.x, c.x) << c.lat << " " << c.lon;
        EXPECT_EQ(p.y, c.y) << c.lat << " " << c.lon;
    }
    // y = 260 - 8 * lat / 3 is 258.5 at lat 0.5625 and 257.5 at 0.9375: halves go to the even one.
    EXPECT_EQ(mapedit::ZonePixel(0.5625, 0).y, 258);
    EXPECT_EQ(mapedit::ZonePixel(0.9375, 0).y, 258);
}

TEST(ShownZoneText, APositiveZoneGetsAPlus)
{
    const struct {
        const char* zone;
        const char* shown;
    } cases[] = {{"3", "+3"}, {"0", "0"}, {"-5", "-5"}, {"5.3", "+5.3"}, {"-3.3", "-3.3"}, {"abc", "abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(mapedit::ShownZoneText(c.zone), c.shown) << c.zone;
}

TEST_F(ZoneTableTest, TheFirstZoneHoldingThePointWins)
{
    ASSERT_TRUE(table.Build(Write(ZoneFileLines(SampleZones()))));
    EXPECT_EQ(table.Find(0, 0), "3");  // in zones 3 and 7
    EXPECT_EQ(table.Find(0, 10), "7");
    EXPECT_EQ(table.Find(0, -20), "0");
    EXPECT_EQ(table.Find(0, -40), "-5");
    EXPECT_EQ(table.Find(60, 0), std::nullopt);
    EXPECT_EQ(table.Zone(3).ZonaText, "3");
}

TEST_F(ZoneTableTest, TheRegionIsMadeOfTheFirstNPointsAndPointNMustBeThere)
{
    ASSERT_TRUE(table.Build(Write(ZoneFileLines(SampleZones()))));
    const gdi::HRGN zone3 = table.Zone(3).ZonaRgn;
    EXPECT_NE(gdi::PtInRegion(zone3, 409, 264), 0);
    // Inside the pentagon that point 4 would add, outside the square of points 0 to 3.
    EXPECT_EQ(gdi::PtInRegion(zone3, 402, 265), 0);

    QStringList lines = ZoneFileLines(SampleZones());
    const qsizetype at = lines.indexOf("[4]");
    ASSERT_GT(at, 0);
    lines.removeAt(at + 10);  // y4 of zone 4
    EXPECT_FALSE(table.Build(Write(lines)));
    EXPECT_TRUE(table.Empty());
    EXPECT_EQ(table.Find(0, 0), std::nullopt);
}

TEST_F(ZoneTableTest, AMissingOrIncompleteFileLeavesTheTableEmpty)
{
    EXPECT_FALSE(table.Build(folder.FilePath("1.txt")));
    EXPECT_TRUE(table.Empty());

    const auto broken = [](const QString& from, const QString& to) {
        QStringList lines = ZoneFileLines(SampleZones());
        lines.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(from) + "$"), to);
        return lines;
    };
    const QStringList cases[] = {broken("34=4#99#", "34=4"), broken("34=4#99#", ""),
                                 broken("34=4#99#", "34=-1#99#"), broken("x2=410", "x2=4.5"),
                                 broken("x2=410", "x2=abc"), broken("x2=410", "x2=")};
    for (const QStringList& lines : cases) {
        ASSERT_TRUE(table.Build(Write(ZoneFileLines(SampleZones()))));
        EXPECT_FALSE(table.Build(Write(lines)));
        EXPECT_TRUE(table.Empty());
    }
}

TEST_F(ZoneTableTest, ACountTheFileCannotBackFailsWithoutReadingOn)
{
    QStringList lines = ZoneFileLines(SampleZones());
    lines.replaceInStrings(QRegularExpression("^0=4#"), "0=9999999#");
    EXPECT_FALSE(table.Build(Write(lines)));
    EXPECT_TRUE(table.Empty());
}

TEST_F(ZoneTableTest, ProgressIsReportedFromTheSecondZoneOn)
{
    QList<int> steps;
    ASSERT_TRUE(table.Build(Write(ZoneFileLines(SampleZones())), [&](int k) { steps << k; }));
    ASSERT_EQ(steps.size(), 34);
    EXPECT_EQ(steps.front(), 1);
    EXPECT_EQ(steps.back(), 34);
}

TEST_F(ZoneTableTest, ARebuildReleasesTheRegionsOfTheOldOne)
{
    const QString file = Write(ZoneFileLines(SampleZones()));
    ASSERT_TRUE(table.Build(file));
    const gdi::HRGN old = table.Zone(3).ZonaRgn;
    ASSERT_TRUE(table.Build(file));
    const gdi::HRGN now = table.Zone(3).ZonaRgn;
    if (old != now)
        EXPECT_EQ(gdi::PtInRegion(old, 405, 260), 0);
    EXPECT_NE(gdi::PtInRegion(table.Zone(3).ZonaRgn, 405, 260), 0);
}

// The table is read in one run of reads; a 1.txt that another program replaced between two
// builds is read anew by the second.
TEST_F(ZoneTableTest, ABuildAfterAnotherProgramChangedTheFileReadsTheNewFile)
{
    const QString file = Write(ZoneFileLines(SampleZones()));
    ASSERT_TRUE(table.Build(file));
    EXPECT_EQ(table.Find(0, 0), "3");
    QMap<int, mapedit::testing::ZoneSpec> moved = SampleZones();
    moved[3].text = "4";
    ASSERT_TRUE(folder.WriteLines("new.txt", ZoneFileLines(moved)));
    ASSERT_EQ(QProcess::execute("cp", {folder.FilePath("new.txt"), file}), 0);
    ASSERT_TRUE(table.Build(file));
    EXPECT_EQ(table.Find(0, 0), "4");
}
