#include "platform/gdi/dc.h"

#include "platform/gdi/objects.h"

namespace gdi {

using detail::Bitmap;
using detail::ToPixel;

namespace {

QImage BlankImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xFF000000u);
    return image;
}

// The bitmap a new memory context holds; it counts as selected for ever, so it is never freed.
HBITMAP StockBitmap()
{
    static HBITMAP stock = 0;
    if (!detail::FindAs<std::shared_ptr<Bitmap>>(stock)) {
        auto bmp = std::make_shared<Bitmap>();
        bmp->image = BlankImage(1, 1);
        bmp->selections = 1;
        stock = detail::Register(bmp);
    }
    return stock;
}

QImage* Target(DeviceContext* dc) { return dc ? dc->Image() : nullptr; }

}  // namespace

DeviceContext::DeviceContext(QImage* image, detail::DrawState* state) : image_(image), state_(state)
{
    handle_ = detail::Register(this);
}

DeviceContext::DeviceContext() : state_(&ownState_), memory_(true)
{
    handle_ = detail::Register(this);
}

DeviceContext::~DeviceContext()
{
    if (bitmap_)
        --bitmap_->selections;
    detail::Remove(handle_);
}

DeviceContext* FindDC(HDC hdc) { return detail::FindDC(hdc); }

HDC CreateCompatibleDC(HDC)
{
    auto* dc = new DeviceContext();
    SelectObject(dc->Handle(), StockBitmap());
    return dc->Handle();
}

int DeleteDC(HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !dc->memory_)
        return 0;
    delete dc;
    return 1;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    if (width < 1 || height < 1)
        return 0;
    auto bmp = std::make_shared<Bitmap>();
    bmp->image = BlankImage(width, height);
    return detail::Register(bmp);
}

HBRUSH CreateSolidBrush(COLORREF color) { return detail::Register(detail::Brush{color & 0xFFFFFF}); }

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    DeviceContext* dc = FindDC(hdc);
    auto* bmp = detail::FindAs<std::shared_ptr<Bitmap>>(object);
    if (!dc || !dc->memory_ || !bmp)
        return 0;
    // A bitmap lives in one memory context at a time.
    if ((*bmp)->selections > 0 && dc->bitmap_ != *bmp && object != StockBitmap())
        return 0;
    HBITMAP previous = dc->bitmapHandle_;
    if (dc->bitmap_)
        --dc->bitmap_->selections;
    dc->bitmap_ = *bmp;
    dc->bitmapHandle_ = object;
    ++dc->bitmap_->selections;
    dc->image_ = &dc->bitmap_->image;
    return previous;
}

int Polygon(HDC hdc, const POINT* points, int count)
{
    DeviceContext* dc = FindDC(hdc);
    QImage* image = Target(dc);
    if (!image || !points || count < 2)
        return 0;
    // One look at the points serves the range check, the fill and the outline.
    const detail::PointBox box = detail::BoxOf(points, count);
    if (!detail::InGdiRange(box.minX, box.minY) || !detail::InGdiRange(box.maxX, box.maxY))
        return 0;
    const detail::DrawState& s = dc->State();
    if (!s.brushHollow)
        detail::FillPolygon(*image, points, count, s.polyFillMode, ToPixel(s.brushColor), s.rop2, &box);
    detail::PolygonOutline(*image, points, count, s, &box);
    return 1;
}

int MoveToEx(HDC hdc, int x, int y, POINT* previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    if (previous)
        *previous = dc->position;
    dc->position = {x, y};
    dc->styleStep = 0;
    return 1;
}

int LineTo(HDC hdc, int x, int y)
{
    DeviceContext* dc = FindDC(hdc);
    QImage* image = Target(dc);
    if (!image)
        return 0;
    const detail::DrawState& s = dc->State();
    detail::Stroke(*image, dc->position.x, dc->position.y, x, y, s, ToPixel(s.penColor), dc->styleStep, false);
    dc->position = {x, y};
    return 1;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    QImage* image = Target(FindDC(hdc));
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height())
        return CLR_INVALID;
    reinterpret_cast<quint32*>(image->scanLine(y))[x] = ToPixel(color);
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    QImage* image = Target(FindDC(hdc));
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height())
        return CLR_INVALID;
    return detail::FromPixel(reinterpret_cast<const quint32*>(image->constScanLine(y))[x]);
}

int BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, quint32 rop)
{
    DeviceContext* d = FindDC(dest);
    QImage* to = Target(d);
    if (!to)
        return 0;
    QImage* from = Target(FindDC(src));
    const bool usesSource = (((rop >> 2) ^ rop) & 0x330000u) != 0;
    if (usesSource && !from)
        return 0;
    detail::Blt(*to, x, y, width, height, from ? *from : *to, from ? srcX : x, from ? srcY : y, rop,
                ToPixel(d->State().brushColor));
    return 1;
}

int PaintRgn(HDC hdc, HRGN region)
{
    DeviceContext* dc = FindDC(hdc);
    QImage* image = Target(dc);
    const SpanSet* spans = detail::FindRegion(region);
    if (!image || !spans)
        return 0;
    const detail::DrawState& s = dc->State();
    if (!s.brushHollow)
        detail::FillSpans(*image, *spans, ToPixel(s.brushColor), s.rop2);
    return 1;
}

int FillRgn(HDC hdc, HRGN region, HBRUSH brush)
{
    DeviceContext* dc = FindDC(hdc);
    QImage* image = Target(dc);
    const SpanSet* spans = detail::FindRegion(region);
    const detail::Brush* b = detail::FindAs<detail::Brush>(brush);
    if (!image || !spans || !b)
        return 0;
    detail::FillSpans(*image, *spans, ToPixel(b->color), dc->State().rop2);
    return 1;
}

int SetPolyFillMode(HDC hdc, int mode)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || (mode != ALTERNATE && mode != WINDING))
        return 0;
    int old = dc->State().polyFillMode;
    dc->State().polyFillMode = mode;
    return old;
}

int SetROP2(HDC hdc, int mode)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    int old = dc->State().rop2;
    dc->State().rop2 = mode;
    return old;
}

}  // namespace gdi
