#pragma once
// Pixel work on a device's image: mixes, spans, pens, polygon fills and block transfers. All of
// it is aliased, so colours land exactly.
#include "platform/gdi/spans.h"
#include "platform/gdi/types.h"

#include <QImage>

namespace gdi::detail {

// What GDI keeps in a device context for drawing.
struct DrawState {
    COLORREF penColor = 0;
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF brushColor = RGB(255, 255, 255);
    bool brushHollow = false;
    COLORREF textColor = 0;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
};

// A Windows colour as a pixel of Format_RGB32, and back.
inline quint32 ToPixel(COLORREF c)
{
    return 0xFF000000u | (quint32(GetRValue(c)) << 16) | (quint32(GetGValue(c)) << 8) | quint32(GetBValue(c));
}
inline COLORREF FromPixel(quint32 p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

// The mix of a pen or brush colour with the destination (R2_* modes; unknown modes copy).
quint32 Mix(int rop2, quint32 pen, quint32 dst);
// The ternary raster operation of BitBlt (the code's middle byte) on pattern, source, destination.
quint32 Rop3(quint32 rop, quint32 pattern, quint32 src, quint32 dst);

void FillSpan(QImage& image, int y, int x0, int x1, quint32 color, int rop2);
void FillSpans(QImage& image, const SpanSet& spans, quint32 color, int rop2);
void FillPolygon(QImage& image, const POINT* points, int count, int mode, quint32 color, int rop2,
                 const PointBox* box = nullptr);
void FillRect(QImage& image, int left, int top, int right, int bottom, quint32 color, int rop2);

// One dab of the pen at (x, y): a pixel, or a disc of the pen's width.
void Dab(QImage& image, int x, int y, quint32 color, int width, int rop2);

// A pen stroke from (x0, y0) towards (x1, y1); the end point itself is drawn only when asked.
// styleStep carries the dash pattern's position from one stroke to the next.
void Stroke(QImage& image, int x0, int y0, int x1, int y1, const DrawState& pen, quint32 color,
            int& styleStep, bool drawLast);

// The outline of a closed polygon with the state's pen.
// box is the points' own, when the caller has it already.
void PolygonOutline(QImage& image, const POINT* points, int count, const DrawState& pen,
                    const PointBox* box = nullptr);

// Block transfer between images (they may be the same); the rectangle is clipped to both.
void Blt(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, quint32 rop,
         quint32 brush);

}  // namespace gdi::detail
