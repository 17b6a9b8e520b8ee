#include "platform/gdi/raster.h"

#include "platform/gdi/cpu.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace gdi::detail {

namespace {

constexpr quint32 kOpaque = 0xFF000000u;

inline quint32* Row(QImage& image, int y) { return reinterpret_cast<quint32*>(image.scanLine(y)); }
inline const quint32* Row(const QImage& image, int y)
{
    return reinterpret_cast<const quint32*>(image.constScanLine(y));
}

// Dash patterns of the cosmetic pens, in pixels on and off.
struct Pattern {
    int length;
    int runs[6];
    int count;
};
const Pattern& PatternOf(int style)
{
    static const Pattern dash{24, {18, 6}, 2};
    static const Pattern dot{6, {3, 3}, 2};
    static const Pattern dashDot{24, {9, 6, 3, 6}, 4};
    static const Pattern dashDotDot{24, {9, 3, 3, 3, 3, 3}, 6};
    switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    default: return dashDotDot;
    }
}

bool PatternOn(int style, int step)
{
    if (style == PS_SOLID)
        return true;
    if (style == PS_DOT)  // the tropics and polar circles of every repaint
        return step % 6 < 3;
    const Pattern& p = PatternOf(style);
    int pos = step % p.length;
    for (int i = 0; i < p.count; ++i) {
        if (pos < p.runs[i])
            return i % 2 == 0;
        pos -= p.runs[i];
    }
    return false;
}

// An image's pixels, taken once per operation: QImage::scanLine checks for sharing each time.
struct Surface {
    explicit Surface(QImage& image)
        : bits(reinterpret_cast<quint32*>(image.bits())), stride(image.bytesPerLine() / 4),
          width(image.width()), height(image.height())
    {
    }
    quint32* bits;
    qsizetype stride;
    int width, height;
};

inline void Put(Surface& s, int x, int y, quint32 color, int rop2)
{
    if (x < 0 || y < 0 || x >= s.width || y >= s.height)
        return;
    quint32& p = s.bits[y * s.stride + x];
    p = rop2 == R2_COPYPEN ? color : Mix(rop2, color, p);
}

void DabOn(Surface& s, int x, int y, quint32 color, int width, int rop2)
{
    if (width <= 1) {
        Put(s, x, y, color, rop2);
        return;
    }
    // A round nib of the pen's width, centred on the point.
    const double c = (width - 1) / 2.0;
    const double r2 = (width / 2.0) * (width / 2.0);
    const int base = (width - 1) / 2;
    for (int j = 0; j < width; ++j)
        for (int i = 0; i < width; ++i)
            if ((i - c) * (i - c) + (j - c) * (j - c) <= r2)
                Put(s, x - base + i, y - base + j, color, rop2);
}

void StrokeOn(Surface& s, int x0, int y0, int x1, int y1, const DrawState& pen, quint32 color,
              int& styleStep, bool drawLast);

// The first `count` pixels of the line from (x0, y0) towards (x1, y1), all of them inside the
// surface, in a one-pixel pen that copies: the steps of StrokeOn without clipping. A dashed or
// dotted pen's pattern stands at styleStep.
template <bool Patterned>
void WalkLine(Surface& s, int x0, int y0, int x1, int y1, int count, quint32 color, int style = PS_SOLID,
              int styleStep = 0)
{
    const int adx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int ady = std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    quint32* p = s.bits + y0 * s.stride + x0;
    // The grid's horizontal lines are a run of one row.
    if (!Patterned && minor == 0 && xMajor) {
        std::fill_n(sx > 0 ? p : p - (count - 1), count, color);
        return;
    }
    const qsizetype stepMajor = xMajor ? sx : sy * s.stride;
    const qsizetype stepMinor = xMajor ? sy * s.stride : sx;
    int err = major - 1;
    for (int i = 0; i < count; ++i) {
        if (!Patterned || PatternOn(style, styleStep + i))
            *p = color;
        err += 2 * minor;
        const bool carry = err >= 2 * major;
        err -= carry ? 2 * major : 0;
        p += stepMajor + (carry ? stepMinor : 0);
    }
}

}  // namespace

quint32 Mix(int rop2, quint32 pen, quint32 dst)
{
    quint32 r;
    switch (rop2) {
    case R2_BLACK: r = 0; break;
    case R2_NOTMERGEPEN: r = ~(pen | dst); break;
    case R2_MASKNOTPEN: r = ~pen & dst; break;
    case R2_NOTCOPYPEN: r = ~pen; break;
    case R2_MASKPENNOT: r = pen & ~dst; break;
    case R2_NOT: r = ~dst; break;
    case R2_XORPEN: r = pen ^ dst; break;
    case R2_NOTMASKPEN: r = ~(pen & dst); break;
    case R2_MASKPEN: r = pen & dst; break;
    case R2_NOTXORPEN: r = ~(pen ^ dst); break;
    case R2_NOP: r = dst; break;
    case R2_MERGENOTPEN: r = ~pen | dst; break;
    case R2_MERGEPENNOT: r = pen | ~dst; break;
    case R2_MERGEPEN: r = pen | dst; break;
    case R2_WHITE: r = 0xFFFFFFu; break;
    default: r = pen; break;
    }
    return r | kOpaque;
}

quint32 Rop3(quint32 rop, quint32 pattern, quint32 src, quint32 dst)
{
    const quint32 code = (rop >> 16) & 0xFF;
    quint32 r = 0;
    for (int k = 0; k < 8; ++k) {
        if (code & (1u << k))
            r |= ((k & 4) ? pattern : ~pattern) & ((k & 2) ? src : ~src) & ((k & 1) ? dst : ~dst);
    }
    return r | kOpaque;
}

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Eight pixels a store for the long spans of seas and continents, the last store overlapping.
__attribute__((target("avx2"))) void FillWide(quint32* p, quint32* end, quint32 color)
{
    const __m256i eight = _mm256_set1_epi32(int(color));
    for (; p + 8 < end; p += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), eight);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), eight);
}

using FillFn = void (*)(quint32*, quint32*, quint32);
const FillFn kWideFill = Cpu().avx2 ? FillWide : nullptr;
#else
constexpr void (*kWideFill)(quint32*, quint32*, quint32) = nullptr;
#endif

// Writes [x0, x1) of one row; the caller has clipped.
inline void FillRow(quint32* row, int x0, int x1, quint32 color, int rop2)
{
    if (rop2 == R2_COPYPEN) {
        quint32* p = row + x0;
        quint32* const end = row + x1;
        if (end - p >= 16 && kWideFill) {
            kWideFill(p, end, color);
            return;
        }
#if defined(__SSE2__)
        // Four pixels a store, the last store overlapping the one before: map spans are short,
        // and a loop for the odd pixels would cost more than the pixels.
        if (end - p >= 4) {
            const __m128i four = _mm_set1_epi32(int(color));
            for (; p + 4 < end; p += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), four);
            return;
        }
#endif
        while (p < end)
            *p++ = color;
        return;
    }
    for (int x = x0; x < x1; ++x)
        row[x] = Mix(rop2, color, row[x]);
}

// A source row made opaque: SRCCOPY, the blit of every cloud frame over the whole map.
inline void CopyOpaque(quint32* d, const quint32* s, int w)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(int(kOpaque));
    for (; i + 4 <= w; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), opaque));
#endif
    for (; i < w; ++i)
        d[i] = s[i] | kOpaque;
}

}  // namespace

void FillSpan(QImage& image, int y, int x0, int x1, quint32 color, int rop2)
{
    if (y < 0 || y >= image.height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width());
    if (x0 >= x1 || rop2 == R2_NOP)
        return;
    FillRow(Row(image, y), x0, x1, color, rop2);
}

void FillSpans(QImage& image, const SpanSet& spans, quint32 color, int rop2)
{
    if (spans.IsEmpty())
        return;
    const int y0 = std::max(spans.Top(), 0);
    const int y1 = std::min(spans.Bottom(), image.height());
    for (int y = y0; y < y1; ++y)
        for (const Span* s = spans.RowBegin(y); s != spans.RowEnd(y); ++s)
            FillSpan(image, y, s->x0, s->x1, color, rop2);
}

void FillPolygon(QImage& image, const POINT* points, int count, int mode, quint32 color, int rop2,
                 const PointBox* box)
{
    if (image.isNull() || rop2 == R2_NOP)
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const RECT canvas{0, 0, image.width(), image.height()};
    ScanPolygon(
        points, count, mode, canvas,
        [&](int y, int x0, int x1) { FillRow(reinterpret_cast<quint32*>(bits + y * stride), x0, x1, color, rop2); },
        box);
}

void FillRect(QImage& image, int left, int top, int right, int bottom, quint32 color, int rop2)
{
    top = std::max(top, 0);
    bottom = std::min(bottom, image.height());
    for (int y = top; y < bottom; ++y)
        FillSpan(image, y, left, right, color, rop2);
}

void Dab(QImage& image, int x, int y, quint32 color, int width, int rop2)
{
    if (image.isNull())
        return;
    Surface surface(image);
    DabOn(surface, x, y, color, width, rop2);
}

void Stroke(QImage& image, int x0, int y0, int x1, int y1, const DrawState& pen, quint32 color,
            int& styleStep, bool drawLast)
{
    if (image.isNull())
        return;
    Surface surface(image);
    StrokeOn(surface, x0, y0, x1, y1, pen, color, styleStep, drawLast);
}

namespace {

void StrokeOn(Surface& s, int x0, int y0, int x1, int y1, const DrawState& pen, quint32 color,
              int& styleStep, bool drawLast)
{
    if (pen.penStyle == PS_NULL || pen.rop2 == R2_NOP || !detail::InGdiRange(x0, y0) ||
        !detail::InGdiRange(x1, y1))
        return;
    // Wide pens are always solid, as GDI's geometric pens of the default style.
    const int style = pen.penWidth > 1 ? PS_SOLID : pen.penStyle;
    // One pixel per step along the major axis; the minor coordinate is the nearest one, a tie
    // going towards the start point: minor(i) = floor((2 i minor + major - 1) / (2 major)).
    const int adx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int ady = std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    const bool xMajor = adx >= ady;
    const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const int end = drawLast ? major + 1 : major;
    const bool plain = style == PS_SOLID && pen.penWidth <= 1;
    int err = major - 1;  // the numerator above, less the steps already taken
    int x = x0, y = y0;
    auto on = [&s](int px, int py) { return px >= 0 && py >= 0 && px < s.width && py < s.height; };
    // An axis-parallel line without its end point, as the grid's meridians that end on the
    // canvas's bottom edge, is inside when its last drawn pixel is.
    const bool inside = on(x0, y0) && (on(x1, y1) || (minor == 0 && end == major && major > 0 &&
                                                      on(xMajor ? x1 - sx : x1, xMajor ? y1 : y1 - sy)));
    if (inside && pen.penWidth <= 1 && pen.rop2 == R2_COPYPEN) {
        if (plain)
            WalkLine<false>(s, x0, y0, x1, y1, end, color);
        else
            WalkLine<true>(s, x0, y0, x1, y1, end, color, style, styleStep);
        styleStep += end;
        return;
    }
    // Only the steps whose major coordinate can reach the image are walked, so that a line far
    // beyond the canvas costs no more than one across it.
    const int pad = pen.penWidth;
    const int majorStart = xMajor ? x0 : y0, majorStep = xMajor ? sx : sy;
    const int majorSize = xMajor ? s.width : s.height;
    int first = 0, last = end;  // steps [first, last)
    if (majorStep > 0) {
        first = std::max(first, -pad - majorStart);
        last = std::min(last, majorSize + pad - majorStart);
    } else {
        first = std::max(first, majorStart - (majorSize + pad - 1));
        last = std::min(last, majorStart + pad + 1);
    }
    if (first >= last) {
        styleStep += end;
        return;
    }
    if (first > 0) {
        const std::int64_t num = 2LL * first * minor + major - 1;
        const std::int64_t q = num / (2LL * major);
        err = int(num - q * 2LL * major);
        x = xMajor ? x0 + sx * first : x0 + sx * int(q);
        y = xMajor ? y0 + sy * int(q) : y0 + sy * first;
    }
    styleStep += first;
    for (int i = first; i < last; ++i) {
        if (plain)
            Put(s, x, y, color, pen.rop2);
        else if (PatternOn(style, styleStep))
            DabOn(s, x, y, color, pen.penWidth, pen.rop2);
        ++styleStep;
        err += 2 * minor;
        const bool carry = err >= 2 * major;
        if (carry)
            err -= 2 * major;
        if (xMajor) {
            x += sx;
            y += carry ? sy : 0;
        } else {
            y += sy;
            x += carry ? sx : 0;
        }
    }
    styleStep += end - last;
}

}  // namespace

void PolygonOutline(QImage& image, const POINT* points, int count, const DrawState& pen, const PointBox* box)
{
    if (pen.penStyle == PS_NULL || count < 2 || image.isNull())
        return;
    Surface surface(image);
    const quint32 color = ToPixel(pen.penColor);
    // Every pixel of a line lies within the pen's width of the box of its end points: a region
    // of a zoomed map off the canvas draws nothing, and one wholly on it needs no clipping.
    const PointBox b = box ? *box : BoxOf(points, count);
    const int minX = b.minX, maxX = b.maxX, minY = b.minY, maxY = b.maxY;
    const int pad = pen.penWidth;
    if (maxX < -pad || maxY < -pad || minX >= surface.width + pad || minY >= surface.height + pad)
        return;
    if (pen.penStyle == PS_SOLID && pen.penWidth <= 1 && pen.rop2 == R2_COPYPEN) {
        const bool inside = minX >= 0 && minY >= 0 && maxX < surface.width && maxY < surface.height;
        if (inside) {
            for (int i = 0; i < count; ++i) {
                const POINT& a = points[i];
                const POINT& b = points[i + 1 < count ? i + 1 : 0];
                WalkLine<false>(surface, a.x, a.y, b.x, b.y, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)), color);
            }
            return;
        }
    }
    int step = 0;
    const int right = surface.width + pad, bottom = surface.height + pad;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[i + 1 < count ? i + 1 : 0];
        // An edge wholly off one side of the canvas only moves the pattern on.
        if ((a.x < -pad && b.x < -pad) || (a.y < -pad && b.y < -pad) || (a.x >= right && b.x >= right) ||
            (a.y >= bottom && b.y >= bottom)) {
            step += std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
            continue;
        }
        StrokeOn(surface, a.x, a.y, b.x, b.y, pen, color, step, false);
    }
}

void Blt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, quint32 rop,
         quint32 brush)
{
    if (w <= 0 || h <= 0)
        return;
    // Clip to the destination, then to the source, in 64 bits: any int position must clip
    // without overflowing.
    std::int64_t X = x, Y = y, W = w, H = h, SX = sx, SY = sy;
    if (X < 0) { SX -= X; W += X; X = 0; }
    if (Y < 0) { SY -= Y; H += Y; Y = 0; }
    if (SX < 0) { X -= SX; W += SX; SX = 0; }
    if (SY < 0) { Y -= SY; H += SY; SY = 0; }
    W = std::min({W, dst.width() - X, src.width() - SX});
    H = std::min({H, dst.height() - Y, src.height() - SY});
    if (W <= 0 || H <= 0)
        return;
    x = int(X), y = int(Y), w = int(W), h = int(H), sx = int(SX), sy = int(SY);
    const bool usesSource = (((rop >> 2) ^ rop) & 0x330000u) != 0;
    QImage copy;
    const QImage* from = &src;
    if (usesSource && &src == &dst) {
        copy = src.copy(sx, sy, w, h);
        from = &copy;
        sx = sy = 0;
    }
    const quint32 code = (rop >> 16) & 0xFF;
    for (int j = 0; j < h; ++j) {
        quint32* d = Row(dst, y + j) + x;
        const quint32* s = usesSource ? Row(*from, sy + j) + sx : nullptr;
        switch (code) {
        case 0xCC:
            CopyOpaque(d, s, w);
            break;
        case 0x88:
            for (int i = 0; i < w; ++i) d[i] = (s[i] & d[i]) | kOpaque;
            break;
        case 0xEE:
            for (int i = 0; i < w; ++i) d[i] = s[i] | d[i] | kOpaque;
            break;
        case 0x66:
            for (int i = 0; i < w; ++i) d[i] = (s[i] ^ d[i]) | kOpaque;
            break;
        case 0xBB:
            for (int i = 0; i < w; ++i) d[i] = ~s[i] | d[i] | kOpaque;
            break;
        default:
            for (int i = 0; i < w; ++i) d[i] = Rop3(rop, brush, s ? s[i] : 0, d[i]);
            break;
        }
    }
}

}  // namespace gdi::detail
