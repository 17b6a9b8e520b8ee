// The editor's delivered files against the main program's own: the weather base behind the combo
// and the time-zone polygons behind 1.txt.
#include "core/modul1.h"
#include "core/modul1_regions.h"
#include "mapedit/places_file.h"
#include "mapedit/weather_cities.h"
#include "mapedit/zones.h"
#include "platform/gdi/region.h"
#include "platform/vb/convert.h"
#include "platform/vb/regional.h"
#include "platform/vb/textfile.h"
#include "tests/support/delivered.h"

#include <gtest/gtest.h>

namespace {

// Both zone sources are loaded once for the whole suite, as the tests only read them. The main
// program's polygons stay in the global MasPoyas and the editor's in the table, so one point can
// be asked of both.
class DeliveredZones : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Модуль1::LoadPoyasa(testsupport::DeliveredPath("datchp.txt"));
        table = new mapedit::ZoneTable;
        ASSERT_TRUE(table->Build(testsupport::DeliveredPath("1.txt")));
    }
    static void TearDownTestSuite()
    {
        delete table;
        table = nullptr;
        Модуль1::FreeRegions();
    }
    // The zone text the main program finds at a pixel: the last polygon holding it.
    static QString Datchp(int x, int y)
    {
        // The text stays empty when no polygon holds the pixel. The loop runs to the end so that
        // the last hit wins, while the editor's table is searched for the first.
        QString text;
        for (const Модуль1::PoyasRec& p : Модуль1::MasPoyas)
            if (p.PoyasRgn != 0 && gdi::PtInRegion(p.PoyasRgn, x, y) != 0)
                text = p.PoyasText;
        return text;
    }
    static mapedit::ZoneTable* table;
};

mapedit::ZoneTable* DeliveredZones::table = nullptr;

}  // namespace

TEST(DeliveredWeather, TheComboCitiesAreTheWeatherBaseRows)
{
    // A place stores its weather city as a row number, so the editor's built-in list must match
    // the file row by row. The city is the text before the first slash.
    const QStringList lines = vb::ReadAllText(testsupport::DeliveredPath("temper.vtem")).split("\r\n");
    const QStringList& cities = mapedit::WeatherCities();
    ASSERT_EQ(cities.size(), 133);
    for (int r = 0; r < 133; ++r)
        EXPECT_EQ(cities[r], lines[r].section('/', 0, 0)) << r;
}

TEST_F(DeliveredZones, CitiesTakeTheZoneTheMainProgramFinds)
{
    const struct {
        const char* name;
        double lat, lon;
        int zone;
    } cities[] = {{"Москва", 55.75, 37.62, 3},   {"Лондон", 51.5, -0.12, 0},   {"Нью-Йорк", 40.71, -74.0, -5},
                  {"Токио", 35.68, 139.69, 9},   {"Дели", 28.61, 77.21, 5},    {"Новосибирск", 55.03, 82.92, 7},
                  {"Сидней", -33.87, 151.21, 10}, {"Рио-де-Жанейро", -22.9, -43.2, -3}, {"Каир", 30.04, 31.24, 2},
                  {"Лос-Анджелес", 34.05, -118.24, -8}};
    for (const auto& c : cities) {
        const auto text = table->Find(c.lat, c.lon);
        ASSERT_TRUE(text.has_value()) << c.name;
        // The zone text is hours.minutes, so Delhi's "5.3" is read as 5.3 and rounded to 5 for
        // this comparison.
        EXPECT_EQ(vb::CInt(vb::Val(*text)), c.zone) << c.name;
        // The two lookups take their arguments in opposite order: Find wants latitude first,
        // FindPoyas longitude first.
        EXPECT_EQ(Модуль1::FindPoyas(vb::Single(c.lon), vb::Single(c.lat)), c.zone) << c.name;
    }
    EXPECT_EQ(*table->Find(28.61, 77.21), "5.3");
}

TEST_F(DeliveredZones, AlmostEveryPixelTakesTheZoneOfTheTimeZoneMap)
{
    int differ = 0, total = 0;
    for (int y = 20; y < 500; ++y)
        for (int x = -18; x < 829; ++x) {
            const gdi::POINT p{x, y};
            QString first;
            for (int k = 0; k < mapedit::kZoneCount; ++k)
                if (gdi::PtInRegion(table->Zone(k).ZonaRgn, p.x, p.y) != 0) {
                    first = table->Zone(k).ZonaText;
                    break;
                }
            // A pixel in a gap of both maps gives two empty texts and counts as equal.
            differ += first != Datchp(x, y);
            ++total;
        }
    RecordProperty("differ", differ);
    // Only pixels along a few borders, where two polygons of the map overlap, may differ.
    EXPECT_LT(differ, total / 1000) << differ << " of " << total;
}

TEST(DeliveredExample, EveryPlaceOpensWithSevenFieldsAndItsAutoZone)
{
    // Val takes only a point as the decimal sign. Rows show numbers in the regional format, so
    // with a decimal comma "55,75" would be read as 55; the override must therefore come before
    // the list is read.
    vb::RegionalOverride regional(vb::Regional::EnglishUS());
    mapedit::ZoneTable table;
    ASSERT_TRUE(table.Build(testsupport::DeliveredPath("1.txt")));
    const QList<mapedit::PlaceRow> rows = mapedit::ReadPlaceList(testsupport::DeliveredPath("Пример.txt"));
    ASSERT_GT(rows.size(), 100);
    int outside = 0;
    for (const mapedit::PlaceRow& row : rows) {
        // The size is the last of the seven fields, so a line cut short would leave it empty.
        EXPECT_FALSE(row.size.isEmpty());
        // A place in a gap of the time-zone map keeps the zone of the world map's list.
        const auto zone = table.Find(vb::Val(row.lat), vb::Val(row.lon));
        if (!zone) {
            ++outside;
            continue;
        }
        EXPECT_EQ(mapedit::ShownZoneText(*zone), row.zone) << row.name.toStdString();
    }
    EXPECT_LE(outside, 2);
}
