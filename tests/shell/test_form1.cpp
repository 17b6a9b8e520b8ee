#include "platform/vb/error.h"
#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "core/map_changes.h"
#include "core/modul1.h"
#include "core/options.h"
#include "platform/gdi/region.h"
#include "platform/vb/cp1251.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/openmap.h"
#include "tests/shell/main_window.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/pixels.h"
#include "tests/support/program_state.h"

#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

using Модуль1::GorodRec;

const QString& ProgramCopy() { return testsupport::DeliveredCopy(); }

void UnloadAll() { testsupport::UnloadAllWindows(); }

// Every window of the program, by name, as the unload list names them.
const std::vector<std::pair<const char*, std::function<bool()>>>& Windows()
{
    static const std::vector<std::pair<const char*, std::function<bool()>>> all = {
        {"Form1", win::IsLoaded<Form1>},   {"Form2", win::IsLoaded<Form2>},   {"Form3", win::IsLoaded<Form3>},
        {"Form4", win::IsLoaded<Form4>},   {"Form5", win::IsLoaded<Form5>},   {"Form6", win::IsLoaded<Form6>},
        {"Form7", win::IsLoaded<Form7>},   {"Form8", win::IsLoaded<Form8>},   {"Form9", win::IsLoaded<Form9>},
        {"Form10", win::IsLoaded<Form10>}, {"Form11", win::IsLoaded<Form11>}, {"Form12", win::IsLoaded<Form12>},
    };
    return all;
}

QStringList LoadedWindows()
{
    QStringList names;
    for (const auto& [name, loaded] : Windows())
        if (loaded())
            names << name;
    return names;
}

// The windows in the order an event of one type reached them: hidden (unloading a window hides
// it first), or given a new parent.
class EventOrder : public QObject {
public:
    explicit EventOrder(QEvent::Type type) : type_(type) {}
    void Watch(QObject* o) { o->installEventFilter(this); }
    QStringList order;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == type_ && qobject_cast<win::Form*>(watched))
            order << QString::fromLatin1(watched->metaObject()->className());
        return false;
    }

private:
    QEvent::Type type_;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        state.emplace(ProgramCopy(), [this](int code) { ended.push_back(code); });
        OPTIONS::OptBStr = false;
        Модуль1::KartaHead = {QStringLiteral("Карта Мира"), "-180", "90", "180", "-90",
                              work.filePath("karta.jpg"), work.filePath("Города.txt")};
    }
    void TearDown() override
    {
        UnloadAll();
        state.reset();
    }

    Form1& Main() { return win::DefaultInstance<Form1>(); }
    void Menu(const QString& word) { emit Main().ShockwaveFlash1.FSCommand(word, QStringLiteral("args")); }
    bool HostedInMain(QWidget& w) { return w.parentWidget() == &Main().Picture1 && w.isVisible(); }
    // Opens a map of the program folder as the user does: the chooser's double click.
    Form6& OpenWithTheChooser(const QString& folder)
    {
        ConnectMapChooser();
        Form6& chooser = win::DefaultInstance<Form6>();
        chooser.Show();
        chooser.UserControl41_DblClick(folder, 0, folder, 1, 0);
        return chooser;
    }

    QTemporaryDir work;
    std::vector<int> ended;
    std::optional<testsupport::ProgramState> state;
};

struct GeometryCase {
    QRect workArea;  // x, y, width, height in pixels
    int leftTwips, topTwips, widthPixels, heightPixels, pictureWidth;
};

TEST_F(MainWindowTest, CoversTheWorkAreaAndSizesItsHostPicture)
{
    const GeometryCase cases[] = {
        {QRect(0, 0, 1024, 738), 0, 0, 1024, 738, 1008},
        {QRect(60, 0, 964, 768), 900, 0, 964, 768, 948},  // a taskbar at the left edge
        {QRect(0, 40, 1280, 984), 0, 600, 1280, 984, 1264},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.widthPixels);
        win::testing::SetWorkArea(c.workArea);
        Form1& f = Main();
        EXPECT_EQ(f.Left(), c.leftTwips);
        EXPECT_EQ(f.Top(), c.topTwips);
        EXPECT_EQ(f.Width(), c.widthPixels * 15);
        EXPECT_EQ(f.Height(), c.heightPixels * 15);
        EXPECT_EQ(f.width(), c.widthPixels);
        EXPECT_EQ(f.height(), c.heightPixels);
        const QRect picture = f.Picture1.geometry();
        EXPECT_EQ(picture.width(), c.pictureWidth);
        EXPECT_EQ(picture.left(), f.JSBORDER1.width());
        EXPECT_EQ(picture.top(), 70);
        EXPECT_EQ(picture.bottom() + 1, f.JSBORDER3.geometry().top());  // down to the bottom border
        EXPECT_GT(f.JSBORDER3.height(), 0);
        EXPECT_TRUE(f.ShowsInTaskbar());
        EXPECT_TRUE(f.isVisible());
        UnloadAll();
    }
}

TEST_F(MainWindowTest, LoadHostsPanelAndMapWindowFirstThenClockAndSidePanel)
{
    EventOrder reparented(QEvent::ParentChange);
    reparented.Watch(qApp);
    Form1& f = Main();
    qApp->removeEventFilter(&reparented);
    reparented.order.removeAll(QStringLiteral("Form1"));  // its taskbar button
    EXPECT_EQ(reparented.order.join(' '), QStringLiteral("Form2 Form3 Form4 Form10"));
    const QList<QWidget*> expected = {&win::DefaultInstance<Form2>(), &win::DefaultInstance<Form3>(),
                                      &win::DefaultInstance<Form4>(), &win::DefaultInstance<Form10>()};
    for (QWidget* w : expected)
        EXPECT_TRUE(HostedInMain(*w)) << w->metaObject()->className();
    EXPECT_FALSE(win::IsLoaded<Form9>());  // the ticker is off
    EXPECT_EQ(f.ShockwaveFlash1.Movie(), ProgramCopy() + QStringLiteral("\\menu.swf"));
    EXPECT_TRUE(f.ShockwaveFlash1.LoadError().isEmpty()) << f.ShockwaveFlash1.LoadError().toStdString();
}

TEST_F(MainWindowTest, TickerShowsWithTheMainWindowWhenSwitchedOn)
{
    OPTIONS::OptBStr = true;
    Main();
    ASSERT_TRUE(win::IsLoaded<Form9>());
    EXPECT_TRUE(win::DefaultInstance<Form9>().isVisible());
}

// A word of the menu shows its window again, hosted in Picture1, after the user closed it.
TEST_F(MainWindowTest, MenuWordsShowAndHostTheirWindows)
{
    struct Case {
        const char* word;
        std::function<bool()> loaded;
        std::function<void()> unload;
        std::function<win::Form&()> window;
    };
    const Case cases[] = {
        {"keykart", win::IsLoaded<Form3>, [] { win::Unload<Form3>(); }, [] () -> win::Form& { return win::DefaultInstance<Form3>(); }},
        {"keyproperties", win::IsLoaded<Form2>, [] { win::Unload<Form2>(); }, [] () -> win::Form& { return win::DefaultInstance<Form2>(); }},
        {"keyclok", win::IsLoaded<Form4>, [] { win::Unload<Form4>(); }, [] () -> win::Form& { return win::DefaultInstance<Form4>(); }},
        {"keypoisk", win::IsLoaded<Form5>, [] { win::Unload<Form5>(); }, [] () -> win::Form& { return win::DefaultInstance<Form5>(); }},
        {"keyinfoplug", win::IsLoaded<Form10>, [] { win::Unload<Form10>(); }, [] () -> win::Form& { return win::DefaultInstance<Form10>(); }},
    };
    Main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        c.unload();
        win::testing::FlushUnloaded();
        ASSERT_FALSE(c.loaded());
        Menu(QString::fromLatin1(c.word));
        ASSERT_TRUE(c.loaded());
        EXPECT_TRUE(HostedInMain(c.window()));
        // Hidden by the user and asked for again: the same window comes back.
        win::Form* before = &c.window();
        c.window().Hide();
        Menu(QString::fromLatin1(c.word));
        EXPECT_EQ(&c.window(), before);
        EXPECT_TRUE(HostedInMain(c.window()));
    }
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(MainWindowTest, SettingsAndAboutShowAsWindowsOwnedByTheMainWindow)
{
    Form1& f = Main();
    Menu("keynastr");
    Menu("keyoprog");
    for (win::Form* w : {static_cast<win::Form*>(&win::DefaultInstance<Form8>()),
                         static_cast<win::Form*>(&win::DefaultInstance<Form7>())}) {
        EXPECT_TRUE(w->isWindow()) << w->metaObject()->className();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->parentWidget(), &f);
    }
}

TEST_F(MainWindowTest, KeyopenShowsTheMapChooserAsATopLevelWindow)
{
    testsupport::CurrentDirectory here(ProgramCopy());  // the world-map files
    Main();
    Menu("keyopen");
    ASSERT_TRUE(win::IsLoaded<Form6>());
    Form6& chooser = win::DefaultInstance<Form6>();
    EXPECT_TRUE(chooser.isWindow());
    EXPECT_TRUE(chooser.isVisible());
    // A window of its own, owned by the main window so that it stays above it.
    EXPECT_EQ(chooser.parentWidget(), &Main());
}

TEST_F(MainWindowTest, WordsAreComparedExactlyAndUnknownOnesDoNothing)
{
    Модуль1::MasGor = {GorodRec{true, QStringLiteral("Москва"), 55.75f, 37.62f, 3, QString(), 1, QString()}};
    Form1& f = Main();
    const QStringList before = LoadedWindows();
    const QString words[] = {"KEYSAVE", "Keysave", "keysave ", "KEYPOISK", "KeyHelp", "updata", "site", "keyfoo", ""};
    for (const QString& w : words) {
        SCOPED_TRACE(w.toStdString());
        Menu(w);
        EXPECT_FALSE(QFile::exists(Модуль1::KartaHead.KListGor));
        EXPECT_EQ(LoadedWindows(), before);
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_TRUE(ended.empty());
}

TEST_F(MainWindowTest, KeysaveWritesEveryPlaceInMemoryAsAPlacesListLine)
{
    Модуль1::MasGor = {
        GorodRec{true, QStringLiteral("Москва"), 55.75f, 37.62f, 3, QString(), 1, QString()},
        GorodRec{false, QStringLiteral("Лима"), -12.05f, -77.05f, -5, QStringLiteral("7"), 2, QStringLiteral("Перу")},
    };
    Main();
    Menu("keysave");
    QFile file(Модуль1::KartaHead.KListGor);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(vb::DecodeCp1251(file.readAll()),
              QStringLiteral("1##Москва##55.75##37.62##3####1##\r\n"
                             "1##Лима##-12.05##-77.05##-5##7##2##Перу\r\n"));
}

TEST_F(MainWindowTest, KeysaveIntoAMissingFolderShowsTheRunTimeErrorAndKeepsThePlaces)
{
    Модуль1::MasGor = {GorodRec{true, QStringLiteral("Москва"), 55.75f, 37.62f, 3, QString(), 1, QString()}};
    Модуль1::KartaHead.KListGor = work.filePath("нет/Города.txt");
    Main();
    Модуль1::UnsavedPlaces = true;
    Menu("keysave");
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(Main().isVisible());
    ASSERT_EQ(Модуль1::MasGor.size(), 1u);
    EXPECT_EQ(Модуль1::MasGor[0].GorName, QStringLiteral("Москва"));
    EXPECT_TRUE(Модуль1::UnsavedPlaces);
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.startsWith("Ошибка выполнения '76'"))
        << win::testing::MessageLog()[0].prompt.toStdString();
}

// "Комп. карту" with the Atlantic open: the code changed in the map window goes to the Atlantic's
// own Data.txt, and the world map's file stays byte for byte as it was.
TEST_F(MainWindowTest, ComputerMapButtonWritesTheOpenMapsRegionsToItsOwnFile)
{
    QTemporaryDir own;
    testsupport::CopyDeliveredTree(own.path());
    vb::SetProgramFolder(own.path());
    testsupport::CurrentDirectory here(own.path());
    const auto bytes = [&](const QString& relative) {
        QFile f(own.filePath(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString world = QStringLiteral("Karta/КартаМира/Data.txt");
    const QString atlantic = QStringLiteral("Karta/Атлантика/Data.txt");
    const QByteArray worldBefore = bytes(world);
    ASSERT_FALSE(worldBefore.isEmpty());

    OpenWithTheChooser(QStringLiteral("Атлантика"));
    ASSERT_TRUE(win::IsLoaded<Form1>());

    // A right click on the first region's first point that no later region covers.
    const auto& regions = Модуль1::MasRegion;
    size_t changed = 0;
    QPoint at;
    for (size_t i = 1; i < regions.size() && changed == 0; ++i) {
        if (regions[i].RegHandle == 0)
            continue;
        for (int y = 0; y < 485 && changed == 0; y += 3)
            for (int x = 0; x < 654 && changed == 0; x += 3) {
                bool last = gdi::PtInRegion(regions[i].RegHandle, x, y) != 0;
                for (size_t j = i + 1; last && j < regions.size(); ++j)
                    last = gdi::PtInRegion(regions[j].RegHandle, x, y) == 0;
                if (last) {
                    changed = i;
                    at = QPoint(x, y);
                }
            }
    }
    ASSERT_NE(changed, 0u);
    win::testing::QueueAnswer("Тестовый остров");
    win::DefaultInstance<Form3>().Picture1_MouseUp(2, 0, float(at.x()), float(at.y()));
    ASSERT_EQ(regions[changed].RegKod, QStringLiteral("Тестовый остров"));

    Main().Command1.click();
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(bytes(world), worldBefore);
    EXPECT_TRUE(vb::DecodeCp1251(bytes(atlantic)).contains(QStringLiteral("NEW=Тестовый остров\r\n")));
    const std::vector<Модуль1::RegionRec> before = regions;
    Модуль1::LoadRegions(own.filePath(atlantic));
    ASSERT_EQ(regions.size(), before.size());
    for (size_t i = 1; i < regions.size(); ++i)
        EXPECT_EQ(regions[i].RegKod, before[i].RegKod) << i;
}

TEST_F(MainWindowTest, ComputerMapButtonWhenTheOpenMapsFolderIsGoneShowsTheRunTimeError)
{
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("Karta/Остров")));
    QFile data(work.filePath(QStringLiteral("Karta/Остров/Data.txt")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("NEW=A\r\n0#0\r\n12#0\r\n0#12\r\nEND\r\n");
    data.close();
    Модуль1::LoadRegions(data.fileName());
    ASSERT_TRUE(QDir(work.filePath(QStringLiteral("Karta/Остров"))).removeRecursively());
    Form1& f = Main();
    vb::SetProgramFolder(work.path());  // the message names the file under the program folder
    f.Command1.click();
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(win::testing::MessageLog().isEmpty());
    EXPECT_EQ(win::testing::MessageLog()[0].prompt,
              QString("Ошибка выполнения '76':\n\n") + vb::StandardDescription(76) + "\nKarta/Остров/Data.txt");
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("Karta/Остров"))));
}

TEST_F(MainWindowTest, WebCamButtonHostsTheViewerAgainAfterItWasClosed)
{
    Form1& f = Main();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        f.Command2.click();
        ASSERT_TRUE(win::IsLoaded<Form12>());
        EXPECT_TRUE(HostedInMain(win::DefaultInstance<Form12>()));
        EXPECT_EQ(win::DefaultInstance<Form12>().windowTitle(), QStringLiteral("WEB-камеры"));
        win::DefaultInstance<Form12>().JSCAPTION1.CloseWindow();
        win::testing::FlushUnloaded();
        EXPECT_FALSE(win::IsLoaded<Form12>());
    }
    EXPECT_TRUE(ended.empty());
}

TEST_F(MainWindowTest, TheViewerOpensRightOfTheMapWindowAndNeverOverTheControlPanel)
{
    Form1& f = Main();
    f.Command2.click();
    const QRect viewer = win::DefaultInstance<Form12>().geometry();
    const QRect map = win::DefaultInstance<Form3>().geometry();
    const QRect panel = win::DefaultInstance<Form2>().geometry();
    EXPECT_FALSE(viewer.intersects(panel));
    EXPECT_LE(viewer.right(), f.Picture1.width() - 1);
    if (map.right() + 1 + viewer.width() <= f.Picture1.width())
        EXPECT_GT(viewer.left(), map.right());
    EXPECT_EQ(viewer.top(), map.top());
}

TEST_F(MainWindowTest, ClosingUnloadsEveryWindowReleasesTheRegionsAndEndsTheProgram)
{
    const gdi::HRGN region = gdi::CreateRectRgn(0, 0, 10, 10);
    Модуль1::MasRegion.resize(1);
    Модуль1::MasRegion.push_back({QStringLiteral("Остров"), {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, region});
    testsupport::CurrentDirectory here(ProgramCopy());
    OPTIONS::OptBStr = true;
    Form1& f = Main();
    f.Command2.click();
    Menu("keypoisk");
    Menu("keynastr");
    Menu("keyopen");  // its first load shows and unloads the splash
    Menu("keyoprog");
    win::DefaultInstance<Form11>().Show();
    ASSERT_EQ(LoadedWindows().size(), 12);
    EventOrder hidden(QEvent::Hide);
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<win::Form*>(w) && w->isVisible())
            hidden.Watch(w);

    f.JSCAPTION1.CloseWindow();
    // Each window got its own unload, in the order of the list, the main window last.
    EXPECT_EQ(hidden.order.join(' '), QStringLiteral("Form2 Form3 Form4 Form5 Form6 Form7 Form8 Form9 Form10 Form11 Form12 Form1"));
    EXPECT_TRUE(LoadedWindows().isEmpty()) << LoadedWindows().join(' ').toStdString();
    EXPECT_EQ(Модуль1::MasRegion[1].RegHandle, 0);
    gdi::RECT box{};
    EXPECT_EQ(gdi::GetRgnBox(region, &box), gdi::RGN_ERROR);  // deleted
    EXPECT_EQ(ended, std::vector<int>{0});
    win::testing::FlushUnloaded();
}

TEST_F(MainWindowTest, HelpWithoutItsFileShowsTheViewersMessage)
{
    QFile::rename(ProgramCopy() + "/HELP.chm", ProgramCopy() + "/HELP.chm.away");
    Main();
    Menu("keyhelp");
    QFile::rename(ProgramCopy() + "/HELP.chm.away", ProgramCopy() + "/HELP.chm");
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains(ProgramCopy() + QStringLiteral("\\HELP.chm")));
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(MainWindowTest, HelpOpensTheDeliveredManualBesideTheMainWindow)
{
    Form1& f = Main();
    Menu("keyhelp");
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    QListWidget* contents = f.findChild<QListWidget*>(QStringLiteral("contents"));
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->window()->isVisible());
    EXPECT_EQ(contents->window()->parentWidget(), &f);
    // One page for every window of the program and the map editor.
    EXPECT_EQ(contents->count(), 11);
    EXPECT_EQ(contents->currentRow(), 0);
}

// The chooser's double click opens the map for real: the main window over the work area, the
// control panel and the map window hosted in it, the world map painted.
TEST_F(MainWindowTest, DoubleClickInTheChooserOpensAndPaintsTheMap)
{
    testsupport::CurrentDirectory here(ProgramCopy());
    Form6& chooser = OpenWithTheChooser(QStringLiteral("КартаМира"));

    ASSERT_TRUE(win::IsLoaded<Form1>());
    Form1& f = Main();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(f.geometry(), QRect(0, 0, 1024, 738));
    Form3& map = win::DefaultInstance<Form3>();
    EXPECT_TRUE(HostedInMain(win::DefaultInstance<Form2>()));
    EXPECT_TRUE(HostedInMain(map));
    EXPECT_FALSE(Модуль1::MasGor.empty());

    // Most of a box around 10° E, 23° N is Sahara, none of one around 30° W, 30° S is land.
    const QImage& image = map.Picture1.Canvas().Image();
    auto landIn = [&](double lon, double lat) {
        const int x0 = int(image.width() * (0.5 + lon / 360)), y0 = int(image.height() * (0.5 - lat / 180));
        int land = 0;
        for (int y = y0 - 10; y < y0 + 10; ++y)
            for (int x = x0 - 10; x < x0 + 10; ++x)
                land += testsupport::PixelAt(image, x, y) == gdi::RGB(0, 192, 0);
        return land;
    };
    EXPECT_GT(landIn(10, 23), 300);
    EXPECT_EQ(landIn(-30, -30), 0);
    EXPECT_TRUE(ended.empty());
}

TEST_F(MainWindowTest, TheSidePanelsLoadFillsTheWeatherTableBehindTheInformationPage)
{
    testsupport::CurrentDirectory here(ProgramCopy());
    OpenWithTheChooser(QStringLiteral("КартаМира"));
    ASSERT_TRUE(win::IsLoaded<Form10>());
    Form10& panel = win::DefaultInstance<Form10>();
    EXPECT_EQ(panel.ListView1.ListCount(), 133);
    EXPECT_EQ(panel.ListView1.ItemText(41), QStringLiteral("Москва"));
    EXPECT_EQ(panel.Label6.Caption(), Модуль1::TemperDate);
    // The weather page's controls wait for their tab; the information page shows.
    EXPECT_FALSE(panel.ListView1.Visible());
    EXPECT_FALSE(panel.Label6.Visible());
    EXPECT_FALSE(panel.Command2.Visible());
    EXPECT_TRUE(panel.PictureFon.isVisible());
    EXPECT_TRUE(ended.empty());
}

TEST_F(MainWindowTest, APressOnAPlaceOfTheOpenMapShowsItInTheSidePanelsInformationPage)
{
    testsupport::CurrentDirectory here(ProgramCopy());
    OpenWithTheChooser(QStringLiteral("КартаМира"));
    ASSERT_TRUE(win::IsLoaded<Form10>());

    // The last place: where pick areas overlap the later place wins, so nothing covers it.
    const auto& places = Модуль1::MasGor;
    auto pixel = [](const GorodRec& g) {
        return QPointF(327 + 654 * g.GorLon / 360.0, 242.5 - 485 * g.GorLat / 180.0);
    };
    ASSERT_FALSE(places.empty());
    const int last = int(places.size()) - 1;
    Form3& map = win::DefaultInstance<Form3>();
    const QPointF at = pixel(places[last]);
    map.Picture1_MouseDown(1, 0, float(at.x() + 15), float(at.y() + 10));

    flash::ShockwaveFlash& info = win::DefaultInstance<Form10>().ShockwaveFlash1;
    EXPECT_EQ(Модуль1::SelGor, last);
    EXPECT_EQ(info.TCurrentFrame(QStringLiteral("/wint")), 2);
    EXPECT_TRUE(info.GetVariable(QStringLiteral("/wint:text")).startsWith(places[last].GorName));

    map.Picture1_MouseDown(1, 0, 2, 2);
    EXPECT_EQ(info.TCurrentFrame(QStringLiteral("/wint")), 0);
    EXPECT_TRUE(ended.empty());
}

TEST_F(MainWindowTest, ASecondMapOpensAtTheZoomAndScrollPositionOfTheFirst)
{
    testsupport::CurrentDirectory here(ProgramCopy());
    Form6& chooser = OpenWithTheChooser(QStringLiteral("КартаМира"));
    Form3& map = win::DefaultInstance<Form3>();
    Модуль1::Zoom = 2;
    map.УстонПрокрутки();
    map.HScroll1.SetValue(300);
    map.HScroll1_Scroll();
    map.VScroll1.SetValue(100);
    map.VScroll1_Scroll();

    chooser.Show();
    chooser.UserControl41_DblClick(QStringLiteral("Африка"), 1, QStringLiteral("Африка"), 1, 0);
    EXPECT_EQ(Модуль1::KartaHead.KName, QStringLiteral("Африка"));
    EXPECT_EQ(&win::DefaultInstance<Form3>(), &map);
    EXPECT_EQ(Модуль1::Zoom, 2.0f);
    EXPECT_EQ(Модуль1::ScrollX, 300.0f);
    EXPECT_EQ(Модуль1::ScrollY, 100.0f);
    EXPECT_EQ(map.HScroll1.Value(), 300);
    EXPECT_TRUE(map.HScroll1.Enabled());
    EXPECT_TRUE(ended.empty());
}

}  // namespace
