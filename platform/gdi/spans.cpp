#include "platform/gdi/spans.h"

#include <cmath>

namespace gdi {

namespace detail {

namespace {

// floor(dx / dy) and the remainder; steep edges, the most common ones, need no division.
inline void SetSteps(Edge& e)
{
    if (e.dx >= 0 && e.dx < e.dy) {
        e.stepQ = 0;
        e.stepR = e.dx;
    } else if (e.dx < 0 && -e.dx <= e.dy) {
        e.stepQ = -1;
        e.stepR = e.dx + e.dy;
    } else {
        e.stepQ = e.dx / e.dy;
        e.stepR = e.dx - e.stepQ * e.dy;
        if (e.stepR < 0) {
            --e.stepQ;
            e.stepR += e.dy;
        }
    }
}

// The edge from a to b, which must lie on different rows.
inline Edge MakeEdge(const POINT& a, const POINT& b)
{
    const bool down = a.y < b.y;
    const POINT& top = down ? a : b;
    const POINT& bottom = down ? b : a;
    Edge e;
    e.dir = down ? 1 : -1;
    e.ytop = top.y;
    e.ybottom = bottom.y;
    e.xtop = top.x;
    e.dx = bottom.x - top.x;
    e.dy = bottom.y - top.y;
    SetSteps(e);
    return e;
}

// Edges up to these sizes walk their rows in 32.32 fixed point. dx·2^32 is exact in a double and
// its quotient by dy is off by half a unit of 2^-32 at most, so the slope taken below is under
// dx / dy by less than four units; the crossing of row k of the edge then lies less than
// 4k·2^-32 below its exact position, which is a whole number or at least 1/dy below the next
// one, and 4·dy·(dy − 1) < 2^32 keeps the rounded-up crossing exact.
constexpr int kFixedRows = 32768;
constexpr int kFixedWidth = 1 << 20;

// Flips the crossings of rows k0 .. k0 + n − 1 of the edge from (x, row 0) that goes dx across
// and dy down, into the grid rows from `row` on.
inline void FlipFixed(std::uint64_t* row, int stride, int x, int dx, int dy, int k0, int n, int left, int limit)
{
    // Truncation is within one of the quotient either way.
    const std::int64_t slope = std::int64_t(double(dx) * 4294967296.0 / dy) - 2;
    // The whole part of acc + 2^32 − 1 is the crossing rounded up.
    std::int64_t acc = (std::int64_t(x) << 32) + slope * k0 + 0xFFFFFFFFll;
    const unsigned width = unsigned(limit - left);
    const int lo = std::min(x, x + dx), hi = std::max(x, x + dx);
    if (lo >= left && hi < limit) {
        for (int k = 0; k < n; ++k, row += stride, acc += slope) {
            const unsigned col = unsigned(int(acc >> 32) - left);
            row[col >> 6] ^= std::uint64_t(1) << (col & 63);
        }
        return;
    }
    for (int k = 0; k < n; ++k, row += stride, acc += slope) {
        const unsigned col = unsigned(std::max(int(acc >> 32), left) - left);
        if (col < width)
            row[col >> 6] ^= std::uint64_t(1) << (col & 63);
    }
}

}  // namespace

void BuildEdges(const POINT* points, int count, std::vector<Edge>& edges, int& used, int& ymin, int& ymax)
{
    ymin = INT_MAX;
    ymax = INT_MIN;
    used = 0;
    if (!points || count < 2)
        return;
    // The buffer only grows, so that a polygon costs no clearing of it.
    if (edges.size() < size_t(count))
        edges.resize(size_t(count) * 2);
    Edge* out = edges.data();
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[i + 1 < count ? i + 1 : 0];
        if (a.y == b.y)
            continue;
        const Edge& e = *out++ = MakeEdge(a, b);
        ymin = std::min(ymin, e.ytop);
        ymax = std::max(ymax, e.ybottom);
    }
    used = int(out - edges.data());
}

bool MarkParity(const POINT* points, int count, const PointBox& box, const RECT& clip,
                std::vector<std::uint64_t>& buffer, ParityGrid& grid)
{
    grid.rows = 0;
    if (!points || count < 2)
        return true;
    const int minX = box.minX, maxX = box.maxX, minY = box.minY, maxY = box.maxY;
    const int top = std::max(minY, clip.top), bottom = std::min(maxY, clip.bottom);
    // Every crossing lies in [minX, maxX], and a span ends at a crossing.
    if (top >= bottom || maxX <= clip.left || minX >= clip.right)
        return true;
    const int left = std::max(minX, clip.left);
    const int limit = maxX < clip.right ? maxX + 1 : clip.right;  // first column left out
    const std::int64_t words = (std::int64_t(limit) - left + 63) / 64;
    const std::int64_t cells = words * (bottom - top);
    constexpr std::int64_t kMaxCells = std::int64_t(1) << 20;  // 8 MB, kept for the next polygon
    if (cells > kMaxCells)
        return false;
    if (buffer.size() < size_t(cells))
        buffer.resize(size_t(cells));
    std::uint64_t* const bits = buffer.data();
    std::fill_n(bits, size_t(cells), std::uint64_t(0));
    const int stride = int(words);
    // Flips the bit of pixel x on a row; crossings left of the grid count at its left edge.
    auto flip = [&](std::uint64_t* row, int x) {
        const unsigned col = unsigned(std::max(x, left) - left);
        if (col < unsigned(limit - left))
            row[col >> 6] ^= std::uint64_t(1) << (col & 63);
    };
    // Flips commute, so the closing edge may come first.
    POINT b = points[count - 1];
    for (int i = 0; i < count; ++i) {
        const POINT a = b;
        b = points[i];
        if (a.y == b.y)
            continue;
        const bool down = a.y < b.y;
        const POINT t = down ? a : b;
        const POINT u = down ? b : a;
        const int y0 = std::max(t.y, top), y1 = std::min(u.y, bottom);
        if (y0 >= y1)
            continue;
        std::uint64_t* row = bits + std::ptrdiff_t(y0 - top) * stride;
        // Most edges of a detailed outline span one row, crossing it at their upper end.
        if (u.y - t.y == 1) {
            flip(row, t.x);
            continue;
        }
        const int lo = std::min(t.x, u.x), hi = std::max(t.x, u.x);
        if (lo >= limit)
            continue;
        const int edgeX = u.x - t.x, edgeY = u.y - t.y;
        if (edgeY <= kFixedRows && edgeX < kFixedWidth && edgeX > -kFixedWidth) {
            FlipFixed(row, stride, t.x, edgeX, edgeY, y0 - t.y, y1 - y0, left, limit);
            continue;
        }
        const Edge e = MakeEdge(t, u);
        const ActiveEdge start = StartEdge(e, y0);
        int x = start.x, rem = start.rem;
        const int stepQ = e.stepQ, stepR = e.stepR, dy = e.dy;
        if (lo >= left && hi < limit) {
            for (int y = y0; y < y1; ++y, row += stride) {
                const unsigned col = unsigned(x - left);
                row[col >> 6] ^= std::uint64_t(1) << (col & 63);
                StepRow(x, rem, stepQ, stepR, dy);
            }
        } else {
            for (int y = y0; y < y1; ++y, row += stride) {
                flip(row, x);
                StepRow(x, rem, stepQ, stepR, dy);
            }
        }
    }
    grid.bits = bits;
    grid.left = left;
    grid.top = top;
    grid.rows = bottom - top;
    grid.words = stride;
    grid.right = limit;
    return true;
}

}  // namespace detail

namespace {

RECT RegionBox() { return RECT{-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit}; }

}  // namespace

ScanBuffers& SharedScanBuffers()
{
    static ScanBuffers buffers;
    return buffers;
}

void SpanSet::Builder::Add(int y, int x0, int x1)
{
    if (x1 <= x0)
        return;
    if (rowStart_.empty()) {
        top_ = y;
        lastRow_ = y;
        rowStart_.push_back(0);
    }
    // Close the rows up to y, empty ones included.
    while (lastRow_ < y) {
        rowStart_.push_back(int(spans_.size()));
        ++lastRow_;
    }
    int rowBegin = rowStart_.back();
    if (int(spans_.size()) > rowBegin && spans_.back().x1 >= x0) {
        spans_.back().x1 = std::max(spans_.back().x1, x1);
        return;
    }
    spans_.push_back({x0, x1});
}

SpanSet SpanSet::Builder::Finish()
{
    SpanSet s;
    if (spans_.empty())
        return s;
    s.top_ = top_;
    s.rowStart_ = std::move(rowStart_);
    s.rowStart_.push_back(int(spans_.size()));
    s.spans_ = std::move(spans_);
    // Trailing rows without spans cannot occur: a row is opened only by a span. Leading ones
    // neither, as the first span opens the first row.
    *this = Builder();
    return s;
}

bool SpanSet::Contains(int x, int y) const
{
    if (spans_.empty() || y < top_ || y >= Bottom())
        return false;
    const Span* b = RowBegin(y);
    const Span* e = RowEnd(y);
    // The first span that ends after x.
    const Span* it = std::upper_bound(b, e, x, [](int v, const Span& s) { return v < s.x1; });
    return it != e && it->x0 <= x;
}

RECT SpanSet::Box() const
{
    RECT r;
    if (spans_.empty())
        return r;
    r.left = INT_MAX;
    r.right = INT_MIN;
    for (int y = top_; y < Bottom(); ++y) {
        if (RowBegin(y) == RowEnd(y))
            continue;
        r.left = std::min(r.left, RowBegin(y)->x0);
        r.right = std::max(r.right, (RowEnd(y) - 1)->x1);
    }
    r.top = top_;
    r.bottom = Bottom();
    return r;
}

int SpanSet::Kind() const
{
    if (spans_.empty())
        return NULLREGION;
    const Span first = spans_.front();
    for (int y = top_; y < Bottom(); ++y) {
        if (RowEnd(y) - RowBegin(y) != 1 || RowBegin(y)->x0 != first.x0 || RowBegin(y)->x1 != first.x1)
            return COMPLEXREGION;
    }
    return SIMPLEREGION;
}

void SpanSet::Offset(int dx, int dy)
{
    if (spans_.empty())
        return;
    top_ += dy;
    for (Span& s : spans_) {
        s.x0 += dx;
        s.x1 += dx;
    }
}

SpanSet SpanSet::Rect(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const RECT box = RegionBox();
    Builder b;
    left = std::max(left, box.left);
    right = std::min(right, box.right);
    for (int y = std::max(top, box.top); y < std::min(bottom, box.bottom); ++y)
        b.Add(y, left, right);
    return b.Finish();
}

SpanSet SpanSet::Polygon(const POINT* points, int count, int mode)
{
    Builder b;
    ScanPolygon(points, count, mode, RegionBox(), [&b](int y, int x0, int x1) { b.Add(y, x0, x1); });
    return b.Finish();
}

SpanSet SpanSet::RoundRect(int left, int top, int right, int bottom, int w, int h)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    Builder b;
    if (right == left || bottom == top)
        return b.Finish();
    const double rx = std::min(std::abs(double(w)), double(right) - double(left)) / 2;
    const double ry = std::min(std::abs(double(h)), double(bottom) - double(top)) / 2;
    if (rx <= 0 || ry <= 0)
        return Rect(left, top, right, bottom);
    const RECT box = RegionBox();
    for (int y = std::max(top, box.top); y < std::min(bottom, box.bottom); ++y) {
        const double cy = y + 0.5;
        double ey = 0;
        if (cy < top + ry)
            ey = (top + ry - cy) / ry;
        else if (cy > bottom - ry)
            ey = (cy - (bottom - ry)) / ry;
        if (ey > 1)
            continue;
        const double half = rx * std::sqrt(1 - ey * ey);
        // Pixels whose centres lie between the two corner arcs.
        const int x0 = int(std::ceil(left + rx - half - 0.5));
        const int x1 = int(std::floor(right - rx + half - 0.5)) + 1;
        b.Add(y, std::max({x0, left, int(box.left)}), std::min({x1, right, int(box.right)}));
    }
    return b.Finish();
}

namespace {

bool Apply(int mode, bool a, bool b)
{
    switch (mode) {
    case RGN_AND: return a && b;
    case RGN_OR: return a || b;
    case RGN_XOR: return a != b;
    case RGN_DIFF: return a && !b;
    default: return a;
    }
}

}  // namespace

SpanSet SpanSet::Combine(const SpanSet& a, const SpanSet& b, int mode)
{
    if (mode == RGN_COPY)
        return a;
    Builder out;
    const bool aEmpty = a.IsEmpty();
    const bool bEmpty = b.IsEmpty();
    if (aEmpty && bEmpty)
        return out.Finish();
    const int top = aEmpty ? b.Top() : bEmpty ? a.Top() : std::min(a.Top(), b.Top());
    const int bottom = aEmpty ? b.Bottom() : bEmpty ? a.Bottom() : std::max(a.Bottom(), b.Bottom());
    for (int y = top; y < bottom; ++y) {
        const Span *ia = nullptr, *ea = nullptr, *ib = nullptr, *eb = nullptr;
        if (!aEmpty && y >= a.Top() && y < a.Bottom()) {
            ia = a.RowBegin(y);
            ea = a.RowEnd(y);
        }
        if (!bEmpty && y >= b.Top() && y < b.Bottom()) {
            ib = b.RowBegin(y);
            eb = b.RowEnd(y);
        }
        // Sweep the span boundaries of both rows from left to right.
        bool inA = false, inB = false, inOut = false;
        int start = 0;
        while (ia != ea || ib != eb) {
            int xa = ia != ea ? (inA ? ia->x1 : ia->x0) : INT_MAX;
            int xb = ib != eb ? (inB ? ib->x1 : ib->x0) : INT_MAX;
            int x = std::min(xa, xb);
            if (xa == x) {
                if (inA)
                    ++ia;
                inA = !inA;
            }
            if (xb == x) {
                if (inB)
                    ++ib;
                inB = !inB;
            }
            bool now = Apply(mode, inA, inB);
            if (now && !inOut)
                start = x;
            else if (!now && inOut)
                out.Add(y, start, x);
            inOut = now;
        }
    }
    return out.Finish();
}

}  // namespace gdi
