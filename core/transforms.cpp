#include "core/transforms.h"

#include "core/modul1.h"
#include "platform/vb/convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Модуль1 {

namespace {

// Zoom - 1 and the product with a scroll position are Single arithmetic.
vb::Single Shift(vb::Single scroll) { return std::fabs(Zoom - 1.0f) * scroll; }

}  // namespace

vb::Single ShiftX() { return Shift(ScrollX); }
vb::Single ShiftY() { return Shift(ScrollY); }

MapFrame KartaFrame(vb::Double canvasWidth, vb::Double canvasHeight)
{
    MapFrame f;
    f.spanX = vb::CDbl(KartaHead.KX2) - vb::CDbl(KartaHead.KX1);
    f.spanY = vb::CDbl(KartaHead.KY2) - vb::CDbl(KartaHead.KY1);
    f.W = canvasWidth * Zoom;
    f.H = canvasHeight * Zoom;
    f.shiftX = ShiftX();
    f.shiftY = ShiftY();
    return f;
}

PointRec RegionPoint(const PointRec& base)
{
    const vb::Double zoom = Zoom;
    return {vb::RoundToLong(zoom * base.PX - ShiftX()), vb::RoundToLong(zoom * base.PY - ShiftY())};
}

void TransformPoints(const std::vector<PointRec>& from, std::vector<PointRec>& to)
{
    const vb::Double zoom = Zoom;
    const vb::Double sx = ShiftX(), sy = ShiftY();
    const PointRec* src = from.data();
    PointRec* dst = to.data();
    const size_t n = std::min(from.size(), to.size());
    // At Zoom 1 every point is its own whole-number image.
    if (zoom == 1 && sx == 0 && sy == 0) {
        std::copy_n(src, n, dst);
        return;
    }
    size_t i = 0;
#if defined(__SSE2__)
    // Both coordinates of a point at once, rounded as RoundToLong rounds (the current mode, half
    // to even); a point whose result is Long's lowest value goes the scalar way, which raises the
    // overflow when it is one.
    const __m128d scale = _mm_set1_pd(zoom), shift = _mm_set_pd(sy, sx);
    const __m128i lowest = _mm_set1_epi32(std::numeric_limits<vb::Long>::min());
    for (; i < n; ++i) {
        const __m128d p = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i)));
        const __m128i r = _mm_cvtpd_epi32(_mm_sub_pd(_mm_mul_pd(p, scale), shift));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(r, lowest)) & 0xFF) [[unlikely]]
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), r);
    }
#endif
    for (; i < n; ++i) {
        dst[i].PX = vb::RoundToLong(zoom * src[i].PX - sx);
        dst[i].PY = vb::RoundToLong(zoom * src[i].PY - sy);
    }
}

}  // namespace Модуль1
