#pragma once
// The transforms from stored positions to pixels of the map canvas. Both follow the view state
// (Zoom, ScrollX, ScrollY): the zoomed map is shifted by |Zoom - 1| times the scroll positions.
#include "platform/vb/convert.h"
#include "platform/vb/types.h"

#include <vector>

namespace Модуль1 {

struct PointRec;

// The map-to-pixel transform for one drawing step. Only the two spans of the header are used, so
// their signs set the directions and the bounds' midpoint is taken as 0 degrees.
struct MapFrame {
    vb::Double spanX = 1;  // KX2 - KX1
    vb::Double spanY = 1;  // KY2 - KY1
    vb::Double W = 0;      // width and height of the zoomed map in pixels
    vb::Double H = 0;
    vb::Double shiftX = 0;  // |Zoom - 1| * ScrollX
    vb::Double shiftY = 0;

    // A header whose two bounds are equal divides by zero: error 11, or 6 at the zero meridian.
    vb::Double X(vb::Double longitude) const { return W / 2 + vb::Divide(W * longitude, spanX) - shiftX; }
    vb::Double Y(vb::Double latitude) const { return H / 2 + vb::Divide(H * latitude, spanY) - shiftY; }
};

// |Zoom - 1| * ScrollX and * ScrollY, in single precision as the view state is held.
vb::Single ShiftX();
vb::Single ShiftY();

// The frame of a canvas of this size: the header's bounds converted under the regional settings
// (error 13 for a bound that is no number), W and H the size times Zoom.
MapFrame KartaFrame(vb::Double canvasWidth, vb::Double canvasHeight);

// The region transform: a point at base scale to canvas pixels, rounded half to even.
PointRec RegionPoint(const PointRec& base);
// Every point of from into to, which has from's length.
void TransformPoints(const std::vector<PointRec>& from, std::vector<PointRec>& to);

}  // namespace Модуль1
