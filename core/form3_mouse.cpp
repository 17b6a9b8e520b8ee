// The mouse tools of the map picture: place picking, the zoom rectangle, the ruler, drag-pan,
// the coordinate read-out and the region options with their sounds.
#include "core/form2.h"
#include "core/form3.h"
#include "core/map_changes.h"
#include "core/modul1.h"
#include "core/modul1_sound.h"
#include "core/region_code.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/vb/convert.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/win/msgbox.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace Модуль1;

constexpr gdi::COLORREF kBlack = gdi::RGB(0, 0, 0);
constexpr gdi::COLORREF kRubberFill = gdi::RGB(230, 230, 230);
constexpr gdi::COLORREF kRuler = gdi::RGB(255, 0, 0);
const QString kDragAlias = QStringLiteral("m1_d");
const QString kRegionAlias = QStringLiteral("obj_m1");

flash::ShockwaveFlash& PanelMovie() { return win::DefaultInstance<Form2>().ShockwaveFlash1; }

// A tool of the control panel is armed when its variable reads 1 under the regional settings;
// a text that is no number stops the program (error 13).
bool Armed(const QString& path) { return vb::CDbl(PanelMovie().GetVariable(path)) == 1; }

QString Temperatures(const TemperRec& row)
{
    return QString::number(row.TemT1) + QStringLiteral("...") + QString::number(row.TemT2);
}

// The place's weather: its own row of the weather base, else the last row whose city contains
// the name or lies in it (marked, as the match is a guess), else a note that there is none.
QString PlaceWeather(const GorodRec& place)
{
    if (!vb::Trim(place.GorTemper).isEmpty()) {
        const vb::Double row = vb::Val(place.GorTemper);
        if (row >= 0 && row < static_cast<vb::Double>(MasTemper.size()) && row == std::trunc(row))
            return Temperatures(MasTemper[static_cast<size_t>(row)]);
    }
    const QString& name = place.GorName;
    const TemperRec* found = nullptr;
    for (const TemperRec& row : MasTemper) {
        const QString city = vb::Trim(row.TemGor);
        if (!city.isEmpty() && !name.isEmpty() && (city.contains(name) || name.contains(city)))
            found = &row;
    }
    if (found)
        return Temperatures(*found) + QStringLiteral(" *");
    return QStringLiteral("свединия отсут.");
}

// The sound of a region code: sea by its depth field, rivers, and the continents by name.
QString RegionSound(const QString& code)
{
    if (CodeBegins(code, "OKEAN")) {
        const QStringView depth = DepthClass(code);
        if (depth == u"4")
            return QStringLiteral("\\music\\ocean_short3.wav");
        if (depth == u"3")
            return QStringLiteral("\\music\\gulls_01.wav");
        if (depth == u"2")
            return QStringLiteral("\\music\\ocean_short1.wav");
        if (depth == u"1")
            return QStringLiteral("\\music\\gust1 22k.wav");
        return {};
    }
    if (CodeBegins(code, "REKI"))
        return QStringLiteral("\\music\\Streamlp_02.wav");
    static const std::pair<const char16_t*, const char16_t*> kLand[] = {
        {u"ЕВРОАЗИЯ", u"\\music\\birdsloop_02.wav"},  {u"Гренландия", u"\\music\\wind_short2.wav"},
        {u"Антрактида", u"\\music\\wind_short4.wav"}, {u"Австралия", u"\\music\\birdsloop_01.wav"},
        {u"ЮжАмерика", u"\\music\\birdsloop_01.wav"}, {u"СевАмер", u"\\music\\lonewolf_1.wav"},
        {u"Африка", u"\\music\\wind_short3.wav"},
    };
    for (const auto& [name, file] : kLand)
        if (code == QStringView(name))
            return QString::fromUtf16(file);
    return {};
}

QString PlaceText(const QString& code)
{
    if (CodeBegins(code, "OKEAN"))
        return QStringLiteral("Место: Окенан");
    if (CodeBegins(code, "REKI"))
        return QStringLiteral("Место: Река");
    return QStringLiteral("Место: Суша - ") + code;
}

QString Angle(const QString& prefix, vb::Single value)
{
    const GradRec g = DecToGrad(value);
    return prefix + vb::CStr(static_cast<int>(g.GDeg)) + QStringLiteral("° ") +
           vb::CStr(std::abs(static_cast<int>(g.GMin))) + QStringLiteral("' ") + vb::CStr(std::fabs(g.GSec)) +
           QStringLiteral("''");
}

}  // namespace

void Form3::Picture1_MouseDown(vb::Integer Button, vb::Integer, vb::Single X, vb::Single Y)
{
    if (Button == 1)
        PickPlace(X, Y);
    ZoomRectanglePress(X, Y);
    if (Armed(QStringLiteral("/:m_kn10"))) {
        LineikaIzX = X;
        LineikaIzY = Y;
        Lineika = Lineika + 1;
    }
    Peretask = 1;
    Peret_X = X;
    Peret_Y = Y;
    Peret_Coor_X = ScrollX;
    Peret_Coor_Y = ScrollY;
}

void Form3::Picture1_MouseMove(vb::Integer, vb::Integer, vb::Single X, vb::Single Y)
{
    const MapPoint pointer = ScreenToMap(X, Y);
    // Both tests are read, as the original reads them, before either tool draws.
    const bool band = UVELRazz == 1;
    if (band && vb::Val(PanelMovie().GetVariable(QStringLiteral("/:m1_zv"))) == 1) {
        DrawRubberBand(X, Y);
    } else if (Armed(QStringLiteral("/:m_kn10")) && Lineika != 0) {
        DrawRuler(X, Y, pointer);
    }
    DragPan(X, Y);
    ShowCoordinates(pointer);
}

void Form3::Picture1_MouseUp(vb::Integer Button, vb::Integer, vb::Single X, vb::Single Y)
{
    if (Button == 2)
        RegionOptions(X, Y);
    Peretask = 0;
    Picture1.SetMousePointer(win::vbDefault);
    PlayZvuk(QString(), kDragAlias, QStringLiteral("stop"));
}

// Every pick area is tested, so where they overlap the last place in the list wins.
void Form3::PickPlace(vb::Single x, vb::Single y)
{
    flash::ShockwaveFlash* info = InfoMovie ? InfoMovie() : nullptr;
    if (info)
        info->TGotoFrame(QStringLiteral("/wint"), 0);
    gdi::Canvas& c = Picture1.Canvas();
    const MapFrame f = KartaFrame(c.ScaleWidth(), c.ScaleHeight());
    const vb::Long hx = vb::CLng(static_cast<vb::Double>(x)), hy = vb::CLng(static_cast<vb::Double>(y));
    for (size_t i = 0; i < MasGor.size(); ++i) {
        const GorodRec& place = MasGor[i];
        const vb::Double tw = c.TextWidth(place.GorName), th = c.TextHeight(place.GorName);
        const vb::Double px = f.X(place.GorLon), py = f.Y(place.GorLat);
        const vb::Double p1x = px + 10, p1y = py + 6;
        const vb::Double p2x = p1x + tw - 1, p3y = p1y + th + 2, p4x = p1x - 6;
        const vb::Double corners[6][2] = {{px, py}, {p1x, p1y}, {p2x, p1y}, {p2x, p3y}, {p4x, p3y}, {p4x, p3y - 10}};
        gdi::POINT area[6];
        for (int k = 0; k < 6; ++k)
            area[k] = {vb::CLng(corners[k][0]), vb::CLng(corners[k][1])};
        const gdi::HRGN region = gdi::CreatePolygonRgn(area, 6, gdi::ALTERNATE);
        const bool hit = gdi::PtInRegion(region, hx, hy) != 0;
        gdi::DeleteObject(region);
        if (!hit)
            continue;
        SelGor = static_cast<vb::Integer>(i);
        ShowPlaceInfo(place);
    }
    ReDrawKarta();
}

void Form3::ShowPlaceInfo(const GorodRec& place)
{
    flash::ShockwaveFlash* info = InfoMovie ? InfoMovie() : nullptr;
    if (!info)
        return;
    info->TGotoFrame(QStringLiteral("/wint"), 2);
    // A places list is a file users exchange: its names are shown as text, never as markup.
    const QString text = place.GorName.toHtmlEscaped() + QStringLiteral("<br>") + PlaceWeather(place).toHtmlEscaped();
    info->SetVariable(QStringLiteral("/wint:text"), text);
}

void Form3::ZoomRectanglePress(vb::Single x, vb::Single y)
{
    if (!Armed(QStringLiteral("/:m1_zv")))
        return;
    if (UVELRazz == 0) {
        IZ_P_X = x;
        IZ_P_Y = y;
        UVELRazz = 1;
        return;
    }
    // The second corner is where the rubber band last was. A rectangle without width or height
    // zooms nothing; the tool ends all the same.
    const vb::Single w = std::fabs(IZ2_P_X - IZ_P_X), h = std::fabs(IZ2_P_Y - IZ_P_Y);
    if (w != 0 && h != 0) {
        const vb::Single a = Picture1.ScaleWidth() / w;
        const vb::Single b = Picture1.ScaleHeight() / h;
        Zoom = Zoom + (a < b ? a : b);
        // A corner dragged past the picture would put the centre beyond the bars' range.
        ScrollTo(std::fabs(IZ2_P_X + IZ_P_X) / 2, std::fabs(IZ2_P_Y + IZ_P_Y) / 2);
        УстонПрокрутки();
    }
    ReDrawKarta();
    UVELRazz = 0;
    flash::ShockwaveFlash& panel = PanelMovie();
    panel.SetVariable(QStringLiteral("/:m1_zv"), QStringLiteral("0"));
    panel.TGotoFrame(QStringLiteral("/kn_uvel"), 11);
    panel.TPlay(QStringLiteral("/kn_uvel"));
}

// The view and the bars at a scroll position, which stops at the bars' range.
void Form3::ScrollTo(vb::Single x, vb::Single y)
{
    ScrollX = std::clamp(x, 0.0f, static_cast<vb::Single>(HScroll1.Max()));
    ScrollY = std::clamp(y, 0.0f, static_cast<vb::Single>(VScroll1.Max()));
    HScroll1.SetValue(vb::CInt(static_cast<vb::Double>(ScrollX)));
    VScroll1.SetValue(vb::CInt(static_cast<vb::Double>(ScrollY)));
}

// Mask pen: the black outline stays black and the light fill darkens the map under it a little,
// so the map shows through the rectangle.
void Form3::DrawRubberBand(vb::Single x, vb::Single y)
{
    IZ2_P_X = x;
    IZ2_P_Y = y;
    ReDrawKarta();
    gdi::Canvas& c = Picture1.Canvas();
    const gdi::COLORREF fill = c.FillColor();
    c.SetFillColor(kRubberFill);
    c.SetDrawMode(gdi::R2_MASKPEN);
    c.Line(IZ_P_X, IZ_P_Y, x, y, kBlack, gdi::LineShape::Box);
    c.SetDrawMode(gdi::R2_COPYPEN);
    c.SetFillColor(fill);
    Picture1.Refresh();
}

// A degree of latitude is 111.3 km; a degree of longitude 110.6 km at the equator, shrinking
// linearly to nothing at the poles by the pointer's latitude.
void Form3::DrawRuler(vb::Single x, vb::Single y, const MapPoint& pointer)
{
    ReDrawKarta();
    Picture1.Canvas().Line(LineikaIzX, LineikaIzY, x, y, kRuler);
    const MapPoint start = ScreenToMap(LineikaIzX, LineikaIzY);
    LineikaGGRX = start.lon;
    LineikaGGRY = start.lat;
    const vb::Single fromPole = std::fabs(std::fabs(pointer.lat) - 90.0f);
    const vb::Double dx = fromPole * 110.6 / 90 * std::fabs(LineikaGGRX - pointer.lon);
    const vb::Double dy = std::fabs(LineikaGGRY - pointer.lat) * 111.3;
    Label4.SetCaption(vb::CStr(vb::Int(std::sqrt(dx * dx + dy * dy))) + QStringLiteral("km"));
    Picture1.Refresh();
}

// The zoomed map follows the pointer pixel for pixel once it has moved more than 11 pixels on
// average from the press.
void Form3::DragPan(vb::Single x, vb::Single y)
{
    const bool far = (std::fabs(Peret_Y - y) + std::fabs(Peret_X - x)) / 2 > 11;
    if (!(far && Zoom != 1 && Peretask == 1))
        return;
    if (Picture1.MousePointer() == win::vbDefault)
        PlayZvuk(vb::ProgramFolder() + QStringLiteral("\\WMOD2.WAV"), kDragAlias, QStringLiteral("int"));
    Picture1.SetMousePointer(win::vbCustom);
    const vb::Single k = std::fabs(Zoom - 1.0f);
    ScrollTo(Peret_Coor_X + (Peret_X - x) / k, Peret_Coor_Y + (Peret_Y - y) / k);
    ReDrawKarta();
    Picture1.Refresh();
}

void Form3::ShowCoordinates(const MapPoint& pointer)
{
    Label1.SetCaption(Angle(QStringLiteral("Ш: "), pointer.lat));
    Label2.SetCaption(Angle(QStringLiteral("Д: "), pointer.lon));
}

// The last region that holds the point is the one offered; outside every region the point is
// open sea, and the answer lands in entry 0, which is no region.
void Form3::RegionOptions(vb::Single x, vb::Single y)
{
    const BasePoint base = BasePixel(x, y);
    Xзапись = x;
    Yзапись = y;
    MESTO = QStringLiteral("OKEAN&2&N");
    size_t t = 0;
    for (size_t i = 0; i < MasRegion.size(); ++i) {
        if (gdi::PtInRegion(MasRegion[i].RegHandle, base.x, base.y)) {
            MESTO = MasRegion[i].RegKod;
            t = i;
        }
    }
    // A cancelled box answers "": the region keeps its code.
    const QString answer = win::InputBox(QStringLiteral("Опции объекта"), QStringLiteral("Options"), MESTO);
    if (!answer.isEmpty())
        MESTO = answer;
    RegionRec& region = vb::At(MasRegion, static_cast<qsizetype>(t));
    // Entry 0 is no region and is never written back.
    const bool changed = t != 0 && region.RegKod != MESTO;
    if (changed)
        UnsavedRegions = true;
    region.RegKod = MESTO;
    // The new code colours the region at once, not at the next repaint.
    if (changed) {
        ReDrawKarta();
        Picture1.Refresh();
    }
    PlayZvuk(QString(), kRegionAlias, QStringLiteral("stop"));
    const QString sound = RegionSound(MESTO);
    if (!sound.isEmpty())
        PlayZvuk(vb::ProgramFolder() + sound, kRegionAlias, QStringLiteral("int"));
    MESTO = PlaceText(MESTO);
}
