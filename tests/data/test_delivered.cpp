// The delivered data of the program folder, read by the program's own loaders.
#include "core/modul1.h"
#include "platform/gdi/region.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/paths.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

using namespace Модуль1;

namespace {

const QString kData = testsupport::DeliveredPath();

// The loaded tables are globals of Модуль1, so they are reset both before and after each test.
// Regions are freed before the final reset, while the tables still hold their handles.
class Delivered : public ::testing::Test {
protected:
    void SetUp() override
    {
        vb::SetProgramFolder(kData);
        ResetData();
        AfterListGorLoaded = [] {};
    }
    void TearDown() override
    {
        FreeRegions();
        ResetData();
        AfterListGorLoaded = nullptr;
        vb::SetProgramFolder(QString());
    }
};

QStringList Header(const QString& folder)
{
    QFile f(kData + "/Karta/" + folder + "/Карта.velm");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return vb::DecodeCp1251(f.readAll()).split("\r\n");
}

// The code that the map window's right click finds at a longitude and latitude of a map: the
// last region that holds the base pixel.
QString CodeAt(const QStringList& head, double lon, double lat)
{
    // The regions are tested at a base size of about 654 by 485 pixels, with longitude 0 and
    // latitude 0 in the middle. On a map 360 degrees wide, longitude 37.6 gives 327.08 + 68.32,
    // which rounds to x = 395.
    const double w = 785 / 1.2, h = 582 / 1.2;
    const double spanX = head[3].toDouble() - head[1].toDouble();
    // When the bottom edge is less than the top edge this span is negative, which puts northern
    // latitudes above the middle, as pixel rows grow downward.
    const double spanY = head[4].toDouble() - head[2].toDouble();
    const int x = int(std::lround(w / 2 + w * lon / spanX));
    const int y = int(std::lround(h / 2 + h * lat / spanY));
    // This code is the answer when no region holds the pixel. The loop below doesn't stop at a
    // hit, so a later region, such as a lake, wins over the land around it.
    QString code = "OKEAN&2&N";
    for (size_t i = 1; i < MasRegion.size(); ++i)
        if (MasRegion[i].RegHandle != 0 && gdi::PtInRegion(MasRegion[i].RegHandle, x, y))
            code = MasRegion[i].RegKod;
    return code;
}

}  // namespace

TEST_F(Delivered, EveryMapFolderHasItsFilesAndEveryPolygonGetsARegion)
{
    const QStringList maps = QDir(kData + "/Karta").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GE(maps.size(), 3);
    for (const QString& m : maps) {
        SCOPED_TRACE(m.toStdString());
        const QStringList head = Header(m);
        ASSERT_GE(head.size(), 7);
        for (const QString& f : {head[5], head[6], QString("info.txt"), QString("smal.gif")})
            EXPECT_TRUE(QFile::exists(kData + "/Karta/" + m + "/" + f)) << f.toStdString();
        LoadRegions(kData + "/Karta/" + m + "/Data.txt");
        ASSERT_GT(MasRegion.size(), 100u);
        int sea = 0, land = 0;
        // Entry 0 is not used, and the last entry is left out because it is checked on its own
        // after the loop.
        for (size_t i = 1; i + 1 < MasRegion.size(); ++i) {
            const RegionRec& r = MasRegion[i];
            // REKI entries need no region here and count neither as sea nor as land.
            if (r.RegKod.startsWith("REKI"))
                continue;
            EXPECT_NE(r.RegHandle, 0) << i << " " << r.RegKod.toStdString();
            r.RegKod.startsWith("OKEAN") ? ++sea : ++land;
        }
        EXPECT_GT(sea, 0);
        EXPECT_GT(land, 0);
        // The closing END opens the last entry, which stays empty.
        EXPECT_TRUE(MasRegion.back().RegPoints.size() == 1 && MasRegion.back().RegHandle == 0);
        LoadListGor(kData + "/Karta/" + m + "/" + head[6]);
        EXPECT_GE(MasGor.size(), 100u);
        for (const GorodRec& g : MasGor) {
            EXPECT_TRUE(g.GorShow);
            // The text is a row number of the weather base, whose 133 rows run from 0 to 132. An
            // empty text means that the place has no weather row.
            EXPECT_TRUE(g.GorTemper.isEmpty() || (g.GorTemper.toInt() >= 0 && g.GorTemper.toInt() <= 132));
        }
    }
}

TEST_F(Delivered, RightClickFindsTheRegionOfKnownPlaces)
{
    struct Row { const char* map; double lon, lat; const char* code; };
    const Row rows[] = {
        {"КартаМира", 37.6, 55.75, "ЕВРОАЗИЯ"},
        {"КартаМира", 20, 5, "Африка"},
        {"КартаМира", -100, 45, "СевАмер"},
        {"КартаМира", -55, -15, "ЮжАмерика"},
        {"КартаМира", 135, -25, "Австралия"},
        {"КартаМира", 30, -82, "Антрактида"},
        {"КартаМира", -40, 72, "Гренландия"},
        {"КартаМира", 46.5, -19, "Мадагаскар"},
        {"КартаМира", 50.5, 42, "OKEAN&4&Каспийское море"},
        {"КартаМира", -87.5, 47.7, "OKEAN&4&Озеро Верхнее"},
        // Each sea region is named after the sea or ocean it lies in, shelves included.
        {"КартаМира", -150, 0, "OKEAN&1&Тихий океан"},
        {"КартаМира", 3, 56, "OKEAN&4&Северное море"},
        {"КартаМира", 123, 36, "OKEAN&4&Жёлтое море"},
        {"КартаМира", -64, -47, "OKEAN&4&Атлантический океан"},
        {"КартаМира", -168, 62, "OKEAN&4&Берингово море"},
        {"КартаМира", -30, -30, "OKEAN&2&Атлантический океан"},
        {"КартаМира", 88, 15, "OKEAN&2&Бенгальский залив"},
        {"КартаМира", -150, 75, "OKEAN&2&Северный Ледовитый океан"},
        {"Атлантика", 3, 56, "OKEAN&4&Северное море"},
        {"Африка", 20, 5, "Африка"},
        {"Африка", 45, 24, "ЕВРОАЗИЯ"},
        {"Атлантика", 37.6, 55.75, "ЕВРОАЗИЯ"},
        {"Атлантика", -85, 40, "СевАмер"},
    };
    // Regions are loaded again only when the map changes, so rows of one map are best kept
    // together. In the present order four loads serve all the rows.
    QString loaded;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.map) + " " + r.code);
        if (loaded != r.map) {
            LoadRegions(kData + "/Karta/" + r.map + "/Data.txt");
            loaded = r.map;
        }
        EXPECT_EQ(CodeAt(Header(r.map), r.lon, r.lat), QString(r.code));
    }
}

TEST_F(Delivered, TimeZonePolygonsGiveTheZonesOfKnownCities)
{
    LoadPoyasa(kData + "/datchp.txt");
    struct Row { float lon, lat; int zone; };
    // Zones are compared as whole hours, which is why Delhi, at 5 h 30 min, is expected as 5.
    const Row rows[] = {{37.6f, 55.75f, 3}, {-0.1f, 51.5f, 0}, {2.35f, 48.85f, 1}, {139.7f, 35.7f, 9},
                        {-74.0f, 40.7f, -5}, {151.2f, -33.9f, 10}, {77.2f, 28.6f, 5},
                        {82.9f, 55.0f, 7}, {-43.2f, -22.9f, -3}, {60.6f, 56.8f, 5}};
    for (const Row& r : rows)
        EXPECT_EQ(FindPoyas(r.lon, r.lat), r.zone) << r.lon << " " << r.lat;
}

TEST_F(Delivered, WeatherBaseAndWorldFilesLoad)
{
    LoadTemper();
    ASSERT_EQ(MasTemper.size(), 133u);
    // Other data files refer to weather rows by number, so the order matters as much as the names.
    // Checking both ends and two rows between them catches an inserted or a lost line.
    EXPECT_EQ(MasTemper[0].TemGor, "С-Петербург");
    EXPECT_EQ(MasTemper[40].TemGor, "Москва");
    EXPECT_EQ(MasTemper[117].TemGor, "Лондон");
    EXPECT_EQ(MasTemper[132].TemGor, "Тунис");
    EXPECT_LE(MasTemper[40].TemT1, MasTemper[40].TemT2);
    EXPECT_TRUE(TemperDate.startsWith("База Погоды на: "));

    // The current folder is the data folder from here to the end of the test, so that the two
    // loaders below, which are given no path, run inside it.
    testsupport::CurrentDirectory here(kData);
    LoadWebCams();
    LoadGorMira();
    ASSERT_GE(MasWebCam.size(), 3u);
    for (const WebCamRec& c : MasWebCam) {
        EXPECT_FALSE(c.CamName.isEmpty());
        EXPECT_GE(c.CamURL.size(), 1);
        // The delivered cameras must all point at the local machine, not at an outside host.
        EXPECT_TRUE(c.CamURL[0].startsWith("http://127.0.0.1/"));
    }
    EXPECT_GE(MasGorMira.size(), 300u);
    int always = 0, cams = 0;
    for (const GorMiraRec& g : MasGorMira) {
        always += g.MirAlways;
        // MirWebCam is a number from 0 up when the city has a camera, and negative when it has
        // none.
        cams += g.MirWebCam >= 0;
    }
    EXPECT_GE(always, 20);
    EXPECT_GE(cams, 3);
}
