// The repaint's later steps: the clean-map snapshot, the cloud picture and cross-fade frame, the
// internal plug-ins and the Sun on top of everything.
#include "tests/core/karta_fixture.h"
#include "tests/support/current_dir.h"
#include "tests/support/program_folder.h"

#include "platform/com/object.h"
#include "platform/gdi/dc.h"
#include "platform/vb/clock.h"
#include "platform/vb/error.h"

#include <QTemporaryDir>
#include <cmath>

using namespace kartatest;
using namespace Модуль1;

namespace {

// 12:00 on day 100: the Sun over 40 east, 11 north; its red middle at (370..374, 125..129).
const QDateTime kNoon(QDate(2023, 4, 11), QTime(12, 0));
constexpr int kSunX = 372, kSunY = 127;

class Steps : public KartaTest {
protected:
    Steps()
    {
        AddRegion("Земля", Box(100, 100, 500, 200));
        On(7);
    }
    // The same map painted without toggles, clouds or plug-ins.
    QImage RegionsOnly()
    {
        gdi::Canvas clean(600, 300);
        clean.SetFillStyle(0);
        clean.SetFillColor(kLand);
        clean.SetForeColor(kPen);
        KartaSurface s;
        s.canvas = &clean;
        const bool show = OblShow;
        OblShow = false;
        PaintKarta(s);
        OblShow = show;
        return clean.Image();
    }

    vb::FixedClock clock{kNoon};
};

}  // namespace

TEST_F(Steps, SnapshotHoldsTheRegionsAloneAndIsAskedForOnce)
{
    QTemporaryDir dir;
    testsupport::CurrentDirectory inDir(dir.path());
    for (int i : {1, 2, 3, 4, 5, 6, 9})
        On(i);
    MasGor.push_back({true, "Тверь", 10, 10, 3, "", 1, ""});
    MasOblPic[0] = Solid(50, 50, RGB(255, 255, 255));
    OblShow = true;
    OblIndex = 0;
    SaveNobl = true;
    Paint();
    EXPECT_FALSE(SaveNobl);

    const QImage clean = RegionsOnly();
    const gdi::Picture saved = gdi::LoadPicture(dir.filePath("tempNobl.bmp"));
    EXPECT_EQ(saved.Image().convertToFormat(QImage::Format_RGB32), clean);
    EXPECT_NE(canvas.Image(), clean);  // the canvas itself has all the rest

    QFile::remove(dir.filePath("tempNobl.bmp"));
    Paint();
    EXPECT_FALSE(QFile::exists(dir.filePath("tempNobl.bmp")));
}

TEST_F(Steps, CloudPictureShowsAtZoomOneAndZoomingInSwitchesItOff)
{
    MasOblPic[3] = Solid(40, 30, RGB(250, 250, 250));
    OblShow = true;
    OblIndex = 3;
    Paint();
    EXPECT_EQ(At(0, 0), RGB(250, 250, 250));
    EXPECT_EQ(At(39, 29), RGB(250, 250, 250));
    EXPECT_EQ(At(40, 29), kSea);
    EXPECT_TRUE(OblShow);

    Zoom = 2;
    Paint();
    EXPECT_FALSE(OblShow);
    EXPECT_EQ(At(0, 0), kSea);
    Zoom = 1;
    Paint();
    EXPECT_EQ(At(0, 0), kSea);
}

namespace {

// A cloud picture of the world in cells of 10 degrees, 36 x 18, each cell its own colour.
gdi::Picture WorldCells()
{
    QImage world(36, 18, QImage::Format_RGB32);
    for (int j = 0; j < 18; ++j)
        for (int i = 0; i < 36; ++i)
            world.setPixel(i, j, qRgb(7 * i, 14 * j, 100));
    return gdi::Picture(world);
}

// The colour of the cell that holds a point of the world, or -1 off the world.
int CellAt(double lon, double lat)
{
    if (lon < -180 || lon >= 180 || lat > 90 || lat <= -90)
        return -1;
    return RGB(7 * int(std::floor((lon + 180) / 10)), 14 * int(std::floor((90 - lat) / 10)), 100);
}

}  // namespace

TEST_F(Steps, OnAMapOfOtherBoundsTheCloudsAreThePartInsideThemScaledToTheMap)
{
    MasOblPic[1] = WorldCells();
    OblShow = true;
    OblIndex = 1;
    struct Bounds {
        double x1, y1, x2, y2;
    };
    // Africa, the Atlantic, Africa with south up and east left, and bounds past the world's edge.
    const Bounds maps[] = {{-52, 38, 52, -38}, {-95, 70, 95, -70}, {52, -38, -52, 38}, {-200, 95, 200, -95}};
    for (const Bounds& b : maps) {
        KartaHead.KX1 = QString::number(b.x1);
        KartaHead.KY1 = QString::number(b.y1);
        KartaHead.KX2 = QString::number(b.x2);
        KartaHead.KY2 = QString::number(b.y2);
        Paint();
        int checked = 0;
        for (int y = 3; y < 300; y += 23)
            for (int x = 3; x < 600; x += 29) {
                // The map point under the pixel's centre; points near a cell's edge tell nothing.
                const double lon = b.x1 + (x + 0.5) / 600 * (b.x2 - b.x1);
                const double lat = b.y1 + (y + 0.5) / 300 * (b.y2 - b.y1);
                if (std::abs(std::remainder(lon, 10.0)) < 0.3 || std::abs(std::remainder(lat, 10.0)) < 0.3)
                    continue;
                const int cell = CellAt(lon, lat);
                // Off the world the map shows through: sea here, the land box in the middle.
                const bool land = x >= 100 && x < 500 && y >= 100 && y < 200;
                ASSERT_EQ(At(x, y), cell != -1 ? cell : land ? kLand : kSea)
                    << b.x1 << " " << b.y1 << " " << b.x2 << " " << b.y2 << " at " << x << "," << y;
                ++checked;
            }
        EXPECT_GT(checked, 150);
    }
}

TEST_F(Steps, OnTheWorldMapTheCloudPictureLiesAtTheTopLeftInItsOwnSize)
{
    MasOblPic[1] = WorldCells();
    OblShow = true;
    OblIndex = 1;
    Paint();
    EXPECT_EQ(At(0, 0), CellAt(-175, 85));
    EXPECT_EQ(At(35, 17), CellAt(175, -85));
    EXPECT_EQ(At(36, 5), kSea);
    EXPECT_EQ(At(300, 150), kLand);
}

TEST_F(Steps, ACloudIndexOutsideThePicturesOrNoneDrawsNothing)
{
    for (int i = 0; i < 21; ++i)
        MasOblPic[size_t(i)] = Solid(40, 30, RGB(250, 250, 250));
    OblShow = true;
    for (int index : {-1, 21, -2, 300}) {
        OblIndex = vb::Integer(index);
        Paint();
        EXPECT_EQ(At(0, 0), kSea) << index;
        EXPECT_TRUE(OblShow);
    }
}

TEST_F(Steps, CrossFadeAtZoomOneCoversTheCanvasInsteadOfTheRegionsWithEverythingElseOnTop)
{
    UseOblFader().StartFade(Solid(600, 300, RGB(10, 10, 10)), Solid(600, 300, RGB(250, 250, 250)));
    OblAnim = true;
    OblAlpha = 255;
    On(2);
    On(9);
    MasGor.push_back({true, "Тверь", 45, 0, 3, "", 1, ""});
    Paint();
    EXPECT_EQ(At(300, 120), RGB(250, 250, 250));  // inside the land region
    EXPECT_EQ(At(599, 299), RGB(250, 250, 250));
    EXPECT_EQ(At(300, 150), kBlack);  // equator
    EXPECT_EQ(At(kSunX, kSunY), RGB(255, 0, 0));
    EXPECT_EQ(At(300, 75), RGB(255, 0, 0));  // the place

    OblAlpha = 0;
    Paint();
    EXPECT_EQ(At(300, 120), RGB(10, 10, 10));

    // Zoomed in the regions are painted and the fade is not shown.
    Zoom = 1.5f;
    Paint();
    EXPECT_EQ(At(300, 200), kLand);
    EXPECT_EQ(At(5, 5), kSea);
}

TEST_F(Steps, FaderIsMadeOnFirstUseAndKept)
{
    EXPECT_EQ(OblFader, nullptr);
    OblAnim = true;
    Paint();
    ASSERT_NE(OblFader, nullptr);
    shell::CloudFader* first = OblFader;
    Paint();
    EXPECT_EQ(OblFader, first);
    EXPECT_EQ(&UseOblFader(), first);
}

TEST_F(Steps, SunIsAMaskThenASpriteOverTheMap)
{
    // The red square and nothing else of the sprite's box changes: MERGEPAINT makes the mask's
    // black white, SRCAND paints the sprite there and keeps the map where both are white.
    Paint();
    for (int y = 118; y < 118 + 19; ++y)
        for (int x = 362; x < 362 + 21; ++x) {
            const bool red = x >= 370 && x < 375 && y >= 125 && y < 130;
            EXPECT_EQ(At(x, y), red ? RGB(255, 0, 0) : kLand) << x << "," << y;
        }
    vars["/:m_kn7"] = "0";
    Paint();
    EXPECT_EQ(At(kSunX, kSunY), kLand);
}

namespace {

// A plug-in object with the member the repaint calls; it draws a pixel where it is told.
class FakePlugin : public com::AutomationObject {
public:
    explicit FakePlugin(int raise = 0)
    {
        Member("Plugin", 11, [this, raise](QVariantList& args) -> com::Variant {
            calls.push_back(args);
            gdi::SetPixel(args[0].toInt(), kSunX, kSunY, RGB(1, 2, 3));
            gdi::SetPixel(args[0].toInt(), 20, 20, RGB(1, 2, 3));
            if (raise)
                vb::Raise(raise);
            return {};
        });
    }
    std::vector<QVariantList> calls;
};

class Plugins : public Steps {
protected:
    Plugins() { OPTIONS::Reset(); }
    ~Plugins() override { OPTIONS::Reset(); }

    std::shared_ptr<FakePlugin> Add(const QString& name, int tip, const QString& iniValue, int raise = 0)
    {
        auto plugin = std::make_shared<FakePlugin>(raise);
        const auto k = vb::Integer(OPTIONS::MasPlugin.size());
        OPTIONS::MasPlugin.push_back({k, name, vb::Integer(tip), 1});
        OPTIONS::MasPluginObj.push_back(plugin);
        OPTIONS::PluginCount = vb::Integer(k + 1);
        if (!iniValue.isNull())
            ini << name + "=" + iniValue;
        folder.WriteLines("main.ini", ini);
        return plugin;
    }

    testsupport::TempProgramFolder folder;
    QStringList ini{"[MAIN]", "SKIN=Skins\\blue.jss", "[Plugins]"};
};

}  // namespace

TEST_F(Plugins, AnInternalPluginSwitchedOnInMainIniGetsTheElevenArguments)
{
    KartaHead = {"Мир", "-180", "90", "180", "-90", "/k/Мир/map.gif", "/k/Мир/list.txt"};
    OPTIONS::OptSkinFile = folder.Path() + "\\Skins\\blue.jss";
    auto p = Add("Животные", 0, "1");
    Paint();
    ASSERT_EQ(p->calls.size(), 1u);
    const QVariantList& a = p->calls[0];
    ASSERT_EQ(a.size(), 11);
    EXPECT_EQ(a[0].toInt(), canvas.hDC());
    const QStringList texts = {"Мир", "-180", "90", "180", "-90", "/k/Мир/map.gif", "/k/Мир/list.txt"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a[i + 1].toString(), texts[i]) << i;
    EXPECT_EQ(a[8].toFloat(), 600.f);
    EXPECT_EQ(a[9].toFloat(), 300.f);
    EXPECT_EQ(a[10].toString(), OPTIONS::OptSkinFile);
    // The plug-in draws on the map before the Sun.
    EXPECT_EQ(At(20, 20), RGB(1, 2, 3));
    EXPECT_EQ(At(kSunX, kSunY), RGB(255, 0, 0));
}

TEST_F(Plugins, TheSwitchIsReadFromMainIniOnEveryRepaintAndWindowPluginsAreNeverCalled)
{
    auto off = Add("Выключен", 0, "0");  // PlVkl is 1, the file says 0
    auto window = Add("Луна", 1, "1");
    auto missing = Add("Без ключа", 0, QString());
    auto word = Add("Слово", 0, "on");
    auto on = Add("Включен", 0, "1");
    Paint();
    EXPECT_TRUE(off->calls.empty());
    EXPECT_TRUE(window->calls.empty());
    EXPECT_TRUE(missing->calls.empty());
    EXPECT_TRUE(word->calls.empty());
    EXPECT_EQ(on->calls.size(), 1u);

    ini.replaceInStrings("Выключен=0", "Выключен=1");
    ini.replaceInStrings("Включен=1", "Включен=0");
    folder.WriteLines("main.ini", ini);
    Paint();
    EXPECT_EQ(off->calls.size(), 1u);
    EXPECT_EQ(on->calls.size(), 1u);
}

TEST_F(Plugins, TheFirstFailureEndsTheRoundSilentlyAndTheSunIsStillDrawn)
{
    auto first = Add("Первый", 0, "1");
    auto failing = Add("Сбой", 0, "1", 5);
    auto later = Add("Поздний", 0, "1");
    Paint();
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(failing->calls.size(), 1u);
    EXPECT_TRUE(later->calls.empty());
    EXPECT_EQ(At(kSunX, kSunY), RGB(255, 0, 0));

    // An entry whose object is missing ends the round the same way.
    OPTIONS::MasPlugin[1].PlIndex = 7;
    Paint();
    EXPECT_EQ(first->calls.size(), 2u);
    EXPECT_TRUE(later->calls.empty());
    EXPECT_EQ(At(kSunX, kSunY), RGB(255, 0, 0));
}
