#pragma once
// Pixel sets as rows of horizontal spans, and the one polygon scan converter that both polygon
// regions and Polygon's fill use, so that a region holds exactly the pixels its fill paints.
//
// Pixel (x, y) is sampled at the integer point (x, y). On each row an edge crossing at the exact
// position e starts or ends coverage at pixel ceil(e); an edge covers the rows ytop <= y < ybottom.
// So points on left and top edges are inside and points on right and bottom edges are outside:
// a rectangle (0,0)-(10,10) covers pixels 0..9 in both directions.
#include "platform/gdi/types.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

struct Span {
    int x0;  // first pixel
    int x1;  // one past the last pixel
};

// Regions keep only the pixels of this square about the origin. Every region of the program is
// hit-tested or drawn well inside it (map and zone polygons at base scale, window shapes, plug-in
// masks), and a typo of a few extra digits in a polygon file must not cost a row entry per row.
constexpr int kRegionLimit = 1 << 15;

class SpanSet {
public:
    bool IsEmpty() const { return spans_.empty(); }
    bool Contains(int x, int y) const;
    // Bounding box, right and bottom exclusive; all zero when empty.
    RECT Box() const;
    // SIMPLEREGION for a rectangle, COMPLEXREGION otherwise, NULLREGION when empty.
    int Kind() const;
    void Offset(int dx, int dy);

    int Top() const { return top_; }
    int Bottom() const { return top_ + int(rowStart_.size()) - 1; }
    const Span* RowBegin(int y) const { return spans_.data() + rowStart_[y - top_]; }
    const Span* RowEnd(int y) const { return spans_.data() + rowStart_[y - top_ + 1]; }
    const std::vector<Span>& Spans() const { return spans_; }

    // The constructors keep the part inside the square of kRegionLimit; inside it they are exact.
    static SpanSet Rect(int left, int top, int right, int bottom);
    static SpanSet Polygon(const POINT* points, int count, int mode);
    // A rectangle whose corners are quarters of a w x h ellipse; w and h at least the rectangle's
    // size give the inscribed ellipse. A pixel belongs when its centre lies inside the outline.
    static SpanSet RoundRect(int left, int top, int right, int bottom, int w, int h);
    static SpanSet Combine(const SpanSet& a, const SpanSet& b, int mode);

    // Rows are added from top to bottom; spans of a row from left to right.
    class Builder {
    public:
        void Add(int y, int x0, int x1);
        SpanSet Finish();

    private:
        int top_ = 0;
        int lastRow_ = INT_MIN;
        std::vector<int> rowStart_;
        std::vector<Span> spans_;
    };

private:
    int top_ = 0;
    std::vector<int> rowStart_{0};  // rows + 1 entries
    std::vector<Span> spans_;
};

namespace detail {

// Coordinates are GDI's 27-bit ones, so the per-row quantities fit 32 bits; the exact start
// of an edge on a row is worked out in 64 bits.
struct Edge {
    int ytop;     // first row of the edge
    int ybottom;  // first row below the edge
    int dir;      // +1 going down, -1 going up
    int dy;       // > 0
    int stepQ;    // floor(dx / dy)
    int stepR;    // dx - stepQ * dy, in [0, dy)
    int xtop;     // x of the upper end point
    int dx;
};

// GDI keeps coordinates in 27 bits; nothing beyond them is drawn or made into a region.
inline bool InGdiRange(int x, int y)
{
    constexpr int limit = 1 << 26;
    return x >= -limit && x < limit && y >= -limit && y < limit;
}
inline bool InGdiRange(const POINT* points, int count)
{
    for (int i = 0; i < count; ++i)
        if (!InGdiRange(points[i].x, points[i].y))
            return false;
    return true;
}

// The box of a polygon's points, all four sides inclusive; count > 0.
struct PointBox {
    int minX, minY, maxX, maxY;
};
inline PointBox BoxOf(const POINT* points, int count)
{
    PointBox b{points[0].x, points[0].y, points[0].x, points[0].y};
    int i = 1;
#if defined(__SSE2__)
    // Two points a step, as x, y, x, y; SSE2 has no 32-bit minimum, so a compare picks.
    if (count >= 5) {
        __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(points));
        __m128i hi = lo;
        for (i = 2; i + 2 <= count; i += 2) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(points + i));
            const __m128i below = _mm_cmpgt_epi32(lo, v), above = _mm_cmpgt_epi32(v, hi);
            lo = _mm_or_si128(_mm_and_si128(below, v), _mm_andnot_si128(below, lo));
            hi = _mm_or_si128(_mm_and_si128(above, v), _mm_andnot_si128(above, hi));
        }
        alignas(16) int l[4], h[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(l), lo);
        _mm_store_si128(reinterpret_cast<__m128i*>(h), hi);
        b = {std::min(l[0], l[2]), std::min(l[1], l[3]), std::max(h[0], h[2]), std::max(h[1], h[3])};
    }
#endif
    for (; i < count; ++i) {
        b.minX = std::min(b.minX, points[i].x);
        b.maxX = std::max(b.maxX, points[i].x);
        b.minY = std::min(b.minY, points[i].y);
        b.maxY = std::max(b.maxY, points[i].y);
    }
    return b;
}

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// What the row loop moves about: kept small, as the crossings are sorted in place.
struct ActiveEdge {
    int x;  // ceil of the crossing on the current row
    int rem;
    int stepQ;
    int stepR;
    int dy;
    int ybottom;
    int dir;
};

// Moves a crossing x (remainder rem) one row down its edge. Branch-free: the carry is as likely
// as not.
inline void StepRow(int& x, int& rem, int stepQ, int stepR, int dy)
{
    rem -= stepR;
    const int borrow = rem >> 31;  // -1 when the remainder went below 0
    rem += dy & borrow;
    x += stepQ - borrow;
}

// Puts an edge on row y: the exact crossing is xtop + dx * (y - ytop) / dy.
inline ActiveEdge StartEdge(const Edge& e, int y)
{
    ActiveEdge a{e.xtop, 0, e.stepQ, e.stepR, e.dy, e.ybottom, e.dir};
    if (y != e.ytop) {
        const std::int64_t num = std::int64_t(e.xtop) * e.dy + std::int64_t(e.dx) * (y - e.ytop);
        const std::int64_t x = -FloorDiv(-num, e.dy);
        a.x = int(x);
        a.rem = int(x * e.dy - num);
    }
    return a;
}

// Prepares the non-horizontal edges of a closed polygon in the first `used` entries of edges;
// returns the rows they touch.
void BuildEdges(const POINT* points, int count, std::vector<Edge>& edges, int& used, int& ymin, int& ymax);

}  // namespace detail

// Buffers of the scan converter: drawing happens on the GUI thread only.
struct ScanBuffers {
    std::vector<detail::Edge> edges;
    std::vector<detail::ActiveEdge> active;
    std::vector<int> rowStart;  // edges by the row they join, as a counting sort
    std::vector<int> byRow;
    std::vector<std::uint64_t> parity;
};
ScanBuffers& SharedScanBuffers();

namespace detail {

// The even-odd rule needs no sorted crossings: a pixel is covered when an odd number of crossings
// lie at or left of it. So each edge flips one bit per row at its crossing, and the covered spans
// run between the set bits of a row. Work and memory follow the crossings and the box.
struct ParityGrid {
    const std::uint64_t* bits = nullptr;
    int left = 0;   // pixel of bit 0
    int top = 0;    // row of the first grid row
    int rows = 0;   // 0 when nothing is covered inside the clip
    int words = 0;  // per row
    int right = 0;  // a row whose coverage is still open at its end runs to here
};

// Flips the crossings of a closed polygon inside clip; crossings left of the clip count at its left
// edge, those at or past its right edge are left out. False when the box is too large for a grid.
bool MarkParity(const POINT* points, int count, const PointBox& box, const RECT& clip,
                std::vector<std::uint64_t>& buffer, ParityGrid& grid);

template <class SpanFn>
void EmitParity(const ParityGrid& g, SpanFn& span)
{
    const std::uint64_t* row = g.bits;
    for (int r = 0; r < g.rows; ++r, row += g.words) {
        const int y = g.top + r;
        bool inside = false;
        int start = 0;
        for (int w = 0; w < g.words; ++w) {
            std::uint64_t m = row[w];
            if (m == 0)
                continue;
            const int base = g.left + w * 64;
            if (inside) {
                span(y, start, base + std::countr_zero(m));
                m &= m - 1;
                inside = false;
            }
            // Set bits come in pairs, a span's start and its end, but for a span that runs on
            // into the next word.
            while (m != 0) {
                const int x0 = base + std::countr_zero(m);
                m &= m - 1;
                if (m == 0) {
                    start = x0;
                    inside = true;
                    break;
                }
                span(y, x0, base + std::countr_zero(m));
                m &= m - 1;
            }
        }
        if (inside)
            span(y, start, g.right);
    }
}

// The general converter, for the winding rule and for boxes too large for a grid: the crossings
// of the edges active on a row, kept sorted from row to row.
template <class SpanFn>
void ScanEdgeList(const POINT* points, int count, int mode, const RECT& clip, SpanFn& span);

}  // namespace detail

// Calls span(y, x0, x1) for every covered span [x0, x1) inside clip (right and bottom exclusive),
// rows in increasing order and spans left to right. Spans of one row never overlap but may touch.
// box is the points' own, when the caller has it already.
template <class SpanFn>
void ScanPolygon(const POINT* points, int count, int mode, const RECT& clip, SpanFn&& span,
                 const detail::PointBox* box = nullptr)
{
    if (!points || count < 2)
        return;
    if (mode != WINDING) {
        detail::ParityGrid grid;
        const detail::PointBox own = box ? *box : detail::BoxOf(points, count);
        if (detail::MarkParity(points, count, own, clip, SharedScanBuffers().parity, grid)) {
            detail::EmitParity(grid, span);
            return;
        }
    }
    detail::ScanEdgeList(points, count, mode, clip, span);
}

template <class SpanFn>
void detail::ScanEdgeList(const POINT* points, int count, int mode, const RECT& clip, SpanFn& span)
{
    const int clipTop = clip.top, clipBottom = clip.bottom;
    const int clipLeft = clip.left, clipRight = clip.right;
    auto clipped = [&](int y, int x0, int x1) {
        x0 = std::max(x0, clipLeft);
        x1 = std::min(x1, clipRight);
        if (x0 < x1)
            span(y, x0, x1);
    };
    using detail::ActiveEdge;
    using detail::Edge;
    ScanBuffers& buffers = SharedScanBuffers();
    std::vector<Edge>& edges = buffers.edges;
    std::vector<ActiveEdge>& active = buffers.active;
    int ymin = 0, ymax = 0, used = 0;
    detail::BuildEdges(points, count, edges, used, ymin, ymax);
    if (used == 0)
        return;
    const int yStart = std::max(ymin, clipTop);
    const int yEnd = std::min(ymax, clipBottom);
    if (yStart >= yEnd)
        return;
    // Bucket the edges by the first row they take part in: no comparison sort is needed.
    const int rows = yEnd - yStart;
    std::vector<int>& rowStart = buffers.rowStart;
    std::vector<int>& byRow = buffers.byRow;
    rowStart.assign(size_t(rows) + 2, 0);
    for (int i = 0; i < used; ++i) {
        const Edge& e = edges[size_t(i)];
        if (e.ybottom > yStart && e.ytop < yEnd)
            ++rowStart[size_t(std::max(e.ytop, yStart) - yStart) + 2];
    }
    for (int r = 2; r <= rows + 1; ++r)
        rowStart[size_t(r)] += rowStart[size_t(r) - 1];
    if (byRow.size() < size_t(used))
        byRow.resize(size_t(used) * 2);
    for (int i = 0; i < used; ++i) {
        const Edge& e = edges[size_t(i)];
        if (e.ybottom > yStart && e.ytop < yEnd)
            byRow[size_t(rowStart[size_t(std::max(e.ytop, yStart) - yStart) + 1]++)] = i;
    }
    // Raw indexing keeps the row loop free of reloads of the vectors' bounds.
    if (active.size() < size_t(used))
        active.resize(size_t(used) * 2);
    ActiveEdge* const act = active.data();
    const Edge* const all = edges.data();
    const int* const order = byRow.data();
    const int* const start = rowStart.data();
    size_t n = 0;
    int firstEnd = INT_MAX;  // the first row below some active edge
    for (int y = yStart; y < yEnd; ++y) {
        // Drop finished edges, take on the ones that start here.
        if (y >= firstEnd) {
            size_t w = 0;
            firstEnd = INT_MAX;
            for (size_t i = 0; i < n; ++i) {
                if (act[i].ybottom > y) {
                    if (w != i)
                        act[w] = act[i];
                    firstEnd = std::min(firstEnd, act[w].ybottom);
                    ++w;
                }
            }
            n = w;
        }
        for (int k = start[y - yStart]; k < start[y - yStart + 1]; ++k) {
            act[n] = detail::StartEdge(all[order[k]], y);
            firstEnd = std::min(firstEnd, act[n].ybottom);
            ++n;
        }
        // Keep the crossings sorted; from row to row they seldom change order.
        for (size_t i = 1; i < n; ++i) {
            if (act[i - 1].x <= act[i].x)
                continue;
            const ActiveEdge e = act[i];
            size_t j = i;
            while (j > 0 && act[j - 1].x > e.x) {
                act[j] = act[j - 1];
                --j;
            }
            act[j] = e;
        }
        if (mode == WINDING) {
            int winding = 0;
            int start = 0;
            for (size_t i = 0; i < n; ++i) {
                const int before = winding;
                winding += act[i].dir;
                if (before == 0 && winding != 0)
                    start = act[i].x;
                else if (before != 0 && winding == 0 && act[i].x > start)
                    clipped(y, start, act[i].x);
            }
        } else {
            for (size_t i = 0; i + 1 < n; i += 2)
                if (act[i + 1].x > act[i].x)
                    clipped(y, act[i].x, act[i + 1].x);
        }
        for (size_t i = 0; i < n; ++i) {
            ActiveEdge& e = act[i];
            detail::StepRow(e.x, e.rem, e.stepQ, e.stepR, e.dy);
        }
    }
}

}  // namespace gdi
