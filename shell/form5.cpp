#include "shell/form5.h"

#include "core/form3.h"
#include "core/modul1.h"
#include "core/options.h"
#include "core/program_pictures.h"
#include "core/window_look.h"
#include "platform/gdi/canvas.h"
#include "platform/vb/convert.h"
#include "platform/vb/strings.h"
#include "platform/win/twips.h"
#include "shell/form1.h"

namespace {

void PlaceLabel(win::Label& label, vb::Single left, vb::Single top, const QString& caption)
{
    label.SetBackStyle(0);
    label.SetAutoSize(true);
    label.Move(left, top);
    label.SetCaption(caption);
}

void PlaceBox(win::TextBox& box, vb::Single left, vb::Single top, const QString& text)
{
    box.Move(left, top, 555, 285);
    box.SetText(text);
}

}  // namespace

Form5::Form5() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("Поиск"));
    look::SetBackColor(*this, QColor(205, 205, 205));
    resize(win::PixelsX(7350), win::PixelsY(4710));
    JSCAPTION1.SetStyle(skin::CaptionStyle::Sizable);
    JSCAPTION1.SetShowIcon(false);
    JSCAPTION1.SetCaptionFont(gdi::MakeFont(QStringLiteral("MS Sans Serif"), 8.25));

    Picture1.SetBorderStyle(0);
    Picture1.Move(45, 345, 2445, 4275);
    TreeView1.Move(45, 60, 2280, 4170);
    TreeView1.SetImageList(&ImageList1);
    TreeView1.OnNodeClick = [this](vb::Integer index) { TreeView1_NodeClick(index); };

    // The list is shortened by the line under it that shows the picked place.
    ListView1.Move(2595, 1560, 4605, 2745);
    ListView1.OnItemClick = [this](vb::Integer index) { ListView1_ItemClick(index); };
    Label5.SetBackStyle(0);
    Label5.Move(2595, 4335, 4605, 225);

    for (win::PictureBox* panel : {&TAB_OPT2, &TAB_OPT3})
        panel->SetBorderStyle(0);
    TAB_OPT3.Move(2550, 405, 4665, 1125);
    PlaceLabel(Label3, 195, 300, QStringLiteral("Долг."));
    PlaceBox(Text4, 645, 255, QString());
    PlaceBox(Text6, 1815, 255, QStringLiteral(" "));
    PlaceLabel(Label4, 195, 615, QStringLiteral("Шир."));
    PlaceBox(Text5, 645, 615, QStringLiteral(" "));
    PlaceBox(Text7, 1815, 615, QStringLiteral(" "));
    Shape1.Move(1275, 345, 465, 465);
    Shape1.SetKind(1);
    Command4.Move(3450, 660, 960, 285);
    Command4.OnClick = [this] { Command4_Click(); };

    TAB_OPT2.Move(2565, 405, 4665, 1125);
    PlaceLabel(Label1, 150, 75, QStringLiteral("Поиск по названию:"));
    Text1.Move(180, 390, 2985, 285);
    Text1.SetText(QStringLiteral("*"));
    Command5.Move(3270, 375, 1095, 300);
    Command5.OnClick = [this] { Command5_Click(); };
    PlaceLabel(Label2, 150, 750, QStringLiteral("* - означает, искать название начинающиеся до *"));

    Timer1.SetEnabled(false);
    Timer1.SetInterval(1);
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Form5::Form_Load()
{
    ListView1.ZOrder(0);
    // Its bottom edge 1500 twips above the main window's height.
    SetTop(win::DefaultInstance<Form1>().Height() - Height() - 1500);
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    skin::Arrange(this);
    Picture1.Move(win::TwipsX(JSBORDER1.width()), win::TwipsY(JSCAPTION1.height()));

    const gdi::Picture panel = Модуль1::LoadProgramPicture(QStringLiteral("search_panel.bmp"));
    TAB_OPT2.SetPicture(panel);
    TAB_OPT3.SetPicture(panel);
    Picture1.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("search_tree.bmp")));
    for (const char* icon : {"search_name.bmp", "search_coords.bmp", "search_saved.bmp", "search_lists.bmp"})
        ImageList1.Add(Модуль1::LoadProgramPicture(QString::fromLatin1(icon)));

    for (const QString& header : {QStringLiteral("Название"), QStringLiteral("Адм устройство"),
                                  QStringLiteral("Столица"), QStringLiteral("Содружества"), QStringLiteral("Язык"),
                                  QStringLiteral("Религия"), QStringLiteral("Ден единица"), QStringLiteral("Праздник")})
        ListView1.AddColumn(header);

    TreeView1.AddNode(QStringLiteral("Поиск по названию"), 0, 1, 1);
    TreeView1.AddNode(QStringLiteral("Поиск по координаты"), 0, 2, 2);
    const int lists = TreeView1.AddNode(QStringLiteral("Списки"), 0, 4, 4);
    for (const QString& child : {QStringLiteral("Алфовит"), QStringLiteral("Часовой пояс"), QStringLiteral("Ден. единица")})
        TreeView1.EnsureVisible(TreeView1.AddNode(child, lists));
    TreeView1.AddNode(QStringLiteral("Сохранения"), 0, 3, 3);
}

void Form5::TreeView1_NodeClick(vb::Integer index)
{
    if (index == 1 || index == 3 || index == 4)
        TAB_OPT(2).ZOrder(0);
    else if (index == 2)
        TAB_OPT(3).ZOrder(0);
}

void Form5::StartResults()
{
    // The line under the list names a place of the list it shows.
    Label5.SetCaption(QString());
    ListView1.ClearItems();
    ListView1.ClearColumns();
    // Widths that fit the four columns beside the list's scroll bar.
    ListView1.AddColumn(QStringLiteral("Название"), 1560);
    ListView1.AddColumn(QStringLiteral("Широта"), 900);
    ListView1.AddColumn(QStringLiteral("Долгота"), 960);
    ListView1.AddColumn(QStringLiteral("Час. пояс"), 930);
}

void Form5::AddResult(int place)
{
    const Модуль1::GorodRec& g = Модуль1::MasGor[static_cast<size_t>(place)];
    const int row = ListView1.AddItem(g.GorName);
    ListView1.SetSubItem(row, 1, vb::CStr(g.GorLat));
    ListView1.SetSubItem(row, 2, vb::CStr(g.GorLon));
    ListView1.SetSubItem(row, 3, vb::CStr(static_cast<int>(g.GorPoyas)));
}

// Before a "*" the text is a prefix, letter case ignored; without one the whole name.
void Form5::Command5_Click()
{
    StartResults();
    const QString text = Text1.Text();
    const int star = vb::InStr(text, QStringLiteral("*"));
    const QString pattern = vb::LCase(star > 0 ? vb::Left(text, star - 1) : text);
    for (size_t i = 0; i < Модуль1::MasGor.size(); ++i) {
        const QString name = vb::LCase(Модуль1::MasGor[i].GorName);
        if (star > 0 ? vb::Left(name, star - 1) == pattern : name == pattern)
            AddResult(static_cast<int>(i));
    }
}

// Every bound is strict; the coordinates are compared as they are, not through their text.
void Form5::Command4_Click()
{
    StartResults();
    const double lon1 = vb::Val(Text4.Text()), lon2 = vb::Val(Text6.Text());
    const double lat1 = vb::Val(Text5.Text()), lat2 = vb::Val(Text7.Text());
    for (size_t i = 0; i < Модуль1::MasGor.size(); ++i) {
        const Модуль1::GorodRec& g = Модуль1::MasGor[i];
        if (lon1 < g.GorLon && g.GorLon < lon2 && lat1 < g.GorLat && g.GorLat < lat2)
            AddResult(static_cast<int>(i));
    }
}

void Form5::ListView1_ItemClick(vb::Integer index)
{
    const QString name = ListView1.ItemText(index);
    // A row whose place the list no longer has (another map was opened since) names none.
    Label5.SetCaption(QString());
    const Модуль1::GorodRec* picked = nullptr;
    for (size_t i = 0; i < Модуль1::MasGor.size(); ++i) {
        const Модуль1::GorodRec& g = Модуль1::MasGor[i];
        if (g.GorName != name)
            continue;
        BlinkPlace = static_cast<vb::Integer>(i);
        picked = &g;
        Timer1.SetEnabled(true);
        Label5.SetCaption(QStringLiteral("Широта: %1   Долгота: %2   Час. пояс: %3")
                              .arg(vb::CStr(g.GorLat), vb::CStr(g.GorLon), vb::CStr(static_cast<int>(g.GorPoyas))));
    }
    // The information page follows the pick as it follows a click on the map: the place that
    // blinks.
    if (picked)
        Form3::ShowPlaceInfo(*picked);
}

// Seven ticks: selected on the odd ones, so the place stays selected at the end.
void Form5::Timer1_Timer()
{
    ++BlinkCount;
    Модуль1::SelGor = BlinkCount % 2 == 1 ? BlinkPlace : -1;
    Модуль1::ReDrawKarta();
    if (BlinkCount > 6) {
        BlinkCount = 0;
        Timer1.SetEnabled(false);
    }
}
