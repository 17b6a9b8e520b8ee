#include "core/form3.h"

#include "core/modul1.h"
#include "core/options.h"
#include "core/program_pictures.h"
#include "core/transforms.h"
#include "core/window_look.h"
#include "platform/gdi/types.h"
#include "platform/vb/convert.h"
#include "platform/win/application.h"
#include "platform/win/handles.h"
#include "platform/win/twips.h"
#include "settings/usercontrol2_pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr vb::Long kRepaintInterval = 240000;
constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);
// Larger labels would hide the map; a size from main.ini beyond it would also cost memory
// without bound for every glyph drawn.
constexpr int kLargestMapFont = 72;

// A hidden picture box that takes the size of its picture from the program folder.
void LoadHidden(win::PictureBox& box, const QString& file)
{
    box.SetVisible(false);
    box.SetBorderStyle(0);
    box.SetAutoSize(true);
    box.SetPicture(Модуль1::LoadProgramPicture(file));
}

void StatusLabel(win::Label& label, vb::Single left, vb::Single top, const QString& caption)
{
    label.SetBackStyle(0);
    label.SetForeColor(kWhite);
    label.SetAutoSize(true);
    label.Move(left, top);
    label.SetCaption(caption);
}

// Pixels of a control's size as the window's layout reads it (the form measures in pixels).
vb::Single Px(vb::Single twips) { return twips / win::TwipsPerPixelX; }

// The map window lays itself out after each places list, after whatever else the loader's hook
// already does (the clock refills its list there). Attached once however often the window loads.
void AttachToListGor()
{
    static const char key = 0;
    Модуль1::AttachAfterListGor(&key, [] {
        if (win::IsLoaded<Form3>())
            win::DefaultInstance<Form3>().ЗагрузкаКарты();
    });
}

}  // namespace

Form3::Form3() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    resize(win::PixelsX(10275), win::PixelsY(8745));
    JSCAPTION1.SetShowIcon(false);
    // The layout is fixed by the map picture's size: the bar only closes the window.
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);

    Picture1.SetBorderStyle(0);
    Picture1.Move(180, 450, 9645, 7260);
    Picture1.SetAutoRedraw(true);
    Picture1.SetScaleMode(gdi::vbPixels);
    Picture1.SetBackColor(gdi::RGB(120, 181, 254));
    Picture1.SetForeColor(gdi::RGB(0, 128, 0));
    Picture1.Canvas().SetFillStyle(0);
    Picture1.Canvas().SetFillColor(gdi::RGB(0, 192, 0));

    HScroll1.Move(225, 7830, 9660, 255);
    HScroll1.SetLargeChange(20);
    VScroll1.Move(9885, 510, 255, 7320);
    VScroll1.SetLargeChange(20);
    UserControl21.Move(150, 7755, 9660, 255);
    UserControl21.SetVisible(false);

    Picture2.SetBorderStyle(0);
    Picture2.Move(15, 8130, 15360, 450);
    Text1.Move(3960, 120, 855, 285);
    Label4.Move(8025, 180, 1830, 195);
    Label4.SetBackStyle(0);
    Label4.SetForeColor(kWhite);
    Label4.SetCaption(QStringLiteral("_"));
    StatusLabel(Label1, 135, 75, QStringLiteral("Ш:"));
    StatusLabel(Label2, 135, 255, QStringLiteral("Д:"));

    HScroll1.OnScroll = [this] { HScroll1_Scroll(); };
    VScroll1.OnScroll = [this] { VScroll1_Scroll(); };
    Picture1.OnMouseDown = [this](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
        Picture1_MouseDown(b, s, x, y);
    };
    Picture1.OnMouseMove = [this](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
        Picture1_MouseMove(b, s, x, y);
    };
    Picture1.OnMouseUp = [this](vb::Integer b, vb::Integer s, vb::Single x, vb::Single y) {
        Picture1_MouseUp(b, s, x, y);
    };
}

void Form3::Form_Load()
{
    LoadHidden(Pic_bgf_1, QStringLiteral("webcam.bmp"));
    LoadHidden(Pic_bgf_2, QStringLiteral("thermometer.bmp"));
    LoadHidden(PicSol, QStringLiteral("sun.bmp"));
    LoadHidden(PicSoll, QStringLiteral("sun_mask.bmp"));
    Picture1.SetMouseIcon(Модуль1::LoadProgramPicture(QStringLiteral("mapdrag.cur")));
    Picture2.SetAutoSize(true);
    Picture2.SetPicture(Модуль1::LoadProgramPicture(QStringLiteral("mapstrip.bmp")));

    // 785/1.2 x 582/1.2 pixels, the base scale of every map picture.
    Picture1.SetWidth(785 / 1.2f * 15);
    Picture1.SetHeight(582 / 1.2f * 15);
    Модуль1::Zoom = 1;
    ApplyMapFont();
    ЗагрузкаКарты();
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    Модуль1::StartTimerKarta(hWnd(), kRepaintInterval);
    УстонПрокрутки();
    AttachToListGor();
}

void Form3::ApplyMapFont()
{
    if (OPTIONS::OptFontName.trimmed().isEmpty() || OPTIONS::OptFontSize <= 0)
        return;
    const int size = std::min<int>(OPTIONS::OptFontSize, kLargestMapFont);
    Picture1.Canvas().SetFont(gdi::MakeFont(OPTIONS::OptFontName, size, OPTIONS::OptFontBold, OPTIONS::OptFontItalic,
                                            OPTIONS::OptFontUnder, OPTIONS::OptFontStrike));
}

// hWnd() would load the form again while it unloads.
void Form3::Form_Unload(int&) { Модуль1::StopTimerKarta(win::HandleOf(this)); }

void Form3::resizeEvent(QResizeEvent* event)
{
    win::Form::resizeEvent(event);
    win::RunGuarded([this] { УстонПрокрутки(); });
}

void Form3::ЗагрузкаКарты()
{
    setWindowTitle(Модуль1::KartaHead.KName);
    const vb::Single caption = Px(JSCAPTION1.HeightTwips());
    const vb::Single left = Px(JSBORDER1.WidthTwips());
    const vb::Single right = Px(JSBORDER3.WidthTwips());
    const vb::Single bottom = Px(JSBORDER2.HeightTwips());

    Picture1.Move(15 * left, 15 * caption);
    const vb::Single top = Px(Picture1.Top()), x = Px(Picture1.Left());
    const vb::Single w = Px(Picture1.Width()), h = Px(Picture1.Height());
    SetHeight(15 * (caption + h + Px(HScroll1.Height()) + Px(Picture2.Height()) + bottom));
    SetWidth(15 * (left + w + Px(VScroll1.Width()) + right));
    // The borders follow the new size only once arranged; the strip sits on the bottom one.
    skin::Arrange(this);
    Picture2.SetTop(JSBORDER2.TopTwips() - Picture2.Height());

    UserControl21.Move(15 * x, 15 * (top + h), 15 * w);
    UserControl21.SetMin(0);
    UserControl21.SetMax(vb::CLng(static_cast<vb::Double>(w)));
    HScroll1.Move(15 * x, 15 * (top + h), 15 * w);
    HScroll1.SetMin(0);
    HScroll1.SetMax(vb::CInt(static_cast<vb::Double>(w)));
    VScroll1.Move(15 * (x + w), 15 * top, VScroll1.Width(), 15 * h);
    VScroll1.SetMin(0);
    VScroll1.SetMax(vb::CInt(static_cast<vb::Double>(h)));
    SetLeft(1550);
    SetTop(30);
}

void Form3::УстонПрокрутки()
{
    const bool zoomed = Модуль1::Zoom > 1;
    VScroll1.SetEnabled(zoomed);
    HScroll1.SetEnabled(zoomed);
}

void Form3::HScroll1_Scroll()
{
    Модуль1::ScrollX = HScroll1.Value();
    Модуль1::ReDrawKarta();
    Picture1.Refresh();
}

void Form3::VScroll1_Scroll()
{
    Модуль1::ScrollY = VScroll1.Value();
    Модуль1::ReDrawKarta();
    Picture1.Refresh();
}

Form3::MapPoint Form3::ScreenToMap(vb::Single x, vb::Single y)
{
    using namespace Модуль1;
    // The repaint's frame read backwards; the shifted pointer stays in single precision.
    const MapFrame f = KartaFrame(Picture1.ScaleWidth(), Picture1.ScaleHeight());
    const vb::Single sx = x + ShiftX(), sy = y + ShiftY();
    return {vb::CSng(vb::Divide(f.spanX * sx, f.W) - f.spanX / 2),
            vb::CSng(vb::Divide(f.spanY * sy, f.H) - f.spanY / 2)};
}

Form3::BasePoint Form3::BasePixel(vb::Single x, vb::Single y)
{
    using namespace Модуль1;
    const vb::Single bx = (x + ShiftX()) / Zoom, by = (y + ShiftY()) / Zoom;
    return {vb::CLng(static_cast<vb::Double>(bx)), vb::CLng(static_cast<vb::Double>(by))};
}

// Horizontal with the thumb in the middle, a range of 20 until the layout sets the map's width,
// and the control's own arrow and thumb pictures.
const win::PropertyBag& Form3::UserControl21Properties()
{
    static const win::PropertyBag bag = [] {
        using usercontrol2::Arrow;
        win::PropertyBag b;
        b.WriteProperty(QStringLiteral("Orientation"), 0);
        b.WriteProperty(QStringLiteral("ThumbAlignment"), 4);
        b.WritePicture(QStringLiteral("PictureUp"), usercontrol2::ArrowPicture(Arrow::Up));
        b.WritePicture(QStringLiteral("PictureDown"), usercontrol2::ArrowPicture(Arrow::Down));
        b.WritePicture(QStringLiteral("PictureRight"), usercontrol2::ArrowPicture(Arrow::Right));
        b.WritePicture(QStringLiteral("PictureLeft"), usercontrol2::ArrowPicture(Arrow::Left));
        b.WritePicture(QStringLiteral("PictureThumb"), usercontrol2::ThumbPicture());
        b.WriteProperty(QStringLiteral("Max"), 20);
        b.WriteProperty(QStringLiteral("BackColor"), gdi::RGB(192, 192, 192));
        return b;
    }();
    return bag;
}

Модуль1::KartaPictures Form3::Pictures()
{
    return {&Pic_bgf_1.Canvas(), &Pic_bgf_2.Canvas(), &PicSol.Canvas(), &PicSoll.Canvas()};
}
