#pragma once
// Regions: pixel sets with GDI's rules (see spans.h), addressed by handle.
#include "platform/gdi/objects.h"
#include "platform/gdi/types.h"

#include <QRegion>

namespace gdi {

// 0 when fewer than 3 points are given, the mode is neither ALTERNATE nor WINDING, or a point
// lies outside GDI's 27-bit coordinate range. Regions keep only their pixels within
// kRegionLimit of the origin (spans.h).
HRGN CreatePolygonRgn(const POINT* points, int count, int mode);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int widthEllipse, int heightEllipse);

// Non-zero when pixel (x, y) belongs to the region; 0 for an unknown handle.
int PtInRegion(HRGN region, int x, int y);
// Stores src1 <mode> src2 in dest (src2 is not read for RGN_COPY); returns NULLREGION,
// SIMPLEREGION or COMPLEXREGION, RGN_ERROR for an unknown handle or mode.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);

// The region's pixels for a widget mask (a window's shape); empty for an unknown handle.
QRegion ToQRegion(HRGN region);

}  // namespace gdi
