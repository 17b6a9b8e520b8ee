#include "platform/gdi/canvas.h"

#include "platform/gdi/raster.h"
#include "platform/vb/error.h"

#include <QStringList>
#include <cmath>

namespace gdi {

using detail::ToPixel;

namespace {

int PixelSizeOf(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

// Calls line(text, last) for each line; CR LF, CR and LF each end one. A text without a break,
// as nearly every label is, goes on as it is: no list is made for it.
template <class LineFn>
void ForEachLine(const QString& text, LineFn&& line)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
        line(text, true);
        return;
    }
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        line(lines[i], i == lines.size() - 1);
}

// Half up; a position beyond Long is VB's overflow.
int Round(double v)
{
    const double r = std::floor(v + 0.5);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        vb::Raise(6);
    return int(r);
}

// Windows fonts that fontconfig's own fallback would draw in a much wider face, which cuts the
// captions laid out for them: the raster "MS Sans Serif" is narrower than Arial, "Small Fonts"
// narrower still.
void SubstituteFonts()
{
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans Condensed"));
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace

QFont MakeFont(const QString& name, double size, bool bold, bool italic, bool underline, bool strikethru)
{
    SubstituteFonts();
    QFont f(name);
    f.setPixelSize(PixelSizeOf(size));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikethru);
    f.setStyleStrategy(QFont::NoAntialias);
    // Without antialiasing the stand-in fonts' small sizes need full hinting: the lighter
    // default leaves gaps after some letters ("Аф рика" at 9 px).
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Canvas::Canvas(int width, int height) : font_(MakeFont(QStringLiteral("MS Sans Serif"), 8.25))
{
    state_.brushColor = 0;
    state_.brushHollow = true;
    image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image_.fill(ToPixel(backColor_));
}

void Canvas::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == image_.width() && height == image_.height())
        return;
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(ToPixel(backColor_));
    detail::Blt(grown, 0, 0, image_.width(), image_.height(), image_, 0, 0, SRCCOPY, 0);
    image_ = grown;
}

void Canvas::Erase()
{
    image_.fill(ToPixel(backColor_));
    if (!picture_.IsEmpty())
        DrawPicture(picture_, 0, 0, picture_.Width(), picture_.Height());
}

void Canvas::SetBackColor(COLORREF color)
{
    backColor_ = color & 0xFFFFFF;
    Erase();
}

void Canvas::SetForeColor(COLORREF color)
{
    state_.penColor = color & 0xFFFFFF;
    state_.textColor = state_.penColor;
}

void Canvas::SetFillStyle(int style)
{
    if (style < 0 || style > 7)
        vb::Raise(380);
    fillStyle_ = style;
    // The hatched styles are drawn as transparent.
    state_.brushHollow = style != 0;
}

void Canvas::SetDrawStyle(int style)
{
    if (style < 0 || style > 6)
        vb::Raise(380);
    drawStyle_ = style;
    state_.penStyle = style == 6 ? PS_SOLID : style;
}

void Canvas::SetDrawMode(int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        vb::Raise(380);
    state_.rop2 = mode;
}

void Canvas::SetDrawWidth(int width)
{
    if (width < 1)
        vb::Raise(380);
    state_.penWidth = width;
}

void Canvas::SetFont(const QFont& font)
{
    ink_.reset();
    font_ = font;
    font_.setStyleStrategy(QFont::NoAntialias);
    font_.setHintingPreference(QFont::PreferFullHinting);
    if (font_.pixelSize() > 0)
        fontSize_ = font_.pixelSize() * 72.0 / 96.0;
    else
        font_.setPixelSize(PixelSizeOf(fontSize_ = font_.pointSizeF()));
}

void Canvas::SetFontName(const QString& name)
{
    SubstituteFonts();
    ink_.reset();
    font_.setFamily(name);
}

void Canvas::SetFontSize(double points)
{
    if (points <= 0)
        vb::Raise(380);
    ink_.reset();
    fontSize_ = points;
    font_.setPixelSize(PixelSizeOf(points));
}

void Canvas::SetFontBold(bool on)
{
    ink_.reset();
    font_.setBold(on);
}

void Canvas::SetFontItalic(bool on)
{
    ink_.reset();
    font_.setItalic(on);
}

void Canvas::SetFontUnderline(bool on)
{
    ink_.reset();
    font_.setUnderline(on);
}

void Canvas::SetFontStrikethru(bool on)
{
    ink_.reset();
    font_.setStrikeOut(on);
}

detail::FontInk& Canvas::Ink() const
{
    if (!ink_)
        ink_ = detail::InkOf(font_);
    return *ink_;
}

void Canvas::SetScaleMode(int mode)
{
    if (mode != vbUser && mode != vbPixels)
        vb::Raise(380);
    if (mode == vbUser && scaleMode_ == vbPixels) {
        scaleWidth_ = float(image_.width());
        scaleHeight_ = float(image_.height());
    }
    if (mode == vbPixels)
        scaleLeft_ = scaleTop_ = 0;
    scaleMode_ = mode;
}

float Canvas::ScaleWidth() const { return scaleMode_ == vbPixels ? float(image_.width()) : scaleWidth_; }
float Canvas::ScaleHeight() const { return scaleMode_ == vbPixels ? float(image_.height()) : scaleHeight_; }

void Canvas::SetScaleLeft(float v)
{
    SetScaleMode(vbUser);
    scaleLeft_ = v;
}

void Canvas::SetScaleTop(float v)
{
    SetScaleMode(vbUser);
    scaleTop_ = v;
}

void Canvas::SetScaleWidth(float v)
{
    if (v == 0)
        vb::Raise(380);
    SetScaleMode(vbUser);
    scaleWidth_ = v;
}

void Canvas::SetScaleHeight(float v)
{
    if (v == 0)
        vb::Raise(380);
    SetScaleMode(vbUser);
    scaleHeight_ = v;
}

void Canvas::Scale(float x1, float y1, float x2, float y2)
{
    if (x1 == x2 || y1 == y2)
        vb::Raise(380);
    SetScaleMode(vbUser);
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

QPointF Canvas::ToPixels(float x, float y) const
{
    if (scaleMode_ == vbPixels)
        return QPointF(x, y);
    return QPointF((double(x) - scaleLeft_) * image_.width() / scaleWidth_,
                   (double(y) - scaleTop_) * image_.height() / scaleHeight_);
}

QPointF Canvas::FromPixels(double px, double py) const
{
    if (scaleMode_ == vbPixels)
        return QPointF(px, py);
    const double w = std::max(image_.width(), 1), h = std::max(image_.height(), 1);
    return QPointF(scaleLeft_ + px * scaleWidth_ / w, scaleTop_ + py * scaleHeight_ / h);
}

QPoint Canvas::PixelAt(float x, float y) const
{
    const QPointF p = ToPixels(x, y);
    return QPoint(Round(p.x()), Round(p.y()));
}

void Canvas::Cls()
{
    Erase();
    currentX_ = currentY_ = 0;
}

void Canvas::PSet(float x, float y, std::optional<COLORREF> color)
{
    const QPoint p = PixelAt(x, y);
    detail::Dab(image_, p.x(), p.y(), ToPixel(color.value_or(state_.penColor)), state_.penWidth, state_.rop2);
    currentX_ = x;
    currentY_ = y;
}

void Canvas::Line(float x1, float y1, float x2, float y2, std::optional<COLORREF> color, LineShape shape)
{
    const QPoint a = PixelAt(x1, y1);
    const QPoint b = PixelAt(x2, y2);
    detail::DrawState pen = state_;
    pen.penColor = color.value_or(state_.penColor) & 0xFFFFFF;
    const quint32 pixel = ToPixel(pen.penColor);
    if (shape == LineShape::Line) {
        int step = 0;
        detail::Stroke(image_, a.x(), a.y(), b.x(), b.y(), pen, pixel, step, false);
    } else {
        const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
        const int t = std::min(a.y(), b.y()), bt = std::max(a.y(), b.y());
        if (shape == LineShape::BoxFilled) {
            detail::FillRect(image_, l, t, r + 1, bt + 1, pixel, pen.rop2);
        } else {
            const bool outline = pen.penStyle != PS_NULL;
            if (!pen.brushHollow) {
                const int in = outline ? 1 : 0;
                detail::FillRect(image_, l + in, t + in, r + 1 - in, bt + 1 - in, ToPixel(pen.brushColor), pen.rop2);
            }
            const POINT corners[4] = {{l, t}, {r, t}, {r, bt}, {l, bt}};
            if (l == r || t == bt) {
                int step = 0;
                detail::Stroke(image_, l, t, r, bt, pen, pixel, step, true);
            } else {
                detail::PolygonOutline(image_, corners, 4, pen);
            }
        }
    }
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::LineTo(float x2, float y2, std::optional<COLORREF> color)
{
    Line(currentX_, currentY_, x2, y2, color, LineShape::Line);
}

void Canvas::Print(const QString& text, bool newLine)
{
    QPointF pos = ToPixels(currentX_, currentY_);
    const double left = ToPixels(scaleMode_ == vbPixels ? 0.f : scaleLeft_, currentY_).x();
    if (!image_.isNull()) {
        detail::FontInk& ink = Ink();
        const quint32 color = ToPixel(state_.textColor);
        ForEachLine(text, [&](const QString& line, bool last) {
            const int advance = ink.Draw(image_, Round(pos.x()), Round(pos.y()), line, color);
            if (last && !newLine) {
                pos.setX(pos.x() + advance);
            } else {
                pos.setX(left);
                pos.setY(pos.y() + ink.Height());
            }
        });
    }
    const QPointF user = FromPixels(pos.x(), pos.y());
    currentX_ = float(user.x());
    currentY_ = float(user.y());
}

float Canvas::TextWidth(const QString& text) const
{
    detail::FontInk& ink = Ink();
    int w = 0;
    ForEachLine(text, [&](const QString& line, bool) { w = std::max(w, ink.Advance(line)); });
    if (scaleMode_ == vbPixels)
        return float(w);
    return float(std::abs(double(w) * scaleWidth_ / std::max(image_.width(), 1)));
}

float Canvas::TextHeight(const QString& text) const
{
    int lines = 0;
    ForEachLine(text, [&lines](const QString&, bool) { ++lines; });
    const int h = Ink().Height() * lines;
    if (scaleMode_ == vbPixels)
        return float(h);
    return float(std::abs(double(h) * scaleHeight_ / std::max(image_.height(), 1)));
}

void Canvas::DrawPicture(const gdi::Picture& picture, int x, int y, int w, int h)
{
    const QImage& src = picture.Image();
    if (src.isNull() || w == 0 || h == 0)
        return;
    if (w == src.width() && h == src.height() && !picture.HasTransparency()) {
        detail::Blt(image_, x, y, w, h, src, 0, 0, SRCCOPY, 0);
        return;
    }
    // Stretched pixels are picked nearest, as GDI's default stretch mode does for colour images;
    // transparent pixels of a GIF leave the canvas as it is. A negative size mirrors.
    const int aw = std::abs(w), ah = std::abs(h);
    const int x0 = w > 0 ? x : x + w, y0 = h > 0 ? y : y + h;
    for (int j = 0; j < ah; ++j) {
        const int dy = y0 + j;
        if (dy < 0 || dy >= image_.height())
            continue;
        int sy = int(qint64(j) * src.height() / ah);
        if (h < 0)
            sy = src.height() - 1 - sy;
        const QRgb* srow = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        quint32* drow = reinterpret_cast<quint32*>(image_.scanLine(dy));
        for (int i = 0; i < aw; ++i) {
            const int dx = x0 + i;
            if (dx < 0 || dx >= image_.width())
                continue;
            int sx = int(qint64(i) * src.width() / aw);
            if (w < 0)
                sx = src.width() - 1 - sx;
            const QRgb s = srow[sx];
            if (picture.HasTransparency() && qAlpha(s) < 128)
                continue;
            drow[dx] = s | 0xFF000000u;
        }
    }
}

void Canvas::PaintPicture(const gdi::Picture& picture, float x, float y, std::optional<float> width,
                          std::optional<float> height)
{
    if (picture.IsEmpty())
        return;
    const QPoint at = PixelAt(x, y);
    int w = picture.Width(), h = picture.Height();
    if (width || height) {
        const QPointF origin = ToPixels(0, 0);
        if (width)
            w = Round(ToPixels(*width, 0).x() - origin.x());
        if (height)
            h = Round(ToPixels(0, *height).y() - origin.y());
    }
    DrawPicture(picture, at.x(), at.y(), w, h);
}

void Canvas::SetPicture(const gdi::Picture& picture)
{
    picture_ = picture;
    if (autoSize_ && !picture.IsEmpty())
        Resize(picture.Width(), picture.Height());
    Erase();
}

COLORREF Canvas::Point(float x, float y) const
{
    const QPoint p = PixelAt(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= image_.width() || p.y() >= image_.height())
        return -1;
    return detail::FromPixel(reinterpret_cast<const quint32*>(image_.constScanLine(p.y()))[p.x()]);
}

}  // namespace gdi
