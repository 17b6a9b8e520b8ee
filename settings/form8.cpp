#include "settings/form8.h"

#include "core/options.h"
#include "core/window_look.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"
#include "platform/win/handles.h"
#include "platform/win/twips.h"

namespace {

constexpr QColor kGrey(205, 205, 205);
constexpr qint32 kGreyRgb = 205 | (205 << 8) | (205 << 16);
// The tree's first nine nodes, each naming its page; the second to the fifth lie under the first.
constexpr std::array<const char*, 9> kPageNodes{"Настройки", "Графика",    "Время",          "Интернет", "Файлы/Папки",
                                                "Шкуры",     "Обновление", "Бегущая Строка", "Plug-Ins"};

}  // namespace

Form8::Form8() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Настройки"));
    look::SetBackColor(*this, kGrey);
    resize(win::PixelsX(7080), win::PixelsY(5475));
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowOnTop(true);
    JSCAPTION1.SetShowIcon(false);
    placeControls();
    connectHandlers();
}

void Form8::placeControls()
{
    TreeView1.Move(225, 540, 2115, 4275);
    CommandClose.Move(240, 4920, 855, 315);
    CommandSave.Move(1155, 4920, 1200, 315);
    for (win::Frame* page : pages_) {
        page->Move(2520, 480, 4335, 4755);
        page->SetVisible(false);
    }
    PicProp.Move(2520, 480, 4395, 4800);
    PicProp.SetBorderStyle(0);
    PicProp.SetBackColor(kGreyRgb);
    PicProp.SetVisible(false);

    List1.Move(180, 285, 3975, 2400);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(2);
    Text1.SetLocked(true);
    Text1.SetBackColor(kGreyRgb);
    Text1.Move(180, 2745, 3975, 1035);
    Command1.Move(2985, 4260, 1215, 375);

    List2.SetStyle(1);
    List2.Move(180, 300, 3975, 2760);
    Command3.Move(2820, 3225, 1335, 375);

    placeTickerPage();
    placeGraphicsPage();
    placeOutsidePages();
}

void Form8::placeTickerPage()
{
    for (win::PictureBox* p : {&Picture2, &PicON, &PicOFF}) {
        p->Move(180, 300, 2505, 510);
        p->SetBorderStyle(0);
        p->SetBackColor(kGreyRgb);
    }
    PicON.SetVisible(false);
    PicOFF.SetVisible(false);
    PicON.SetPicture(tickerSwitchPicture(true));
    PicOFF.SetPicture(tickerSwitchPicture(false));
    Check1.Move(180, 900, 3000, 255);
    Slider2.Move(2730, 300, 1515, 510);
    Slider2.SetMin(0);
    Slider2.SetMax(100);
    Slider2.SetTickFrequency(10);
    Slider2.SetValue(0);

    FrameScript.Move(180, 1275, 3945, 2535);
    Combo3.Move(1410, 270, 1785);
    Command11.Move(150, 270, 1215, 315);
    Command14.Move(3255, 285, 570, 300);
    List3.Move(135, 645, 1245, 1815);
    Text3.SetMultiLine(true);
    Text3.SetScrollBars(2);
    Text3.Move(1410, 645, 2445, 1800);
    fillKeywordHints();
}

void Form8::placeGraphicsPage()
{
    Text2.SetLocked(true);
    Text2.SetText(QStringLiteral("Шрифт на карте"));
    Text2.Move(120, 540, 1410, 315);
    Command7.Move(1590, 540, 375, 315);
    const std::array<win::CommandButton*, 3> colors{&Command17, &Command18, &Command19};
    for (int i = 0; i < 3; ++i)
        colors[i]->Move(2085 + 420 * i, 540, 375, 315);
    const std::array<win::CheckBox*, 4> checks{&CheckFrameStyle, &CheckQuality, &CheckDrag, &CheckAutoSave};
    for (int i = 0; i < 4; ++i)
        checks[i]->Move(120, 1080 + 360 * i, 4095, 255);

    FrameLanguage.Move(120, 300, 4095, 855);
    Combo1.SetSorted(true);
    Combo1.Move(360, 360, 3255);
    const std::array<win::CommandButton*, 3> shortcuts{&Command5, &Command4, &Command6};
    for (int i = 0; i < 3; ++i)
        shortcuts[i]->Move(360, 1380 + 480 * i, 3615, 375);

    LabelServer.SetCaption(QStringLiteral("Интернет сервер:"));
    LabelServer.Move(120, 360, 1800, 255);
    ComboServer.Move(1920, 330, 2175);
    ComboServer.AddItem(QStringLiteral("РБК"));
    ComboServer.AddItem(QStringLiteral("Яндекс"));
    ComboServer.SetText(QStringLiteral("РБК"));
    CheckForecast.Move(120, 780, 3000, 255);
    CommandCheckServer.Move(2880, 1200, 1215, 375);
}

void Form8::placeOutsidePages()
{
    LabelZone.SetCaption(QStringLiteral("Часовой пояс местного времени:"));
    LabelZone.Move(120, 360, 4095, 255);
    Combo4.Move(120, 660, 2175);
    Combo4.SetText(QStringLiteral("+3:00 (GST)"));
    Check3.Move(120, 1080, 3000, 255);
    CommandZoneOnMap.Move(120, 1500, 4095, 375);
    CommandZoneFromList.Move(120, 1980, 4095, 375);

    FrameIcon.Move(120, 540, 1395, 1095);
    Slider1.Move(90, 300, 720, 510);
    Slider1.SetMin(1);
    Slider1.SetMax(2);
    Slider1.SetValue(1);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(kGreyRgb);
    Picture1.Move(840, 330, 480, 480);
    List4.SetStyle(1);
    List4.Move(120, 1800, 4095, 1350);
    for (const char* type : {"*.velm", "*.vtem", "*.vscr"})
        List4.AddItem(QString::fromLatin1(type));
    Command10.Move(2460, 3330, 1695, 330);

    LabelUpdate.SetCaption(QStringLiteral("Обновление и добовление модулей программы."));
    LabelUpdate.Move(120, 255, 4095, 180);
    List5.Move(120, 435, 2400, 2400);
    Command15.Move(2640, 435, 1575, 615);
    Command16.Move(2640, 1170, 1575, 615);
}

void Form8::connectHandlers()
{
    TreeView1.OnNodeClick = [this](vb::Integer i) { TreeView1_NodeClick(i); };
    CommandClose.OnClick = [this] { CommandClose_Click(); };
    CommandSave.OnClick = [this] { CommandSave_Click(); };
    List1.OnClick = [this] { List1_Click(); };
    Command1.OnClick = [this] { Command1_Click(); };
    List2.OnItemCheck = [this](vb::Integer i) { List2_ItemCheck(i); };
    Command3.OnClick = [this] { Command3_Click(); };
    Check1.OnClick = [this] { Check1_Click(); };
    Slider2.OnScroll = [this] { Slider2_Scroll(); };
    Combo3.OnClick = [this] { Combo3_Click(); };
    List3.OnDblClick = [this] { List3_DblClick(); };
    Command11.OnClick = [this] { Command11_Click(); };
    Command14.OnClick = [this] { Command14_Click(); };
    Command7.OnClick = [this] { Command7_Click(); };
    Command17.OnClick = [this] { Command17_Click(); };
    Command18.OnClick = [this] { Command18_Click(); };
    Command19.OnClick = [this] { Command19_Click(); };
    Combo1.OnClick = [this] { Combo1_Click(); };
    Command10.OnClick = [this] { Command10_Click(); };
    Slider1.OnScroll = [this] { Slider1_Scroll(); };
    Command5.OnClick = [this] { Command5_Click(); };
    Command4.OnClick = [this] { Command4_Click(); };
    Command6.OnClick = [this] { Command6_Click(); };
    Command15.OnClick = [this] { Command15_Click(); };
    Command16.OnClick = [this] { Command16_Click(); };
    Check3.OnClick = [this] { Check3_Click(); };
}

const win::Frame* Form8::ShownPage() const
{
    for (const win::Frame* page : pages_)
        if (page->Visible())
            return page;
    return nullptr;
}

void Form8::Form_Load()
{
    // Centred on the work area, so that it never covers the main window's menu bar.
    const QRect area = win::WorkArea();
    SetLeft(win::TwipsX(area.x() + (area.width() - width()) / 2));
    SetTop(win::TwipsY(area.y() + std::max(0, (area.height() - height()) / 2)));

    PlProp = -1;
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    fillScripts();
    // What the screen shows: a ticker switched off here stays off until it is switched on, whatever
    // the setting read at start-up said.
    showTickerSwitch(tickerShown());
    Combo3.SetText(OPTIONS::OptScript);
    Text3.SetText(scriptText(OPTIONS::OptScript));

    const QString folder = vb::ProgramFolder();
    Combo1.SetText(vb::Trim(OPTIONS::UpToNul(OPTIONS::GetINI(QStringLiteral("MAIN"), QStringLiteral("LNG"),
                                                             OPTIONS::SettingsFile()))));
    for (const QString& name : vb::Dir(folder + QStringLiteral("\\*.lng")))
        Combo1.AddItem(name);

    List1.AddItem(QStringLiteral("<Без Шкуры>"));
    for (const QString& name : vb::Dir(folder + QStringLiteral("\\Skins\\*.jss")))
        List1.AddItem(name);

    buildTree();
    fillPlugins();
}

void Form8::buildTree()
{
    for (size_t i = 0; i < kPageNodes.size(); ++i)
        TreeView1.AddNode(QString::fromUtf8(kPageNodes[i]), i >= 1 && i <= 4 ? 1 : 0);
    TreeView1.EnsureVisible(5);
    TreeView1.SelectNode(6);
    FrameSkins.SetVisible(true);
}

void Form8::fillPlugins()
{
    try {
        for (vb::Integer i = 0; i < OPTIONS::PluginCount; ++i) {
            const OPTIONS::PluginRec& p = vb::At(OPTIONS::MasPlugin, i);
            if (p.PlTip != 0)
                continue;
            List2.AddItem(p.PlName);
            List2.SetSelected(List2.ListCount() - 1, p.PlVkl == 1);
            TreeView1.EnsureVisible(TreeView1.AddNode(p.PlName, 9));
        }
    } catch (const vb::Error&) {
        // The list keeps the plug-ins added so far.
    }
}

void Form8::fillScripts()
{
    Combo3.Clear();
    for (const QString& name : vb::Dir(vb::ProgramFolder() + QStringLiteral("\\*.vscr")))
        Combo3.AddItem(name);
}

void Form8::TreeView1_NodeClick(vb::Integer Index)
{
    const QString text = TreeView1.NodeText(Index);
    for (win::Frame* page : pages_)
        page->SetVisible(false);
    handBackPluginPage();
    for (size_t i = 0; i < kPageNodes.size(); ++i)
        if (text == QString::fromUtf8(kPageNodes[i]))
            pages_[i]->SetVisible(true);
    openPluginPage(text);
}

void Form8::CommandSave_Click() { OPTIONS::SaveOptions(); }

void Form8::CommandClose_Click() { Unload(); }

QString Form8::scriptText(const QString& script)
{
    try {
        return vb::ReadAllText(vb::ProgramFolder() + QStringLiteral("\\") + script);
    } catch (const vb::Error&) {
        return QString();
    }
}
