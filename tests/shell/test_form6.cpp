// The start-up and the map chooser in a program folder made of small fixtures: the order of the
// start-up's steps, the screen check, the header read on a click, the map opening on a double
// click, "Выход", and the run-time errors that bad map folders and pictures end the program with.
#include "core/modul1.h"
#include "core/options.h"
#include "core/redraw.h"
#include "platform/gdi/region.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/openmap.h"
#include "tests/shell/chooser_folder.h"
#include "tests/support/mouse.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>

using testsupport::ChooserFolder;
using testsupport::MapFolder;

namespace {

class Chooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::SetTestMode(true);
        win::testing::Clear();
        win::testing::SetEndHook([this](int code) { ended = code; });
        win::testing::SetScreenPixels(QSize(1280, 1024));
        Form6::Reset();
        Модуль1::ResetData();
        Модуль1::MasOblPic = {};
        OPTIONS::Reset();
        folder.reset();
        folder = std::make_unique<ChooserFolder>();
    }
    void TearDown() override
    {
        OpenMapWindow = nullptr;
        Модуль1::AfterListGorLoaded = nullptr;
        CloseChooser();
        OPTIONS::Reset();
        Form6::Reset();
        folder.reset();
        win::testing::SetScreenPixels(std::nullopt);
        win::testing::SetEndHook(nullptr);
        win::testing::Clear();
    }

    // The chooser and the splash unloaded and the run's data dropped, as before a start-up.
    static void CloseChooser()
    {
        win::Unload<Form6>();
        win::Unload<Form7>();
        win::testing::FlushUnloaded();
        Модуль1::FreeRegions();
        Модуль1::ResetData();
        Модуль1::MasOblPic = {};
    }

    // Loads the chooser as the program's start does; false when a run-time error ended it.
    bool Start() { return win::RunGuarded([] { win::DefaultInstance<Form6>().Show(); }); }
    Form6& Chooser6() { return win::DefaultInstance<Form6>(); }
    static Form6* Loaded6() { return static_cast<Form6*>(win::FindDefault(&Form6::staticMetaObject)); }

    QStringList Messages() const
    {
        QStringList texts;
        for (const win::testing::BoxCall& c : win::testing::MessageLog())
            texts << c.prompt;
        return texts;
    }
    // Entry k's thumbnail cell on the list's canvas.
    static QPoint Cell(int k) { return QPoint(k % 2 == 0 ? 60 : 180, 10 + 136 * (k / 2) + 40); }
    void ClickEntry(int k) { testsupport::MouseClick(Loaded6()->UserControl41->Picture1, Cell(k)); }
    void DoubleClickEntry(int k) { testsupport::MouseDoubleClick(Loaded6()->UserControl41->Picture1, Cell(k)); }
    QString FolderPath(const QString& map) const
    {
        return vb::ProgramFolder() + QStringLiteral("\\Karta\\") + map + QStringLiteral("\\");
    }

    // A fresh program folder that spoil damages, with nothing of an earlier start-up left.
    void SpoilFreshFolder(const std::function<void(ChooserFolder&)>& spoil)
    {
        folder.reset();
        folder = std::make_unique<ChooserFolder>();
        spoil(*folder);
        win::testing::Clear();
        Form6::Reset();
        ended = -1;
    }

    std::unique_ptr<ChooserFolder> folder;
    int ended = -1;
};

}  // namespace

TEST_F(Chooser, StartUpBuildsTheRunsStateAndEndsWithTheChooserOnTheTaskbar)
{
    folder->AddMap({"Europe", {"Европа", "1:10 000 000"}, ChooserFolder::Header("Европа", "list.txt")});
    folder->AddMap({"asia", {"Азия", "крупная"}, ChooserFolder::Header("Азия", "list.txt")});
    Модуль1::SelGor = 5;
    ASSERT_TRUE(Start());
    Form6& form = Chooser6();

    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(ended, -1);
    EXPECT_EQ(Модуль1::SelGor, -1);
    EXPECT_EQ(OPTIONS::OptSkinFile, vb::ProgramFolder() + "\\Skins\\Blue.jss");
    for (skin::SkinControl* c : {static_cast<skin::SkinControl*>(form.JSCAPTION1), static_cast<skin::SkinControl*>(form.JSBORDER1),
                                 static_cast<skin::SkinControl*>(form.JSBORDER2), static_cast<skin::SkinControl*>(form.JSBORDER3)})
        EXPECT_EQ(c->Path(), OPTIONS::OptSkinFile);
    EXPECT_TRUE(form.ShowsInTaskbar());
    EXPECT_TRUE(form.isVisible());
    for (size_t i = 0; i < Модуль1::MasOblPic.size(); ++i)
        EXPECT_EQ(qRed(Модуль1::MasOblPic[i].Image().pixel(0, 0)), int(i));
    EXPECT_EQ(Модуль1::MasWebCam.size(), 1u);
    ASSERT_EQ(Модуль1::MasGorMira.size(), 1u);
    EXPECT_EQ(Модуль1::MasGorMira[0].MirWebCam, 0);
    EXPECT_EQ(Модуль1::MasTemper.size(), 133u);
    EXPECT_EQ(Модуль1::TemperDate, "01.01.2026");
    ASSERT_EQ(Модуль1::MasPoyas.size(), 3u);
    EXPECT_NE(Модуль1::MasPoyas[1].PoyasRgn, 0);
    // The splash went at the end.
    EXPECT_FALSE(win::IsLoaded<Form7>());
    EXPECT_TRUE(Form6::ПОВТОрОТК);

    // One entry per map folder, in name order whatever the letter case: the click names it.
    const QStringList titles = {"Азия", "Европа", "Карта мира"};
    for (int k = 0; k < 3; ++k) {
        ClickEntry(k);
        EXPECT_EQ(form.Label1->Caption(), titles[k]);
    }
    testsupport::MouseClick(form.UserControl41->Picture1, Cell(3));
    EXPECT_EQ(form.Label1->Caption(), titles[2]);
}

TEST_F(Chooser, WindowHasItsLayout)
{
    ASSERT_TRUE(Start());
    Form6& form = Chooser6();
    EXPECT_EQ(form.windowTitle(), "Tavoro Studio");
    EXPECT_EQ(form.geometry(), QRect(147, 114, 486, 381));
    EXPECT_EQ(form.UserControl41->geometry(), QRect(203, 36, 266, 258));
    EXPECT_EQ(form.Picture1->geometry(), QRect(0, 19, 482, 360));
    EXPECT_EQ(form.Command2->geometry(), QRect(282, 321, 71, 26));
    EXPECT_EQ(form.Command2->Caption(), "Выход");
    EXPECT_EQ(form.Label1->geometry(), QRect(22, 20, 131, 38));
    // The list lies in front of the background picture.
    EXPECT_EQ(form.childAt(250, 150), form.UserControl41->Picture1);
}

TEST_F(Chooser, SmallScreenIsWarnedOfOnceAndStartUpGoesOn)
{
    struct Row { QSize screen; int warnings; };
    const Row rows[] = {{{800, 600}, 1}, {{1023, 767}, 1}, {{1024, 600}, 0}, {{800, 768}, 0}, {{1024, 768}, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen.width() * 10000 + r.screen.height());
        win::testing::SetScreenPixels(r.screen);
        win::testing::Clear();
        Form6::Reset();
        ASSERT_TRUE(Start());
        const auto& log = win::testing::MessageLog();
        ASSERT_EQ(log.size(), r.warnings);
        if (r.warnings) {
            EXPECT_EQ(log[0].prompt, "Измените расширение экрана на 1024х768!");
            EXPECT_EQ(log[0].title, "Расширение Экрана");
            EXPECT_EQ(log[0].buttons, win::vbOKOnly);
        }
        EXPECT_TRUE(Form6::ПОВТОрОТК);
        win::Unload<Form6>();
        win::testing::FlushUnloaded();
    }
}

TEST_F(Chooser, ScreenIsCheckedBeforeTheSettingsAreRead)
{
    win::testing::SetScreenPixels(QSize(800, 600));
    folder->Write("main.ini", testsupport::MainIniLines(testsupport::CompleteMainIni(), {{"UPROVLENIE", "CH0", "да"}}));
    ASSERT_TRUE(Start());
    const QStringList texts = Messages();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Измените расширение экрана на 1024х768!");
    EXPECT_EQ(texts[1], vb::StandardDescription(13));
}

// A deleted main.ini is named once; the start-up goes on with the delivered settings.
TEST_F(Chooser, WithoutMainIniTheStartUpNamesItAndRunsOnTheDeliveredSettings)
{
    folder->Remove("main.ini");
    ASSERT_TRUE(Start());
    EXPECT_EQ(ended, -1);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("main.ini")) << Messages()[0].toStdString();
    EXPECT_EQ(Chooser6().JSCAPTION1->Path(), OPTIONS::OptSkinFile);
    EXPECT_TRUE(OPTIONS::OptSkinFile.endsWith("\\Skins\\blue.jss")) << OPTIONS::OptSkinFile.toStdString();
    EXPECT_EQ(Модуль1::MasPoyas.size(), 3u);
}

TEST_F(Chooser, BadInputEndsTheProgramWithItsRunTimeErrorAtItsStep)
{
    enum Step { MapList, Clouds, WorldData };
    struct Row {
        const char* name;
        std::function<void(ChooserFolder&)> spoil;
        int error;
        Step step;
        const char* path;  // the message's last line: the file the failing operation named
    };
    const Row rows[] = {
        {"a file among the map folders", [](ChooserFolder& f) { f.Write("Karta/readme.txt", {"x"}); }, 76, MapList,
         "Karta/readme.txt/info.txt"},
        {"a map folder without info.txt", [](ChooserFolder& f) { f.Remove("Karta/КартаМира/info.txt"); }, 53, MapList,
         "Karta/КартаМира/info.txt"},
        {"an info.txt of one line", [](ChooserFolder& f) { f.Write("Karta/КартаМира/info.txt", {"Карта"}); }, 62,
         MapList, "Karta/КартаМира/info.txt"},
        {"an empty info.txt", [](ChooserFolder& f) { f.WriteBytes("Karta/КартаМира/info.txt", ""); }, 62, MapList,
         "Karta/КартаМира/info.txt"},
        {"no smal.gif", [](ChooserFolder& f) { f.Remove("Karta/КартаМира/smal.gif"); }, 53, MapList,
         "Karta/КартаМира/smal.gif"},
        {"a smal.gif that holds no picture", [](ChooserFolder& f) { f.WriteBytes("Karta/КартаМира/smal.gif", "GIF89a"); },
         481, MapList, "Karta/КартаМира/smal.gif"},
        {"a missing cloud picture", [](ChooserFolder& f) { f.Remove("Oblaka/20.bmp"); }, 53, Clouds, "Oblaka/20.bmp"},
        {"a broken cloud picture", [](ChooserFolder& f) { f.WriteBytes("Oblaka/7.bmp", "BM"); }, 481, Clouds,
         "Oblaka/7.bmp"},
        {"a web camera short of the pairs it asks for",
         [](ChooserFolder& f) { f.Write("Karta/КартаМира/WEBCAMERS.txt", {"Москва#1#http://127.0.0.1/cam.jpg#0", "Тула#1#u#2"}); },
         9, WorldData, "Karta/КартаМира/WEBCAMERS.txt, строка 2"},
        {"a time-zone point that is no number", [](ChooserFolder& f) { f.Write("datchp.txt", {"NEW=3", "0#0", "10#x"}); },
         13, WorldData, "datchp.txt, строка 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SpoilFreshFolder(r.spoil);
        EXPECT_FALSE(Start());
        // The error's own text, then the file on a line of its own.
        EXPECT_EQ(Messages(), QStringList(vb::RunTimeErrorText(vb::Error(r.error)) + "\n" + QString::fromUtf8(r.path)));
        EXPECT_EQ(win::testing::MessageLog().value(0).buttons, win::vbOKOnly | win::vbCritical);
        EXPECT_EQ(ended, 1);
        // What the steps before the failing one did, and nothing after it.
        Form6* form = Loaded6();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(win::IsLoaded<Form7>());
        EXPECT_FALSE(Form6::ПОВТОрОТК);
        EXPECT_EQ(form->JSCAPTION1->Path().isEmpty(), r.step == MapList);
        EXPECT_EQ(form->ShowsInTaskbar(), r.step != MapList);
        EXPECT_EQ(Модуль1::MasOblPic[0].IsEmpty(), r.step == MapList);
        EXPECT_EQ(Модуль1::MasWebCam.empty(), r.step != WorldData);
        CloseChooser();
    }
}

// The weather base is a download cache: one that cannot be read is named, the weather table is
// empty and the start-up goes on; the next download writes a good one (the side panel's tests).
TEST_F(Chooser, AWeatherBaseThatCannotBeReadIsNamedAndTheStartUpGoesOn)
{
    struct Row { const char* name; std::function<void(ChooserFolder&)> spoil; int error; const char* where; };
    const Row rows[] = {
        {"no weather base", [](ChooserFolder& f) { f.Remove("temper.vtem"); }, 53, "temper.vtem"},
        {"a base cut short", [](ChooserFolder& f) { f.Write("temper.vtem", {"Город/1/2", "Город/3/4"}); }, 62, "temper.vtem"},
        {"a temperature beyond any number", [](ChooserFolder& f) { f.Write("temper.vtem", {"Город/1e400/2"}); }, 6,
         "temper.vtem, строка 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SpoilFreshFolder(r.spoil);
        Модуль1::MasTemper.assign(133, Модуль1::TemperRec{QStringLiteral("старый"), 1, 1});
        ASSERT_TRUE(Start());
        EXPECT_EQ(ended, -1);
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages()[0].contains(vb::RunTimeErrorText(vb::Error(r.error)) + "\n" + QString::fromUtf8(r.where)))
            << Messages()[0].toStdString();
        EXPECT_TRUE(Модуль1::MasTemper.empty());
        EXPECT_TRUE(Модуль1::TemperDate.isEmpty());
        // The steps after it ran: the time zones are there, the splash is gone.
        EXPECT_EQ(Модуль1::MasPoyas.size(), 3u);
        EXPECT_TRUE(Form6::ПОВТОрОТК);
        EXPECT_FALSE(win::IsLoaded<Form7>());
        CloseChooser();
    }
}

TEST_F(Chooser, SplashShowsDuringTheFirstStartUpOnly)
{
    // Stopped in the map list: the splash is up, centred on the screen.
    folder->Remove("Karta/КартаМира/info.txt");
    EXPECT_FALSE(Start());
    ASSERT_TRUE(win::IsLoaded<Form7>());
    Form7& splash = win::DefaultInstance<Form7>();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.geometry(), QRect(qRound((1280 - 493) / 2.0), qRound((1024 - 327) / 2.0), 493, 327));
    EXPECT_EQ(splash.picMain->geometry(), QRect(0, 0, 493, 327));
    win::Unload<Form6>();
    win::testing::FlushUnloaded();

    // A later start-up leaves the about picture that is open alone.
    folder.reset();
    folder = std::make_unique<ChooserFolder>();
    Form6::ПОВТОрОТК = true;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(win::IsLoaded<Form7>());
    // A click on the picture closes it.
    testsupport::MouseClick(win::DefaultInstance<Form7>().picMain, QPoint(100, 100));
    EXPECT_FALSE(win::IsLoaded<Form7>());
}

TEST_F(Chooser, EmptyOrMissingKartaGivesAnEmptyListAndExitEndsTheProgram)
{
    // The world files come from the current directory, the map list from the program folder.
    QTemporaryDir current;
    ChooserFolder::WriteWorldData(current.path());
    const testsupport::CurrentDirectory inCurrent(current.path());
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        QDir(folder->FilePath("Karta")).removeRecursively();
        if (!missing)
            QDir().mkpath(folder->FilePath("Karta"));
        Form6::Reset();
        ended = -1;
        ASSERT_TRUE(Start());
        Form6& form = Chooser6();
        EXPECT_FALSE(form.UserControl41->Picture1->Enabled());
        EXPECT_FALSE(form.UserControl41->VScroll1->Enabled());
        ASSERT_EQ(Модуль1::MasPoyas.size(), 3u);
        const gdi::HRGN zone = Модуль1::MasPoyas[1].PoyasRgn;
        EXPECT_NE(gdi::PtInRegion(zone, 5, 5), 0);
        form.Command2->click();
        EXPECT_FALSE(win::IsLoaded<Form6>());
        EXPECT_EQ(ended, 0);
        // And the regions were released after it.
        EXPECT_EQ(Модуль1::MasPoyas[1].PoyasRgn, 0);
        EXPECT_EQ(gdi::PtInRegion(zone, 5, 5), 0);
        win::testing::FlushUnloaded();
    }
}

TEST_F(Chooser, ClickReadsTheHeaderOfItsFolder)
{
    struct Row { const char* name; QStringList header; QString image; QString list; };
    const Row rows[] = {
        {"seven lines", ChooserFolder::Header("Африка", "places.txt"), "map.jpg", "places.txt"},
        {"an eighth line is ignored", ChooserFolder::Header("Африка", "places.txt") << "лишняя строка", "map.jpg", "places.txt"},
        {"an absolute name is prefixed too", {"Африка", "-20", "40", "55", "-40", "/srv/map.jpg", "/srv/list.txt"},
         "/srv/map.jpg", "/srv/list.txt"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        folder.reset();
        folder = std::make_unique<ChooserFolder>();
        folder->AddMap({"Africa", {"Африка", ""}, r.header});
        Form6::Reset();
        ASSERT_TRUE(Start());
        ClickEntry(0);
        const Модуль1::KartaHeadRec& h = Модуль1::KartaHead;
        EXPECT_EQ(h.KName, "Африка");
        EXPECT_EQ(h.KX1, r.header[1]);
        EXPECT_EQ(h.KY1, r.header[2]);
        EXPECT_EQ(h.KX2, r.header[3]);
        EXPECT_EQ(h.KY2, r.header[4]);
        EXPECT_EQ(h.KImage, FolderPath("Africa") + r.image);
        EXPECT_EQ(h.KListGor, FolderPath("Africa") + r.list);
        EXPECT_EQ(Chooser6().Label1->Caption(), "Африка");
        // A click opens nothing.
        EXPECT_TRUE(Chooser6().isVisible());
        EXPECT_EQ(Модуль1::MasRegion.size(), 0u);
        win::Unload<Form6>();
        win::testing::FlushUnloaded();
    }
}

TEST_F(Chooser, BadHeaderOnAClickOrDoubleClickShowsItsErrorAndOpensNothing)
{
    struct Row { const char* name; std::optional<QStringList> header; int error; };
    const Row rows[] = {
        {"no header", std::nullopt, 53},
        {"six lines", QStringList{"Африка", "-20", "40", "55", "-40", "map.jpg"}, 62},
    };
    for (bool dbl : {false, true})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (dbl ? " double" : " single"));
            folder.reset();
            folder = std::make_unique<ChooserFolder>();
            folder->AddMap({"Africa", {"Африка", ""}, ChooserFolder::Header("Африка", "list.txt")});
            if (r.header)
                folder->Write(QStringLiteral("Karta/Africa/Карта.velm"), *r.header);
            else
                folder->Remove(QStringLiteral("Karta/Africa/Карта.velm"));
            Form6::Reset();
            win::testing::Clear();
            ASSERT_TRUE(Start());
            ASSERT_TRUE(Messages().isEmpty());
            ended = -1;
            int shows = 0;
            OpenMapWindow = [&](MapWindowStep) { ++shows; };
            // A double click's first press reads the header already; the handler reads it again.
            if (dbl)
                win::RunGuarded([this] { Chooser6().UserControl41_DblClick("Африка", 0, "Africa", 1, 0); });
            else
                ClickEntry(0);
            EXPECT_EQ(Messages(), QStringList(vb::RunTimeErrorText(vb::Error(r.error))
                                              + QStringLiteral("\nKarta/Africa/Карта.velm")));
            EXPECT_EQ(ended, -1);
            EXPECT_EQ(shows, 0);
            EXPECT_TRUE(Chooser6().isVisible());
            EXPECT_TRUE(Модуль1::MasRegion.empty());
            win::Unload<Form6>();
            win::testing::FlushUnloaded();
        }
}

TEST_F(Chooser, DoubleClickOpensTheMapInOrder)
{
    folder->AddMap({"Africa", {"Африка", ""}, ChooserFolder::Header("Африка", "list.txt")});
    ASSERT_TRUE(Start());
    Form6& form = Chooser6();
    QStringList trace;
    OpenMapWindow = [&](MapWindowStep step) {
        trace << QStringLiteral("%1 title=%2 chooser=%3 regions=%4 places=%5")
                     .arg(step == MapWindowStep::Show ? "show" : "repaint", Модуль1::KartaHead.KName)
                     .arg(form.isVisible() ? 1 : 0)
                     .arg(Модуль1::MasRegion.size())
                     .arg(Модуль1::MasGor.size());
    };
    Модуль1::AfterListGorLoaded = [&] { trace << QStringLiteral("places %1").arg(Модуль1::MasGor[0].GorName); };
    DoubleClickEntry(0);
    EXPECT_EQ(trace, (QStringList{"show title=Африка chooser=1 regions=0 places=0", "places Город",
                                  "repaint title=Африка chooser=0 regions=3 places=1"}));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(win::IsLoaded<Form6>());
    EXPECT_NE(gdi::PtInRegion(Модуль1::MasRegion[1].RegHandle, 40, 20), 0);
    EXPECT_EQ(Модуль1::KartaHead.KListGor, FolderPath("Africa") + "list.txt");
    EXPECT_EQ(ended, -1);
}

TEST_F(Chooser, DoubleClickReadsTheHeaderAgainAndLeavesTheTitleAlone)
{
    folder->AddMap({"Africa", {"Африка", ""}, ChooserFolder::Header("Африка", "list.txt")});
    ASSERT_TRUE(Start());
    ClickEntry(0);
    EXPECT_EQ(Модуль1::KartaHead.KName, "Африка");
    folder->Write(QStringLiteral("Karta/Africa/Карта.velm"), ChooserFolder::Header("Африка!", "list.txt"));
    Chooser6().UserControl41_DblClick("Африка", 0, "Africa", 1, 0);
    EXPECT_EQ(Модуль1::KartaHead.KName, "Африка!");
    EXPECT_EQ(Chooser6().Label1->Caption(), "Африка");
    EXPECT_EQ(Модуль1::MasGor.size(), 1u);
    EXPECT_FALSE(Chooser6().isVisible());
}

TEST_F(Chooser, WithAMapOpenTheChooserKeepsItsHeaderAndRegions)
{
    folder->AddMap({"Africa", {"Африка", ""}, ChooserFolder::Header("Африка", "list.txt")});
    ASSERT_TRUE(Start());
    DoubleClickEntry(0);  // Africa
    const Модуль1::KartaHeadRec open = Модуль1::KartaHead;
    const gdi::HRGN region = Модуль1::MasRegion[1].RegHandle;

    // keyopen shows the chooser again: a click names the map, the open one keeps its header.
    Chooser6().Show();
    ClickEntry(1);
    EXPECT_EQ(Chooser6().Label1->Caption(), "Карта мира");
    EXPECT_EQ(Модуль1::KartaHead.KName, open.KName);
    EXPECT_EQ(Модуль1::KartaHead.KListGor, open.KListGor);

    // "Выход" only hides it: the run goes on and the map's regions stay.
    Chooser6().Command2->click();
    EXPECT_TRUE(win::IsLoaded<Form6>());
    EXPECT_FALSE(Chooser6().isVisible());
    EXPECT_EQ(ended, -1);
    EXPECT_EQ(Модуль1::MasRegion[1].RegHandle, region);
    EXPECT_NE(gdi::PtInRegion(region, 40, 20), 0);

    // A double click opens the other map.
    Chooser6().Show();
    DoubleClickEntry(1);
    EXPECT_EQ(Модуль1::KartaHead.KName, "Карта мира");
    EXPECT_EQ(Модуль1::KartaHead.KListGor, FolderPath("КартаМира") + "list.txt");
    EXPECT_EQ(Модуль1::MasGor[0].GorName, "Москва");
}
