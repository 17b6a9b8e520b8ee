#include "mapedit/places_file.h"
#include "platform/vb/regional.h"
#include "tests/support/full_disk.h"
#include "tests/support/program_folder.h"
#include "tests/support/vb_error.h"

#include <QDir>
#include <gtest/gtest.h>

using mapedit::FormatPlaceLine;
using mapedit::ParsePlaceLine;
using mapedit::PlaceRow;

TEST(EditorPlaceList, MoscowLineReadsInTheRegionalFormatAndWritesBackUnchanged)
{
    const QString line = "*/Москва/55.75/37.62/3/40/2";
    for (const auto& [profile, lat, lon] : {std::tuple{vb::Regional::Russian(), "55,75", "37,62"},
                                           std::tuple{vb::Regional::EnglishUS(), "55.75", "37.62"}}) {
        vb::RegionalOverride regional(profile);
        const PlaceRow row = ParsePlaceLine(line);
        EXPECT_EQ(row, (PlaceRow{true, "Москва", lat, lon, "3", "40", "2"}));
        EXPECT_EQ(FormatPlaceLine(row), line);
    }
}

TEST(EditorPlaceList, OnlyAStarChecksARowAndAnUncheckedRowIsSavedWithADash)
{
    for (const QString flag : {"-", "+", "", "**", " *"}) {
        const PlaceRow row = ParsePlaceLine(flag + "/A/1/2/3/4/5");
        EXPECT_FALSE(row.shown) << flag.toStdString();
        EXPECT_EQ(FormatPlaceLine(row), "-/A/1/2/3/4/5");
    }
}

TEST(EditorPlaceList, CoordinatesAreReadByTheirLeadingNumberWithAPoint)
{
    vb::RegionalOverride regional(vb::Regional::Russian());
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {{"abc", "0"}, {"55.75N", "55,75"}, {"55,75", "55"}, {"-33.5", "-33,5"}, {" 7", "7"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePlaceLine(QString("*/A/%1/%1/0//2").arg(c.field)).lat, c.shown) << c.field;
        EXPECT_EQ(ParsePlaceLine(QString("*/A/%1/%1/0//2").arg(c.field)).lon, c.shown) << c.field;
    }
}

TEST(EditorPlaceList, EveryCommaOfTheLineIsSavedAsAPoint)
{
    vb::RegionalOverride regional(vb::Regional::Russian());
    const PlaceRow row{true, "Ростов, на Дону", "47,23", "39,7", "3", "", "2"};
    EXPECT_EQ(FormatPlaceLine(row), "*/Ростов. на Дону/47.23/39.7/3//2");
}

TEST(EditorPlaceList, SurplusFieldsAreDroppedAndMissingOnesStayEmpty)
{
    EXPECT_EQ(FormatPlaceLine(ParsePlaceLine("*/A/1/2/3/4/5/Россия/x")), "*/A/1/2/3/4/5");
    EXPECT_EQ(ParsePlaceLine("*/Тула"), (PlaceRow{true, "Тула", "", "", "", "", ""}));
    EXPECT_EQ(FormatPlaceLine(ParsePlaceLine("*/Тула")), "*/Тула/////");
}

TEST(EditorPlaceList, AFileIsReadWithoutItsEmptyLinesAndWrittenWithCrLf)
{
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(folder.WriteLines("p.txt", {"*/Москва/55.75/37.62/3/40/2", "", "-/Тула/54.2/37.6/3//2"}));
    vb::RegionalOverride regional(vb::Regional::EnglishUS());
    const QList<PlaceRow> rows = mapedit::ReadPlaceList(folder.FilePath("p.txt"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].name, "Тула");
    mapedit::WritePlaceList(folder.FilePath("q.txt"), rows);
    EXPECT_EQ(folder.ReadText("q.txt"), "*/Москва/55.75/37.62/3/40/2\r\n-/Тула/54.2/37.6/3//2\r\n");
}

TEST(EditorPlaceList, UnreadableAndUnwritableFilesRaiseTheirErrors)
{
    testsupport::TempProgramFolder folder;
    EXPECT_EQ(testsupport::VbErrorOf([&] { mapedit::ReadPlaceList(folder.FilePath("none.txt")); }), 53);
    EXPECT_EQ(testsupport::VbErrorOf([&] { mapedit::WritePlaceList(folder.FilePath("no/p.txt"), {}); }), 76);
}

TEST(EditorPlaceList, AFullDiskRaises61AndKeepsTheOldFileWhole)
{
    testsupport::TempProgramFolder folder;
    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines << QStringLiteral("*/Город%1/55.75/37.62/3/40/2").arg(i);
    ASSERT_TRUE(folder.WriteLines("p.txt", lines));
    const QString before = folder.ReadText("p.txt");
    vb::RegionalOverride regional(vb::Regional::EnglishUS());
    const QList<PlaceRow> rows = mapedit::ReadPlaceList(folder.FilePath("p.txt"));
    int error = 0;
    {
        testsupport::FullDisk full(4096);
        error = testsupport::VbErrorOf([&] { mapedit::WritePlaceList(folder.FilePath("p.txt"), rows); });
    }
    EXPECT_EQ(error, 61);
    EXPECT_EQ(folder.ReadText("p.txt"), before);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.txt"});
}

TEST(EditorPlaceList, ARowThatWouldNotReadBackIsRefusedAndTheFileKept)
{
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(folder.WriteLines("p.txt", {"*/Москва/55.75/37.62/3/40/2"}));
    const QString before = folder.ReadText("p.txt");
    const PlaceRow rows[] = {
        {true, "Arkh/North", "64.5", "40.5", "3", "", "1"},
        {true, "Архангельск", "64.5", "40.5", "+3/", "", "1"},
        {true, "Арх\nСевер", "64.5", "40.5", "3", "", "1"},
        {true, "Café", "48.9", "2.35", "1", "", "1"},
    };
    for (const PlaceRow& row : rows) {
        EXPECT_EQ(testsupport::VbErrorOf([&] { mapedit::WritePlaceList(folder.FilePath("p.txt"), {row}); }), 5)
            << row.name.toStdString();
        EXPECT_EQ(folder.ReadText("p.txt"), before);
    }
}
