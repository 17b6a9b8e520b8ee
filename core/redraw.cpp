#include "core/redraw.h"

#include "core/labels.h"
#include "core/modul1.h"
#include "core/modul1_karta.h"
#include "core/options.h"
#include "core/region_code.h"
#include "platform/com/object.h"
#include "platform/gdi/dc.h"
#include "platform/vb/convert.h"
#include "platform/vb/strings.h"
#include "platform/win/handles.h"

#include <QStringView>
#include <cmath>
#include <cstddef>

namespace Модуль1 {

namespace {

constexpr gdi::COLORREF kBackground = gdi::RGB(120, 181, 254);
constexpr gdi::COLORREF kLand = gdi::RGB(0, 192, 0);
constexpr gdi::COLORREF kPen = gdi::RGB(0, 128, 0);
constexpr gdi::COLORREF kRiver = gdi::RGB(60, 60, 200);
constexpr int kSolid = 0;
constexpr int kDotted = 2;
constexpr int kInvisible = 5;

static_assert(sizeof(PointRec) == sizeof(gdi::POINT) && offsetof(PointRec, PY) == offsetof(gdi::POINT, y),
              "region points go to GDI as they are");

const gdi::POINT* AsPoints(const std::vector<PointRec>& points)
{
    return reinterpret_cast<const gdi::POINT*>(points.data());
}

// Fill and pen of a sea region; any other class keeps the land fill left by the region before.
void SetSeaStyle(gdi::Canvas& c, const QString& code)
{
    c.SetDrawStyle(kInvisible);
    const QStringView depth = DepthClass(code);
    if (depth == u"1")
        c.SetFillColor(gdi::RGB(80, 158, 254));
    else if (depth == u"2")
        c.SetFillColor(gdi::RGB(120, 181, 254));
    else if (depth == u"3")
        c.SetFillColor(gdi::RGB(170, 204, 255));
    else if (depth == u"4")
        c.SetFillColor(gdi::RGB(198, 221, 255));
    else if (depth == u"9") {
        c.SetFillColor(gdi::RGB(170, 204, 255));
        c.SetDrawStyle(kSolid);
    }
}

// The painted points take the shape of the stored ones; after a map is opened they already have it.
void MatchShape()
{
    if (MasRegionZ.size() != MasRegion.size())
        MasRegionZ.resize(MasRegion.size());
    for (size_t i = 0; i < MasRegion.size(); ++i)
        if (MasRegionZ[i].RegPoints.size() != MasRegion[i].RegPoints.size())
            MasRegionZ[i].RegPoints.resize(MasRegion[i].RegPoints.size());
}

// The panel's toggle n, read at the moment of its step.
bool On(const KartaSurface& surface, int n)
{
    return surface.variable && ToggleOn(surface.variable(QStringLiteral("/:m_kn%1").arg(n)));
}

void PaintRegions(gdi::Canvas& c)
{
    c.Cls();
    MatchShape();
    const gdi::HDC dc = c.hDC();
    for (size_t i = 1; i < MasRegion.size(); ++i) {
        const RegionRec& region = MasRegion[i];
        std::vector<PointRec>& points = MasRegionZ[i].RegPoints;
        TransformPoints(region.RegPoints, points);
        // The last entry is the spare one.
        const int n = static_cast<int>(points.size()) - 1;
        if (CodeBegins(region.RegKod, "OKEAN"))
            SetSeaStyle(c, region.RegKod);
        if (!CodeBegins(region.RegKod, "REKI")) {
            if (n > 0)
                gdi::Polygon(dc, AsPoints(points), n);
            c.SetFillColor(kLand);
            c.SetDrawStyle(kSolid);
        } else {
            c.SetForeColor(kRiver);
            if (n > 0) {
                gdi::MoveToEx(dc, points[0].PX, points[0].PY);
                for (int j = 1; j <= n - 1; ++j)
                    gdi::LineTo(dc, points[j].PX, points[j].PY);
            }
            c.SetForeColor(kPen);
            c.SetFillColor(kLand);
            c.SetDrawStyle(kSolid);
        }
    }
}

// The fade frame goes over the canvas's inner size in whole pixels.
QSize FrameArea(const gdi::Canvas& c)
{
    return QSize(static_cast<int>(std::lrint(c.ScaleWidth())), static_cast<int>(std::lrint(c.ScaleHeight())));
}

bool FrameCovers(const gdi::Canvas& c)
{
    const QSize frame = UseOblFader().FrameSize().boundedTo(FrameArea(c));
    return frame.width() >= c.PixelWidth() && frame.height() >= c.PixelHeight();
}

void PaintClouds(gdi::Canvas& c)
{
    if (Zoom == 1 && OblShow && OblIndex != -1) {
        if (OblIndex >= 0 && OblIndex < static_cast<int>(MasOblPic.size()))
            c.PaintPicture(CloudsOverMap(MasOblPic[static_cast<size_t>(OblIndex)], c.PixelWidth(), c.PixelHeight()), 0, 0);
    } else if (Zoom != 1 && OblShow) {
        OblShow = false;
    }
    if (Zoom == 1 && OblAnim) {
        const QSize area = FrameArea(c);
        UseOblFader().DrawKadr(c.hDC(), area.width(), area.height(), OblAlpha);
    }
}

// The internal plug-ins draw on the map themselves. The switch is read from main.ini each time,
// so that the settings window's change follows at the next repaint; the first failure ends the
// round silently.
void CallPlugins(gdi::Canvas& c)
{
    using namespace OPTIONS;
    const QString ini = MainIni();
    try {
        for (int k = 0; k < PluginCount; ++k) {
            const PluginRec& entry = vb::At(MasPlugin, k);
            if (vb::Val(GetINI(QStringLiteral("Plugins"), entry.PlName, ini)) != 1 || entry.PlTip != 0)
                continue;
            const KartaHeadRec& h = KartaHead;
            com::Call(vb::At(MasPluginObj, entry.PlIndex), QStringLiteral("Plugin"),
                      {c.hDC(), h.KName, h.KX1, h.KY1, h.KX2, h.KY2, h.KImage, h.KListGor,
                       c.ScaleWidth(), c.ScaleHeight(), OptSkinFile});
        }
    } catch (const std::exception&) {
    }
}

}  // namespace

shell::CloudFader& UseOblFader()
{
    if (!OblFader)
        OblFader = new shell::CloudFader();
    return *OblFader;
}

bool ToggleOn(const QString& value) { return vb::IsNumeric(value) && vb::CDbl(value) == 1; }

void PaintKarta(const KartaSurface& s)
{
    gdi::Canvas& c = *s.canvas;
    // A running cross-fade covers the whole picture at Zoom 1.
    const bool fade = Zoom == 1 && OblAnim;
    // Setting the colour erases the canvas. The region pass clears it again and a fade frame as
    // large as the canvas overwrites it, so once the colour is set that erase is left out.
    if (c.BackColor() != kBackground || (fade && !FrameCovers(c)))
        c.SetBackColor(kBackground);
    if (!fade)
        PaintRegions(c);
    if (SaveNobl) {
        gdi::SavePicture(c.Image(), QStringLiteral("tempNobl.bmp"));
        SaveNobl = false;
    }
    PaintClouds(c);
    DrawSetka(s, 0);
    if (On(s, 9))
        DrawNames(s);
    CallPlugins(c);
    if (On(s, 7))
        DrawSolnce(s);
}

void DrawSetka(const KartaSurface& s, vb::Long Color)
{
    gdi::Canvas& c = *s.canvas;
    const MapFrame f = KartaFrame(c.ScaleWidth(), c.ScaleHeight());
    const vb::Double xEnd = f.X(vb::CDbl(KartaHead.KX2));
    const vb::Double yEnd = f.Y(vb::CDbl(KartaHead.KY2));
    auto meridian = [&](vb::Double lon) { c.Line(f.X(lon), 0, f.X(lon), yEnd, Color); };
    auto parallel = [&](vb::Double lat) { c.Line(0, f.Y(lat), xEnd, f.Y(lat), Color); };
    auto label = [&](vb::Double x, vb::Double y, int degrees) {
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        c.Print(vb::Str(std::abs(degrees)));
    };
    auto on = [&](int n) { return On(s, n); };

    if (on(1)) {
        c.SetDrawStyle(kSolid);
        for (int i = -150; i <= 150; i += 30) {
            meridian(-i);
            label(f.X(-i), 2, i);
        }
        for (int i = -60; i <= 60; i += 30) {
            parallel(-i);
            label(2, f.Y(-i), i);
        }
    }
    if (on(2))
        parallel(0);
    if (on(3))
        meridian(0);
    if (on(6)) {
        meridian(-90);
        meridian(90);
    }
    if (on(4)) {
        c.SetDrawStyle(kDotted);
        parallel(23);
        parallel(-23);
        c.SetDrawStyle(kSolid);
    }
    if (on(5)) {
        c.SetDrawStyle(kDotted);
        parallel(67);
        parallel(-67);
        c.SetDrawStyle(kSolid);
    }
}

void StartTimerKarta(vb::Long hWnd, vb::Long Interval)
{
    win::SetTimer(hWnd, 0, Interval, [] { ReDrawKarta(); });
}

void StopTimerKarta(vb::Long hWnd) { win::KillTimer(hWnd, 0); }

void ResetRedraw()
{
    SaveNobl = false;
    OblShow = false;
    OblIndex = -1;
    OblAnim = false;
    OblAlpha = 0;
    MasOblPic = {};
    delete OblFader;
    OblFader = nullptr;
}

}  // namespace Модуль1
