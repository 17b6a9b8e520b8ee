// The settings window: its tree and pages, the skins, the internal plug-ins' switches and pages,
// the ticker page, the map font and colours, the language, and what each writes to main.ini.
#include "core/options.h"
#include "core/plugin_errors.h"
#include "core/redraw.h"
#include "platform/com/object.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/dc.h"
#include "platform/vb/error.h"
#include "platform/win/fontcolor.h"
#include "settings/form8.h"
#include "settings/form9.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "core/form2.h"
#include "core/form3.h"
#include "tests/support/current_dir.h"
#include "tests/support/delivered.h"
#include "tests/support/program_folder.h"
#include "tests/support/program_state.h"
#include "tests/support/qtprint.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QStringList kMainIni = {"[MAIN]", "SKIN=Skins\\blue.jss", "LNG=Русский.lng", "BStr=0", "SpeedBStr=40",
                              "Script=Стандарт.vscr", "[UPROVLENIE]", "CH0=0", "CH1=1", "CH2=1", "CH3=0", "CH4=0",
                              "CH5=0", "CH6=0", "CH7=1", "CH8=0", "[WORLD]", "Size=8", "Name=Arial", "Bold=False",
                              "Italic=False", "Strikethru=False", "Underline=False", "W_T_COLOR=0",
                              "W_B_COLOR=16777215", "W_S_COLOR=8421504", "[Plugins]"};

// An internal plug-in: a page window for the settings window, a pixel on the map when called.
class FakePage : public com::AutomationObject {
public:
    explicit FakePage(bool withOptions = true, int killError = 0)
    {
        Member("Plugin", 11, [this](QVariantList& args) -> com::Variant {
            ++paints;
            gdi::SetPixel(args[0].toInt(), 1, 1, gdi::RGB(1, 2, 3));
            return {};
        });
        Member("AddWIND", 0, [this](QVariantList&) -> com::Variant {
            page = new QWidget;
            return win::HandleOf(page);
        });
        if (withOptions)
            Member("Options", 0, [this](QVariantList&) -> com::Variant {
                ++options;
                if (page)
                    page->show();
                return {};
            });
        Member("KillWind", 0, [this, killError](QVariantList&) -> com::Variant {
            ++kills;
            delete page;
            if (killError)
                vb::Raise(killError);
            return {};
        });
    }
    // Hosted pages are deleted with the window that holds them.
    QPointer<QWidget> page;
    int paints = 0, options = 0, kills = 0;
};

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest()
    {
        folder.WriteLines("main.ini", kMainIni);
        folder.WriteLines("Стандарт.vscr", {"Print Привет", "TimeNow"});
        folder.WriteLines("Погода.vscr", {"Temper 1"});
        for (const char* lng : {"Русский.lng", "Белорусский.lng", "Украинский.lng"})
            folder.WriteLines(QString::fromUtf8(lng), {"[LANGUAGE]"});
        for (const char* file : {"Skins/blue.jss", "Skins/olive.jss"})
            testsupport::CopyDelivered(QString::fromUtf8(file), folder.Path());
        OPTIONS::OptBStr = false;
        OPTIONS::OptScript = QStringLiteral("Стандарт.vscr");
        OPTIONS::OptSpeedBStr = QStringLiteral("40");
    }
    ~SettingsTest() override
    {
        for (auto unload : {win::Unload<Form8>, win::Unload<Form9>, win::Unload<Form1>, win::Unload<Form2>,
                            win::Unload<Form3>, win::Unload<Form4>, win::Unload<Form5>, win::Unload<Form6>,
                            win::Unload<Form10>})
            unload();
        win::testing::FlushUnloaded();
        win::testing::ClearFileDialogs();
        win::testing::ClearFontColorDialogs();
        OPTIONS::Reset();
    }

    Form8& Settings() { return win::DefaultInstance<Form8>(); }
    QString Ini(const QString& section, const QString& key)
    {
        return OPTIONS::UpToNul(OPTIONS::GetINI(section, key, OPTIONS::MainIni()));
    }
    std::shared_ptr<FakePage> AddPlugin(const QString& name, int tip, int on, bool withOptions = true, int killError = 0)
    {
        auto plugin = std::make_shared<FakePage>(withOptions, killError);
        const auto k = vb::Integer(OPTIONS::MasPlugin.size());
        OPTIONS::MasPlugin.push_back({k, name, vb::Integer(tip), vb::Integer(on)});
        OPTIONS::MasPluginObj.push_back(plugin);
        OPTIONS::PluginCount = vb::Integer(k + 1);
        return plugin;
    }
    void Pick(win::ListBox& list, const QString& item)
    {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == item)
                list.SetListIndex(i);
    }
    QStringList Items(const win::ListBox& list)
    {
        QStringList items;
        for (int i = 0; i < list.ListCount(); ++i)
            items << list.List(i);
        return items;
    }

    testsupport::TempProgramFolder folder;
    std::vector<int> ended;
    testsupport::ProgramState state{folder.Path(), [this](int code) { ended.push_back(code); }};
};

TEST_F(SettingsTest, LoadBuildsTheNineNodesAndOpensOnTheSkinsPageCentredOnTheWorkArea)
{
    Form8& f = Settings();
    const char* const texts[] = {"Настройки", "Графика",    "Время",          "Интернет", "Файлы/Папки",
                                 "Шкуры",     "Обновление", "Бегущая Строка", "Plug-Ins"};
    ASSERT_EQ(f.TreeView1.NodeCount(), 9);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(f.TreeView1.NodeText(i), QString::fromUtf8(texts[i - 1]));
    EXPECT_EQ(f.TreeView1.SelectedNode(), 6);
    EXPECT_EQ(f.ShownPage(), &f.FrameSkins);
    EXPECT_EQ(f.ShownPlugin(), -1);
    // The work area is 1024 x 738 from the top left: the window stands in its middle.
    EXPECT_EQ(f.x(), (1024 - f.width()) / 2);
    EXPECT_EQ(f.y(), (738 - f.height()) / 2);

    EXPECT_EQ(Items(f.List1), QStringList({"<Без Шкуры>", "blue.jss", "olive.jss"}));
    EXPECT_EQ(f.Combo3.Text(), QStringLiteral("Стандарт.vscr"));
    EXPECT_EQ(f.Combo3.ListCount(), 2);
    EXPECT_EQ(f.Text3.Text(), QStringLiteral("Print Привет\r\nTimeNow\r\n"));
    EXPECT_EQ(f.Combo1.Text(), QStringLiteral("Русский.lng"));
    EXPECT_EQ(f.Combo1.List(0), QStringLiteral("Белорусский.lng"));
    EXPECT_EQ(f.Combo1.List(2), QStringLiteral("Украинский.lng"));
    EXPECT_EQ(f.Slider2.Value(), 0);
    EXPECT_EQ(f.Check1.Value(), win::vbUnchecked);
    EXPECT_EQ(f.List3.ListCount(), 6);
}

TEST_F(SettingsTest, EachNodeShowsItsOwnPageAlone)
{
    Form8& f = Settings();
    const win::Frame* pages[] = {&f.FrameVelmira, &f.FrameGrafika, &f.FrameTime,   &f.FrameInternet, &f.FrameFiles,
                                 &f.FrameSkins,   &f.FrameUpdate,  &f.FrameTicker, &f.FramePlugins};
    for (int i = 1; i <= 9; ++i) {
        f.TreeView1.ClickNode(i);
        EXPECT_EQ(f.ShownPage(), pages[i - 1]) << i;
    }
}

TEST_F(SettingsTest, WithoutAnInternalPluginThePluginsPageIsEmptyAndSettingsDoesNothing)
{
    AddPlugin("Луна", 1, 1);
    Form8& f = Settings();
    EXPECT_EQ(f.List2.ListCount(), 0);
    EXPECT_EQ(f.TreeView1.NodeCount(), 9);
    f.Command3_Click();
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(SettingsTest, TheInternalPluginAmongThreeGetsItsItemAndItsNode)
{
    AddPlugin("Луна", 1, 1);
    AddPlugin("Животные", 0, 1);
    AddPlugin("Звёзды", 1, 0);
    Form8& f = Settings();
    EXPECT_EQ(Items(f.List2), QStringList({"Животные"}));
    EXPECT_TRUE(f.List2.Selected(0));
    ASSERT_EQ(f.TreeView1.NodeCount(), 10);
    EXPECT_EQ(f.TreeView1.NodeText(10), QStringLiteral("Животные"));
    EXPECT_TRUE(f.TreeView1.Expanded(9));
}

TEST_F(SettingsTest, ClearingAndTickingAPluginWritesItsSwitchAndTheNextRepaintObeys)
{
    auto plugin = AddPlugin("Животные", 0, 1);
    QStringList ini = kMainIni;
    folder.WriteLines("main.ini", ini << "Животные=1");
    Form8& f = Settings();
    gdi::Canvas canvas(20, 20);
    Модуль1::KartaSurface surface;
    surface.canvas = &canvas;
    surface.variable = [](const QString&) { return QStringLiteral("0"); };
    Модуль1::KartaHead = {"Мир", "-180", "90", "180", "-90", "", ""};

    f.List2.SetSelected(0, false);
    f.List2_ItemCheck(0);
    EXPECT_EQ(Ini("Plugins", "Животные"), QStringLiteral("0"));
    EXPECT_EQ(OPTIONS::MasPlugin[0].PlVkl, 0);
    Модуль1::PaintKarta(surface);
    EXPECT_EQ(plugin->paints, 0);

    f.List2.SetSelected(0, true);
    f.List2_ItemCheck(0);
    EXPECT_EQ(Ini("Plugins", "Животные"), QStringLiteral("1"));
    Модуль1::PaintKarta(surface);
    EXPECT_EQ(plugin->paints, 1);
    EXPECT_EQ(canvas.Image().pixel(1, 1) & 0xFFFFFF, 0x010203u);
}

TEST_F(SettingsTest, SettingsOfAPluginWithoutOptionsShowsExactlyTheBoxOf438)
{
    AddPlugin("Животные", 0, 1, false);
    Form8& f = Settings();
    f.List2.SetListIndex(0);
    f.Command3_Click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    const win::testing::BoxCall& box = win::testing::MessageLog()[0];
    EXPECT_EQ(box.prompt, QStringLiteral("Операция не возможна. Может Плагин старой версии или вобще не подхолит!"));
    EXPECT_EQ(box.title, QStringLiteral("Ошибка Плагина..."));
    EXPECT_EQ(box.buttons, win::vbExclamation);
}

TEST(PluginErrors, EachErrorOfOptionsHasItsText)
{
    struct Row {
        int number;
        const char* text;
    } rows[] = {
        {450, "Плагин не запускаеться. Может он старой версии или вобще не подхолит!"},
        {55, "Плагин уже загружен. Повторите попытку полсе перезагрузки программы."},
        {438, "Операция не возможна. Может Плагин старой версии или вобще не подхолит!"},
        {5, nullptr},
    };
    for (const Row& r : rows) {
        const QString text =
            r.text ? QString::fromUtf8(r.text) : vb::StandardDescription(r.number) + " - Не известная Ошибка!";
        EXPECT_EQ(OPTIONS::PluginErrorText(vb::Error(r.number), OPTIONS::PluginCall::Options), text) << r.number;
    }
}

TEST_F(SettingsTest, APluginNodeHostsItsPageInPicPropUntilAnotherNodeIsClicked)
{
    AddPlugin("Луна", 1, 1);
    auto plugin = AddPlugin("Животные", 0, 1);
    Form8& f = Settings();
    f.TreeView1.ClickNode(10);
    EXPECT_EQ(f.ShownPage(), nullptr);
    EXPECT_TRUE(f.PicProp.Visible());
    EXPECT_EQ(f.ShownPlugin(), 1);
    ASSERT_TRUE(plugin->page);
    EXPECT_EQ(plugin->page->parentWidget(), &f.PicProp);
    EXPECT_EQ(plugin->options, 1);

    // The same node again hands the page back first and opens a fresh one.
    f.TreeView1.ClickNode(10);
    EXPECT_EQ(plugin->kills, 1);
    EXPECT_EQ(plugin->options, 2);

    f.TreeView1.ClickNode(8);
    EXPECT_EQ(plugin->kills, 2);
    EXPECT_FALSE(f.PicProp.Visible());
    EXPECT_EQ(f.ShownPlugin(), -1);
    EXPECT_EQ(f.ShownPage(), &f.FrameTicker);
}

TEST_F(SettingsTest, AFailingKillWindStillLetsThePageChange)
{
    AddPlugin("Животные", 0, 1, true, 5);
    Form8& f = Settings();
    f.TreeView1.ClickNode(10);
    f.TreeView1.ClickNode(2);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_FALSE(f.PicProp.Visible());
    EXPECT_EQ(f.ShownPlugin(), -1);
    EXPECT_EQ(f.ShownPage(), &f.FrameGrafika);
}

TEST_F(SettingsTest, NoSkinChangesNothing)
{
    Form8& f = Settings();
    const QString before = f.JSCAPTION1.Path();
    const QByteArray ini = folder.ReadText("main.ini").toUtf8();
    Pick(f.List1, "<Без Шкуры>");
    f.List1_Click();
    EXPECT_EQ(f.JSCAPTION1.Path(), before);
    EXPECT_TRUE(f.Text1.Text().isEmpty());
    f.Command1_Click();
    EXPECT_EQ(folder.ReadText("main.ini").toUtf8(), ini);

    // Nothing picked at all: the same.
    f.List1.SetListIndex(-1);
    f.Command1_Click();
    EXPECT_EQ(folder.ReadText("main.ini").toUtf8(), ini);
}

TEST_F(SettingsTest, ASkinClickPreviewsItOnTheWindowAndShowsADescriptionUpTo32767Bytes)
{
    struct Row {
        qsizetype bytes;  // -1: no description file
        bool shown;
    } rows[] = {{32767, true}, {32768, false}, {-1, false}, {0, true}};
    for (const Row& r : rows) {
        QFile::remove(folder.FilePath("Skins/olive.jss.txt"));
        if (r.bytes >= 0)
            folder.WriteBytes("Skins/olive.jss.txt", QByteArray(r.bytes, 'a'));
        Form8& f = Settings();
        f.Text1.SetText("старое");
        Pick(f.List1, "olive.jss");
        f.List1_Click();
        EXPECT_EQ(f.JSCAPTION1.Path(), folder.Path() + "\\Skins\\olive.jss");
        EXPECT_EQ(f.JSBORDER2.Path(), folder.Path() + "\\Skins\\olive.jss");
        EXPECT_EQ(f.Text1.Text().size(), r.shown ? r.bytes : 0) << r.bytes;
        EXPECT_EQ(OPTIONS::OptSkinFile, folder.Path() + "\\Skins\\blue.jss");
    }
}

TEST_F(SettingsTest, ChoosingASkinWritesItAndSetsItOnEveryFramedWindow)
{
    // The windows it loads read their movies, pictures and maps.
    testsupport::CurrentDirectory inFolder(folder.Path());
    for (const char* tree : {"Pictures", "Karta", "Oblaka"})
        testsupport::CopyDeliveredTree(folder.Path(), QString::fromUtf8(tree));
    for (const char* file : {"menu.swf", "mnsm.swf", "1__2.swf", "temper.vtem", "datchp.txt"})
        testsupport::CopyDelivered(QString::fromUtf8(file), folder.Path());
    Form8& f = Settings();
    Pick(f.List1, "olive.jss");
    f.Command1_Click();
    EXPECT_EQ(Ini("MAIN", "SKIN"), QStringLiteral("Skins\\olive.jss"));
    const QString skin = folder.Path() + "\\Skins\\olive.jss";
    EXPECT_EQ(OPTIONS::OptSkinFile, skin);
    const std::vector<std::pair<const char*, std::vector<const skin::SkinControl*>>> windows = {
        {"Form1", {&win::DefaultInstance<Form1>().JSCAPTION1, &win::DefaultInstance<Form1>().JSBORDER3}},
        {"Form2", {&win::DefaultInstance<Form2>().JSCAPTION1, &win::DefaultInstance<Form2>().JSBORDER1}},
        {"Form3", {&win::DefaultInstance<Form3>().JSCAPTION1, &win::DefaultInstance<Form3>().JSBORDER2}},
        {"Form4", {&win::DefaultInstance<Form4>().JSCAPTION1, &win::DefaultInstance<Form4>().JSBORDER3}},
        {"Form5", {&win::DefaultInstance<Form5>().JSCAPTION1, &win::DefaultInstance<Form5>().JSBORDER1}},
        {"Form6", {win::DefaultInstance<Form6>().JSCAPTION1, win::DefaultInstance<Form6>().JSBORDER3}},
        {"Form8", {&f.JSCAPTION1, &f.JSBORDER1, &f.JSBORDER2, &f.JSBORDER3}},
        {"Form10", {&win::DefaultInstance<Form10>().JSCAPTION1, &win::DefaultInstance<Form10>().JSBORDER2}},
    };
    for (const auto& [name, parts] : windows)
        for (const skin::SkinControl* c : parts)
            EXPECT_EQ(c->Path(), skin) << name;
    // The windows it had to load stay hidden.
    EXPECT_FALSE(win::DefaultInstance<Form5>().isVisible());
}

TEST_F(SettingsTest, OpeningWhileTheTickerRunsChangesNeitherMainIniNorTheTicker)
{
    OPTIONS::OptBStr = true;
    folder.WriteLines("main.ini", QStringList(kMainIni).replaceInStrings("BStr=0", "BStr=1"));
    Form9& ticker = win::DefaultInstance<Form9>();
    ticker.Show();
    const vb::Long interval = ticker.Timer1.Interval();
    const QString ini = folder.ReadText("main.ini");
    Form8& f = Settings();
    EXPECT_EQ(f.Check1.Value(), win::vbChecked);
    EXPECT_EQ(f.Picture2.Picture().Image(), f.PicON.Picture().Image());
    EXPECT_EQ(folder.ReadText("main.ini"), ini);
    EXPECT_TRUE(ticker.Visible());
    EXPECT_EQ(ticker.Timer1.Interval(), interval);
    EXPECT_TRUE(ticker.Timer1.Enabled());
}

TEST_F(SettingsTest, TheTickerSwitchShowsAndUnloadsTheTickerAndWritesBStr)
{
    Form8& f = Settings();
    EXPECT_EQ(f.Picture2.Picture().Image(), f.PicOFF.Picture().Image());
    f.Check1.SetValue(win::vbChecked);
    f.Check1_Click();
    EXPECT_EQ(Ini("MAIN", "BStr"), QStringLiteral("1"));
    ASSERT_TRUE(win::IsLoaded<Form9>());
    EXPECT_TRUE(win::DefaultInstance<Form9>().Visible());
    EXPECT_EQ(f.Picture2.Picture().Image(), f.PicON.Picture().Image());
    f.Check1.SetValue(win::vbUnchecked);
    f.Check1_Click();
    win::testing::FlushUnloaded();
    EXPECT_EQ(Ini("MAIN", "BStr"), QStringLiteral("0"));
    EXPECT_FALSE(win::IsLoaded<Form9>());
    EXPECT_FALSE(OPTIONS::OptBStr);
}

TEST_F(SettingsTest, TheSliderAtZeroStopsTheTickerAndAt100StepsEvery100Ms)
{
    Form9& ticker = win::DefaultInstance<Form9>();
    ticker.Show();
    Form8& f = Settings();
    f.Slider2.UserMove(0);
    EXPECT_EQ(ticker.Timer1.Interval(), 0);
    EXPECT_FALSE(ticker.Timer1.Running());
    EXPECT_EQ(OPTIONS::OptSpeedBStr, QStringLiteral("0"));
    f.Slider2.UserMove(100);
    EXPECT_EQ(ticker.Timer1.Interval(), 100);
    EXPECT_TRUE(ticker.Timer1.Running());
    EXPECT_EQ(OPTIONS::OptSpeedBStr, QStringLiteral("100"));
    // Only the save writes it.
    EXPECT_EQ(Ini("MAIN", "SpeedBStr"), QStringLiteral("40"));
    f.CommandSave_Click();
    EXPECT_EQ(Ini("MAIN", "SpeedBStr"), QStringLiteral("100"));
}

TEST_F(SettingsTest, PickingAScriptWritesItRefillsTheHintsAndRestartsAShownTicker)
{
    Form9& ticker = win::DefaultInstance<Form9>();
    ticker.Show();
    ticker.Timer1.SetInterval(7);
    Form8& f = Settings();
    f.Combo3.SetText("Погода.vscr");
    f.Combo3_Click();
    EXPECT_EQ(Ini("MAIN", "Script"), QStringLiteral("Погода.vscr"));
    EXPECT_EQ(OPTIONS::OptScript, QStringLiteral("Погода.vscr"));
    EXPECT_EQ(Items(f.List3), QStringList({"Print <текст>", "Time <часовой пояс>", "Time2 <ч.п. def>,<ч.п.>",
                                           "Temper <номер объекта>", "TimeNow", "DateNow"}));
    EXPECT_EQ(ticker.Script().value(0), QStringLiteral("Temper 1"));
    EXPECT_EQ(ticker.LineIndex(), 0);
    EXPECT_EQ(ticker.Timer1.Interval(), 40);
    EXPECT_TRUE(ticker.Timer1.Running());
}

TEST_F(SettingsTest, AnUnreadableScriptLeavesTheEditorEmpty)
{
    OPTIONS::OptScript = QStringLiteral("нет такого.vscr");
    EXPECT_TRUE(Settings().Text3.Text().isEmpty());
    win::Unload<Form8>();
    win::testing::FlushUnloaded();
    OPTIONS::OptScript.clear();
    EXPECT_TRUE(Settings().Text3.Text().isEmpty());
    EXPECT_TRUE(win::IsLoaded<Form8>());
}

TEST_F(SettingsTest, AHintGoesOnAnEmptyScriptDirectlyAndOnAFullOneOnANewLine)
{
    struct Row {
        const char* before;
        const char* after;
    } rows[] = {{"", "Print <текст>"}, {"  ", "  Print <текст>"}, {"TimeNow", "TimeNow\r\nPrint <текст>"}};
    Form8& f = Settings();
    f.List3.SetListIndex(0);
    for (const Row& r : rows) {
        f.Text3.SetText(QString::fromUtf8(r.before));
        f.List3_DblClick();
        EXPECT_EQ(f.Text3.Text(), QString::fromUtf8(r.after)) << r.before;
    }
}

TEST_F(SettingsTest, SavingASevenCharacterScriptWritesNineBytesAndListsTheFile)
{
    Form8& f = Settings();
    f.Text3.SetText("Print a");
    const QString path = folder.FilePath("Новый.vscr");
    win::testing::QueueFileName(path);
    f.Command14_Click();
    ASSERT_EQ(win::testing::FileDialogLog().size(), 1);
    EXPECT_EQ(win::testing::FileDialogLog()[0].filter, QStringLiteral("Скрипт(*.vscr)|*.vscr"));
    EXPECT_TRUE(win::testing::FileDialogLog()[0].save);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Print a\r\n"));
    EXPECT_EQ(f.Combo3.Text(), path);
    EXPECT_EQ(f.Combo3.ListCount(), 3);
    EXPECT_EQ(Ini("MAIN", "Script"), QStringLiteral("Стандарт.vscr"));
    // The ticker played the text first.
    EXPECT_EQ(win::DefaultInstance<Form9>().Script().value(0), QStringLiteral("Print a"));
}

TEST_F(SettingsTest, AScriptWithACharacterTheFileCannotKeepIsNotSaved)
{
    Form8& f = Settings();
    f.Text3.SetText("Print Погода ★");
    f.Command14_Click();
    ASSERT_EQ(win::testing::MessageLog().size(), 1);
    EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains("\"★\"")) << win::testing::MessageLog()[0].prompt.toStdString();
    EXPECT_TRUE(win::testing::FileDialogLog().isEmpty());
    EXPECT_EQ(QDir(folder.Path()).entryList({"*.vscr"}).size(), 2);
    win::testing::Clear();
}

// «Просмотр» of a line the ticker cannot compute: the ticker steps on showing "...", and the
// script being edited stays in the window.
TEST_F(SettingsTest, PreviewOfALineThatCannotBeComputedKeepsTheEditedScript)
{
    Form8& f = Settings();
    const QString script = QStringLiteral("Time X,1000000\r\nPrint a");
    f.Text3.SetText(script);
    f.Command11_Click();
    Form9& ticker = win::DefaultInstance<Form9>();
    for (int i = 0; i < 5; ++i)
        ticker.Timer1_Timer();
    EXPECT_EQ(Form9::ScrVip(ticker.Script().value(0)), QStringLiteral("..."));
    EXPECT_TRUE(win::IsLoaded<Form8>());
    EXPECT_EQ(f.Text3.Text(), script);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

TEST_F(SettingsTest, ACancelledOrBlankSaveWritesNothing)
{
    Form8& f = Settings();
    f.Text3.SetText("Print a");
    win::testing::QueueFileName("   ");
    f.Command14_Click();
    f.Command14_Click();  // cancelled
    EXPECT_EQ(win::testing::FileDialogLog().size(), 2);
    EXPECT_EQ(f.Combo3.Text(), QStringLiteral("Стандарт.vscr"));
    EXPECT_EQ(QDir(folder.Path()).entryList({"*.vscr"}).size(), 2);
}

TEST_F(SettingsTest, TheFontBoxStartsFromTheSettingsAndGivesThemItsChoice)
{
    OPTIONS::OptFontName = "Arial";
    OPTIONS::OptFontSize = 8;
    OPTIONS::OptFontUnder = true;
    Form8& f = Settings();
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("Шрифт на карте"));
    f.Command7_Click();  // cancelled
    ASSERT_EQ(win::testing::FontDialogLog().size(), 1);
    EXPECT_EQ(win::testing::FontDialogLog()[0].preset, (win::FontChoice{"Arial", 8, false, false, false, true}));
    EXPECT_EQ(OPTIONS::OptFontSize, 8);
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("Шрифт на карте"));

    win::testing::QueueFont(win::FontChoice{"Times New Roman", 10.5, true, true, true, false});
    f.Command7_Click();
    EXPECT_EQ(OPTIONS::OptFontSize, 10);  // a half goes to the even size
    EXPECT_EQ(OPTIONS::OptFontName, QStringLiteral("Times New Roman"));
    EXPECT_TRUE(OPTIONS::OptFontBold && OPTIONS::OptFontItalic && OPTIONS::OptFontStrike);
    EXPECT_FALSE(OPTIONS::OptFontUnder);
    EXPECT_EQ(f.Text2.Text(), QStringLiteral("10, жирный"));

    f.CommandSave_Click();
    EXPECT_EQ(Ini("WORLD", "Size"), QStringLiteral("10"));
    EXPECT_EQ(Ini("WORLD", "Name"), QStringLiteral("Times New Roman"));
}

TEST_F(SettingsTest, EachColourButtonSetsItsOwnColourAndACancelKeepsIt)
{
    Form8& f = Settings();
    OPTIONS::OptWTColor = "0";
    OPTIONS::OptWBColor = "16777215";
    OPTIONS::OptWSColor = "8421504";
    win::testing::QueueColor(255);
    f.Command17_Click();
    win::testing::QueueColor(65280);
    f.Command18_Click();
    f.Command19_Click();  // cancelled
    EXPECT_EQ(OPTIONS::OptWTColor, QStringLiteral("255"));
    EXPECT_EQ(OPTIONS::OptWBColor, QStringLiteral("65280"));
    EXPECT_EQ(OPTIONS::OptWSColor, QStringLiteral("8421504"));
    ASSERT_EQ(win::testing::ColorDialogLog().size(), 3);
    EXPECT_EQ(win::testing::ColorDialogLog()[2].preset, 8421504);
}

TEST_F(SettingsTest, PickingALanguageWritesItAndReadsTheSettingsAgain)
{
    Form8& f = Settings();
    OPTIONS::OptScript = "что-то";
    f.Combo1.SetListIndex(0);
    f.Combo1_Click();
    EXPECT_EQ(Ini("MAIN", "LNG"), QStringLiteral("Белорусский.lng"));
    EXPECT_EQ(OPTIONS::OptScript, QStringLiteral("Стандарт.vscr"));
}

TEST_F(SettingsTest, CloseUnloadsTheWindowAndItsPluginPageGoesWithIt)
{
    auto plugin = AddPlugin("Животные", 0, 1);
    Form8& f = Settings();
    f.TreeView1.ClickNode(10);
    QPointer<QWidget> page = plugin->page;
    f.CommandClose_Click();
    win::testing::FlushUnloaded();
    EXPECT_FALSE(win::IsLoaded<Form8>());
    EXPECT_EQ(plugin->kills, 0);
    EXPECT_TRUE(page.isNull());
}

}  // namespace

namespace {

TEST_F(SettingsTest, APreviewWithTheTickerOffThenAScriptPickLeavesNoStandingTickerToSwitchOn)
{
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Просмотр");
        Form8& f = Settings();
        f.Text3.SetText("Print a");
        save ? f.Command14_Click() : f.Command11_Click();  // the save box is cancelled
        f.Combo3.SetText("Погода.vscr");
        f.Combo3_Click();
        f.Check1.SetValue(win::vbChecked);
        f.Check1_Click();
        ASSERT_TRUE(win::IsLoaded<Form9>());
        Form9& ticker = win::DefaultInstance<Form9>();
        EXPECT_TRUE(ticker.Visible());
        EXPECT_TRUE(ticker.Timer1.Running());
        EXPECT_EQ(ticker.Timer1.Interval(), 40);
        EXPECT_EQ(ticker.Script().value(0), QStringLiteral("Temper 1"));  // the picked script
        for (auto unload : {win::Unload<Form8>, win::Unload<Form9>})
            unload();
        win::testing::FlushUnloaded();
        OPTIONS::OptScript = QStringLiteral("Стандарт.vscr");
    }
}

TEST_F(SettingsTest, TheTickerSwitchShowsWhetherTheTickerIsOnWhenTheWindowOpensAgain)
{
    OPTIONS::OptBStr = true;  // as read at start-up
    win::DefaultInstance<Form9>().Show();
    const auto reopen = [this]() -> Form8& {
        win::Unload<Form8>();
        win::testing::FlushUnloaded();
        return Settings();
    };
    Form8& f = Settings();
    EXPECT_EQ(f.Check1.Value(), win::vbChecked);
    f.Check1.SetValue(win::vbUnchecked);
    f.Check1_Click();
    Form8& again = reopen();
    EXPECT_EQ(again.Check1.Value(), win::vbUnchecked);
    EXPECT_EQ(again.Picture2.Picture().Image(), again.PicOFF.Picture().Image());
    again.Check1.SetValue(win::vbChecked);
    again.Check1_Click();
    EXPECT_EQ(reopen().Check1.Value(), win::vbChecked);
    // A ticker loaded only for a preview is not on.
    win::Unload<Form9>();
    win::testing::FlushUnloaded();
    reopen().Command11_Click();
    EXPECT_EQ(reopen().Check1.Value(), win::vbUnchecked);
}

TEST_F(SettingsTest, AFontSpeedOrColourChosenHereOutlivesASkinScriptOrLanguagePickAndIsSaved)
{
    // The skin pick loads the framed windows, which read their movies, pictures and maps.
    testsupport::CurrentDirectory inFolder(folder.Path());
    for (const char* tree : {"Pictures", "Karta", "Oblaka"})
        testsupport::CopyDeliveredTree(folder.Path(), QString::fromUtf8(tree));
    for (const char* file : {"menu.swf", "mnsm.swf", "1__2.swf", "temper.vtem", "datchp.txt"})
        testsupport::CopyDelivered(QString::fromUtf8(file), folder.Path());
    // A font picked with the map loaded repaints it.
    Модуль1::KartaHead = {"Мир", "-180", "90", "180", "-90", "", ""};
    const struct {
        const char* name;
        std::function<void(Form8&)> pick;
    } picks[] = {
        {"skin",
         [this](Form8& f) {
             Pick(f.List1, "olive.jss");
             f.Command1_Click();
         }},
        {"script",
         [](Form8& f) {
             f.Combo3.SetText("Погода.vscr");
             f.Combo3_Click();
         }},
        {"language",
         [](Form8& f) {
             f.Combo1.SetListIndex(0);
             f.Combo1_Click();
         }},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.name);
        folder.WriteLines("main.ini", kMainIni);
        OPTIONS::LoadOptions();
        Form9& ticker = win::DefaultInstance<Form9>();
        ticker.Show();
        Form8& f = Settings();
        win::testing::QueueFont(win::FontChoice{"Times New Roman", 12, true, false, false, false});
        f.Command7_Click();
        f.Slider2.UserMove(70);
        win::testing::QueueColor(255);
        f.Command17_Click();
        p.pick(f);
        EXPECT_EQ(OPTIONS::OptFontName, QStringLiteral("Times New Roman"));
        EXPECT_EQ(OPTIONS::OptFontSize, 12);
        EXPECT_TRUE(OPTIONS::OptFontBold);
        EXPECT_EQ(OPTIONS::OptSpeedBStr, QStringLiteral("70"));
        EXPECT_EQ(OPTIONS::OptWTColor, QStringLiteral("255"));
        EXPECT_EQ(win::DefaultInstance<Form9>().Timer1.Interval(), 70);
        f.CommandSave_Click();
        EXPECT_EQ(Ini("WORLD", "Name"), QStringLiteral("Times New Roman"));
        EXPECT_EQ(Ini("WORLD", "Size"), QStringLiteral("12"));
        EXPECT_EQ(Ini("WORLD", "Bold"), QStringLiteral("True"));
        EXPECT_EQ(Ini("MAIN", "SpeedBStr"), QStringLiteral("70"));
        for (auto unload : {win::Unload<Form8>, win::Unload<Form9>})
            unload();
        win::testing::FlushUnloaded();
    }
}

TEST_F(SettingsTest, AFontPickedWithTheMapOpenRedrawsTheLabelsInIt)
{
    testsupport::CurrentDirectory inFolder(folder.Path());
    testsupport::CopyDeliveredTree(folder.Path(), QStringLiteral("Pictures"));
    Модуль1::KartaHead = {"Мир", "-180", "90", "180", "-90", "", ""};
    OPTIONS::OptFontName = "Arial";
    OPTIONS::OptFontSize = 8;
    Form3& map = win::DefaultInstance<Form3>();
    EXPECT_EQ(map.Picture1.Canvas().Font().pixelSize(), gdi::MakeFont("Arial", 8).pixelSize());
    Form8& f = Settings();
    win::testing::QueueFont(win::FontChoice{"Arial", 14, false, false, false, false});
    f.Command7_Click();
    EXPECT_EQ(map.Picture1.Canvas().FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(map.Picture1.Canvas().Font().pixelSize(), gdi::MakeFont("Arial", 14).pixelSize());
}

}  // namespace
