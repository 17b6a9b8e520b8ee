#include "platform/gdi/region.h"

#include "platform/gdi/objects.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace gdi {

namespace {

HRGN Make(SpanSet s) { return detail::Register(std::make_unique<SpanSet>(std::move(s))); }

}  // namespace

HRGN CreatePolygonRgn(const POINT* points, int count, int mode)
{
    if (!points || count < 3 || (mode != ALTERNATE && mode != WINDING) || !detail::InGdiRange(points, count))
        return 0;
    return Make(SpanSet::Polygon(points, count, mode));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return Make(SpanSet::Rect(left, top, right, bottom));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    // The inscribed ellipse: corner sizes of at least the rectangle's, which may exceed int.
    auto size = [](int a, int b) { return int(std::min<std::int64_t>(std::abs(std::int64_t(b) - a), INT_MAX)); };
    return Make(SpanSet::RoundRect(left, top, right, bottom, size(left, right), size(top, bottom)));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int widthEllipse, int heightEllipse)
{
    return Make(SpanSet::RoundRect(left, top, right, bottom, widthEllipse, heightEllipse));
}

int PtInRegion(HRGN region, int x, int y)
{
    const SpanSet* s = detail::FindRegion(region);
    return s && s->Contains(x, y) ? 1 : 0;
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    SpanSet* d = detail::FindRegion(dest);
    const SpanSet* a = detail::FindRegion(src1);
    if (!d || !a || mode < RGN_AND || mode > RGN_COPY)
        return RGN_ERROR;
    if (mode == RGN_COPY) {
        *d = *a;
        return d->Kind();
    }
    const SpanSet* b = detail::FindRegion(src2);
    if (!b)
        return RGN_ERROR;
    *d = SpanSet::Combine(*a, *b, mode);
    return d->Kind();
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    SpanSet* s = detail::FindRegion(region);
    if (!s)
        return RGN_ERROR;
    s->Offset(dx, dy);
    return s->Kind();
}

int GetRgnBox(HRGN region, RECT* box)
{
    const SpanSet* s = detail::FindRegion(region);
    if (!s || !box)
        return RGN_ERROR;
    *box = s->Box();
    return s->Kind();
}

QRegion ToQRegion(HRGN region)
{
    QRegion out;
    const SpanSet* s = detail::FindRegion(region);
    if (!s)
        return out;
    QVector<QRect> rects;
    for (int y = s->Top(); y < s->Bottom(); ++y)
        for (const Span* p = s->RowBegin(y); p != s->RowEnd(y); ++p)
            rects.push_back(QRect(p->x0, y, p->x1 - p->x0, 1));
    out.setRects(rects.constData(), int(rects.size()));
    return out;
}

}  // namespace gdi
