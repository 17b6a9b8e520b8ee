// The side panel: its load, the plug-in page's start and options with their error boxes, and the
// cloud controls with the 20-step cross-fade over the map.
#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "core/redraw.h"
#include "platform/com/object.h"
#include "platform/vb/error.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "shell/form1.h"
#include "shell/openmap.h"
#include "shell/form10.h"
#include "tests/shell/main_window.h"
#include "tests/support/pixels.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <memory>

namespace {

using testsupport::PixelAt;

// A plug-in as the host sees it: records its calls, gives a window of its own from AddWIND, and
// fails where told to.
class FakePlugin : public com::AutomationObject {
public:
    struct Options {
        int pluginArguments = 11;
        bool hasOptions = true;
        bool hasPlugin = true;
        int raiseInPlugin = 0;  // error number, 0 none
    };
    FakePlugin(QStringList* log, const QString& name, Options o) : window_(new QWidget), name_(name)
    {
        if (o.hasPlugin)
            Member("Plugin", o.pluginArguments, [=, this](QVariantList& args) -> com::Variant {
                *log << name_ + ".Plugin";
                received = args;
                if (o.raiseInPlugin)
                    vb::Raise(o.raiseInPlugin, o.raiseInPlugin == 1001 ? QStringLiteral("Нет карты") : QString());
                return {};
            });
        Member("AddWIND", 0, [=, this](QVariantList&) -> com::Variant {
            *log << name_ + ".AddWIND";
            return com::Variant(win::HandleOf(window_));
        });
        if (o.hasOptions)
            Member("Options", 0, [=, this](QVariantList&) -> com::Variant {
                *log << name_ + ".Options";
                return {};
            });
    }

    // The host's picture owns the window once it has taken it.
    ~FakePlugin() override { delete window_.data(); }

    QPointer<QWidget> window_;
    QVariantList received;

private:
    QString name_;
};

class Form10Test : public testsupport::PanelTest {
protected:
    void TearDown() override
    {
        testsupport::PanelTest::TearDown();
        OPTIONS::Reset();
    }
    std::shared_ptr<FakePlugin> Add(const QString& name, int tip, FakePlugin::Options o = {})
    {
        auto object = std::make_shared<FakePlugin>(&calls, name.left(1), o);
        OPTIONS::PluginRec rec;
        rec.PlIndex = vb::Integer(OPTIONS::MasPlugin.size());
        rec.PlName = name;
        rec.PlTip = vb::Integer(tip);
        OPTIONS::MasPlugin.push_back(rec);
        OPTIONS::MasPluginObj.push_back(object);
        OPTIONS::PluginCount = vb::Integer(OPTIONS::MasPlugin.size());
        return object;
    }
    Form10& Panel() { return win::DefaultInstance<Form10>(); }
    void Select(const QString& name)
    {
        win::ListBox& list = Panel().lstPlugins;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == name)
                list.SetListIndex(i);
    }
    // The boxes shown since the last call, as their texts; each checked for the panel's form.
    QStringList Boxes()
    {
        QStringList texts;
        for (const win::testing::BoxCall& box : win::testing::MessageLog()) {
            EXPECT_EQ(box.title, QString("Ошибка Плагина..."));
            EXPECT_EQ(box.buttons, win::vbExclamation | win::vbOKOnly);
            texts << box.prompt;
        }
        win::testing::Clear();
        return texts;
    }

    QStringList calls;
};

const QString k450 = QStringLiteral("Плагин не запускаеться. Может он старой версии или вобще не подхолит!");
const QString k55 = QStringLiteral("Плагин уже загружен. Повторите попытку полсе перезагрузки программы.");
const QString k438 = QStringLiteral("Операция не возможна. Может Плагин старой версии или вобще не подхолит!");

}  // namespace

TEST_F(Form10Test, LoadFillsTheCloudListTheWindowPluginsAndTheArchiveTreeAndShowsTheFirstTab)
{
    Add("Луна", 1);
    Add("Звери", 0);
    Add("Звёзды", 1);
    Form10& panel = Panel();
    const QStringList clouds = {" 12:00(UTC) 13.12.03 ", " 6:00(UTC) 13.12.03 ", " 12:00(UTC) 12.12.03 ",
                                " 12:00(UTC) 26.02.04 "};
    QStringList shown;
    for (int i = 0; i < panel.List1.ListCount(); ++i)
        shown << panel.List1.List(i);
    EXPECT_EQ(shown, clouds);
    ASSERT_EQ(panel.lstPlugins.ListCount(), 2);
    EXPECT_EQ(panel.lstPlugins.List(0), QString("Луна"));
    EXPECT_EQ(panel.lstPlugins.List(1), QString("Звёзды"));

    win::TreeView& tree = panel.TreeView1;
    QStringList nodes;
    for (int i = 1; i <= tree.NodeCount(); ++i)
        nodes << tree.NodeText(i);
    EXPECT_EQ(nodes.join(' '), QString("2002 2003 2004 05 06 07 08 01 02 02"));
    EXPECT_FALSE(tree.Expanded(3));

    EXPECT_TRUE(panel.PictureFon.isVisibleTo(&panel));
    for (QWidget* w : std::initializer_list<QWidget*>{&panel.Frame1, &panel.lstPlugins, &panel.Command1, &panel.Command3})
        EXPECT_FALSE(w->isVisibleTo(&panel));
    EXPECT_EQ(panel.Command7.ToolTipText(), QString("Воспроизвести облачность"));
    EXPECT_EQ(panel.Command6.ToolTipText(), QString("Загрузть обновление облачности"));

    panel.UserControl11.Label1_Click();
    EXPECT_TRUE(panel.lstPlugins.isVisibleTo(&panel));
    EXPECT_FALSE(panel.PictureFon.isVisibleTo(&panel));
    panel.UserControl11.Image2_Click();
    EXPECT_TRUE(panel.Frame1.isVisibleTo(&panel));
    EXPECT_TRUE(panel.List1.isVisibleTo(&panel));
    EXPECT_FALSE(panel.lstPlugins.isVisibleTo(&panel));
}

TEST_F(Form10Test, TheInformationPageNamesTheOpenMapAndTheNextOneOpened)
{
    Модуль1::KartaHead.KName = QStringLiteral("Африка");
    Form10& panel = Panel();
    EXPECT_EQ(panel.ShockwaveFlash1.GetVariable("karta"), QStringLiteral("Африка"));
    const QImage africa = panel.ShockwaveFlash1.grab().toImage();
    // The chooser opens another map while the panel stays loaded.
    ConnectMapChooser();
    Модуль1::KartaHead.KName = QStringLiteral("Атлантика");
    OpenMapWindow(MapWindowStep::Show);
    EXPECT_EQ(Panel().ShockwaveFlash1.GetVariable("karta"), QStringLiteral("Атлантика"));
    EXPECT_NE(Panel().ShockwaveFlash1.grab().toImage(), africa);
    OpenMapWindow = nullptr;
}

TEST_F(Form10Test, AnEmptyPluginTableGivesAnEmptyListAndANormalLoad)
{
    Form10& panel = Panel();
    EXPECT_EQ(panel.lstPlugins.ListCount(), 0);
    EXPECT_EQ(panel.List1.ListCount(), 4);
    panel.Command1_Click();
    panel.Command3_Click();
    EXPECT_TRUE(win::testing::MessageLog().empty());
}

TEST_F(Form10Test, StartAndOptionsWithNothingSelectedDoNothing)
{
    Add("Луна", 1);
    Panel().Command1_Click();
    Panel().Command3_Click();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Form10Test, StartCallsPluginWithTheMapAndHostsTheWindowOfEveryEntryOfThatName)
{
    auto first = Add("Луна", 1);
    auto other = Add("Звёзды", 1);
    auto second = Add("Луна", 1);
    Select("Луна");
    Panel().Command1_Click();
    EXPECT_EQ(calls, QStringList({"Л.Plugin", "Л.AddWIND", "Л.Plugin", "Л.AddWIND"}));
    QWidget& host = win::DefaultInstance<Form1>().Picture1;
    EXPECT_EQ(first->window_->parentWidget(), &host);
    EXPECT_EQ(second->window_->parentWidget(), &host);
    EXPECT_EQ(other->window_->parentWidget(), nullptr);

    win::PictureBox& map = win::DefaultInstance<Form3>().Picture1;
    const QVariantList& a = first->received;
    ASSERT_EQ(a.size(), 11);
    EXPECT_EQ(com::CLng(a[0]), map.hDC());
    const Модуль1::KartaHeadRec& h = Модуль1::KartaHead;
    const QStringList header = {h.KName, h.KX1, h.KY1, h.KX2, h.KY2, h.KImage, h.KListGor};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a[1 + i].toString(), header[i]) << i;
    EXPECT_EQ(a[8].typeId(), QMetaType::Float);
    EXPECT_EQ(a[8].toFloat(), map.ScaleWidth());
    EXPECT_EQ(a[9].toFloat(), map.ScaleHeight());
    EXPECT_EQ(a[10].toString(), OPTIONS::OptSkinFile);
}

TEST_F(Form10Test, EachFailureShowsTheBoxOfItsErrorAndDropsTheCallsNotYetMade)
{
    struct Row {
        const char* why;
        FakePlugin::Options plugin;
        bool options;  // "Настройка" instead of "Запустить"
        QString box;
    };
    const QString unknown438 = vb::StandardDescription(438) + QStringLiteral(" - Не известная Ошибка!");
    const Row rows[] = {
        {"another parameter count", {.pluginArguments = 9}, false, k450},
        {"already loaded", {.raiseInPlugin = 55}, false, k55},
        {"no Plugin member", {.hasPlugin = false}, false, unknown438},
        {"another error", {.raiseInPlugin = 1001}, false, QStringLiteral("Нет карты - Не известная Ошибка!")},
        {"no Options member", {.hasOptions = false}, true, k438},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        OPTIONS::Reset();
        calls.clear();
        Add("Луна", 1, r.plugin);
        Add("Луна", 1, r.plugin);
        Form10& panel = Panel();
        Select("Луна");
        r.options ? panel.Command3_Click() : panel.Command1_Click();
        EXPECT_EQ(Boxes(), QStringList({r.box}));
        EXPECT_LE(calls.size(), 1);  // the second entry is not called
        win::Unload<Form10>();
        win::testing::FlushUnloaded();
    }
}

TEST_F(Form10Test, OptionsAsksEveryEntryOfThatNameByTheNameOptions)
{
    Add("Луна", 1);
    Add("Луна", 1);
    Select("Луна");
    Panel().Command3_Click();
    EXPECT_EQ(calls, QStringList({"Л.Options", "Л.Options"}));
    EXPECT_TRUE(Boxes().isEmpty());
}

TEST_F(Form10Test, ShowAndHideSetTheOverlayAndTheSnapshotIsTakenOnce)
{
    Form10& panel = Panel();
    Модуль1::OblIndex = 3;
    panel.Command4_Click();
    EXPECT_TRUE(Модуль1::OblShow);
    EXPECT_EQ(Модуль1::OblIndex, -1);
    panel.List1.SetListIndex(2);
    panel.List1_Click();
    EXPECT_EQ(Модуль1::OblIndex, 2);
    panel.Command5_Click();
    EXPECT_FALSE(Модуль1::OblShow);
    EXPECT_EQ(Модуль1::OblIndex, 2);

    QFile::remove(QStringLiteral("tempNobl.bmp"));
    panel.Command6_Click();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("tempNobl.bmp")));
    EXPECT_FALSE(Модуль1::SaveNobl);
}

namespace {

// Picture i of the cross-fade is grey level 10·i, so a frame's level tells which step it shows.
gdi::Picture Grey(int level)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(level, level, level));
    return gdi::Picture(image);
}

}  // namespace

TEST_F(Form10Test, TheAnimationFadesThroughPicturesOneToTwentyYieldingToTimersAfterEveryRepaint)
{
    for (int i = 0; i <= 20; ++i)
        Модуль1::MasOblPic[size_t(i)] = Grey(10 * i);
    Form10& panel = Panel();
    Form3& map = win::DefaultInstance<Form3>();
    Модуль1::OblShow = true;
    Модуль1::OblIndex = 2;

    // A timer that fires in every yield repaints the map as the repaint timer would, and finds the
    // frame that the animation has just shown. A second start meanwhile is refused.
    struct Seen {
        int alpha;
        int level;
    };
    std::vector<Seen> seen;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!Модуль1::OblAnim)
            return;
        Модуль1::ReDrawKarta();
        seen.push_back({Модуль1::OblAlpha, qRed(map.Picture1.Canvas().Image().pixel(5, 5))});
        if (seen.size() == 40)
            panel.Command7_Click();
    });
    tick.start();
    panel.Command7_Click();
    tick.stop();

    EXPECT_FALSE(Модуль1::OblAnim);
    EXPECT_TRUE(Модуль1::OblShow);
    EXPECT_EQ(Модуль1::OblIndex, 2);
    ASSERT_EQ(seen.size(), 520u);
    for (size_t n = 0; n < seen.size(); ++n) {
        const int step = int(n / 26) + 1, alpha = int(n % 26) * 10;
        ASSERT_EQ(seen[n].alpha, alpha) << n;
        // From level 10·(step − 1) to 10·step over alpha 0 to 255.
        const double level = 10.0 * (step - 1) + 10.0 * alpha / 255;
        ASSERT_NEAR(seen[n].level, level, 1.0) << "step " << step << " alpha " << alpha;
    }
}

TEST_F(Form10Test, OnAMapOfOtherBoundsTheAnimationFadesThePartOfThePicturesInsideThem)
{
    // World pictures whose western half is grey level 5·i and eastern half 5·i + 100.
    for (int i = 0; i <= 20; ++i) {
        QImage image(40, 30, QImage::Format_RGB32);
        for (int x = 0; x < 40; ++x) {
            const int level = 5 * i + (x < 20 ? 0 : 100);
            for (int y = 0; y < 30; ++y)
                image.setPixel(x, y, qRgb(level, level, level));
        }
        Модуль1::MasOblPic[size_t(i)] = gdi::Picture(image);
    }
    Form10& panel = Panel();
    Модуль1::KartaHead.KX1 = "-52";
    Модуль1::KartaHead.KY1 = "38";
    Модуль1::KartaHead.KX2 = "52";
    Модуль1::KartaHead.KY2 = "-38";
    panel.Command7_Click();

    // The last frame, picture 20 at step 250, covers the whole map: 52 degrees either side of the
    // zero meridian are the middle columns 14 to 25 of the pictures.
    const gdi::Canvas& map = win::DefaultInstance<Form3>().Picture1.Canvas();
    const int w = map.PixelWidth(), h = map.PixelHeight();
    const int west = (95 * 5 + 250 * 100 + 127) / 255, east = west + 100;
    for (auto [x, y, level] : {std::tuple{0, 0, west}, std::tuple{w / 2 - 3, h / 2, west},
                               std::tuple{w / 2 + 3, h - 1, east}, std::tuple{w - 1, h - 1, east}})
        EXPECT_EQ(map.Point(float(x), float(y)), gdi::RGB(level, level, level)) << x << "," << y;
}

TEST_F(Form10Test, ClosingThePanelDuringTheAnimationEndsItWithoutReloadingTheWindows)
{
    Form10& panel = Panel();
    int frames = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (++frames == 5) {
            win::Unload<Form1>();
        }
    });
    tick.start();
    panel.Command7_Click();
    tick.stop();
    EXPECT_FALSE(Модуль1::OblAnim);
    EXPECT_FALSE(win::IsLoaded<Form3>());
    EXPECT_FALSE(win::IsLoaded<Form10>());
    ended.clear();  // the main window's unload ends the program
}
