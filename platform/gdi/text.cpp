#include "platform/gdi/text.h"

#include <QPainter>
#include <algorithm>

namespace gdi::detail {

namespace {

// Bounds on what is kept, a few megabytes a font: a program that prints ever new texts (a clock)
// only refills the table.
constexpr qsizetype kMaxLines = 4096;
constexpr size_t kMaxRuns = size_t(1) << 18;
constexpr size_t kMaxFonts = 16;
constexpr qint64 kMaxInkSide = 4096;

constexpr quint32 kRgb = 0x00FFFFFFu;

}  // namespace

FontInk::FontInk(const QFont& font)
    : font_(font), metrics_(font), ascent_(metrics_.ascent()), height_(metrics_.height())
{
}

FontInk::Line& FontInk::Find(const QString& text)
{
    auto it = lines_.find(text);
    if (it != lines_.end())
        return *it;
    if (lines_.size() >= kMaxLines || runs_ >= kMaxRuns) {
        lines_.clear();
        runs_ = 0;
    }
    Line line;
    line.advance = metrics_.horizontalAdvance(text);
    return *lines_.insert(text, std::move(line));
}

int FontInk::Advance(const QString& line) { return Find(line).advance; }

void FontInk::Capture(const QString& text, Line& line)
{
    line.captured = true;
    // Room for glyphs that reach beyond the advance or the line box (italics, accents); ink that
    // touches the border may have been cut, so such a line is left to the painter.
    const int mx = std::max(metrics_.maxWidth(), height_) + 2;
    const int my = height_ + 2;
    const qint64 w = qint64(std::max(line.advance, 0)) + 2 * mx;
    const qint64 h = qint64(height_) + 2 * my;
    if (w > kMaxInkSide || h > kMaxInkSide) {
        line.painted = true;
        return;
    }
    // One image for every capture: a painter on a new image costs more than the line.
    if (scratch_.width() < w || scratch_.height() < h)
        scratch_ = QImage(int(std::max<qint64>(w, scratch_.width())), int(std::max<qint64>(h, scratch_.height())),
                          QImage::Format_RGB32);
    scratch_.fill(0xFF000000u);
    {
        QPainter p(&scratch_);
        p.setFont(font_);
        p.setPen(QColor(255, 255, 255));
        p.drawText(QPointF(mx, my + ascent_), text);
    }
    const int iw = int(w), ih = int(h);
    for (int y = 0; y < ih; ++y) {
        const quint32* row = reinterpret_cast<const quint32*>(scratch_.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= iw; ++x) {
            const quint32 p = x < iw ? row[x] & kRgb : 0;
            if (p != 0 && (p != kRgb || x == 0 || y == 0 || x == iw - 1 || y == ih - 1)) {
                line.painted = true;
                line.runs.clear();
                return;
            }
            if (p != 0 && start < 0)
                start = x;
            if (p == 0 && start >= 0) {
                line.runs.push_back({y - my, start - mx, x - mx});
                start = -1;
            }
        }
    }
}

void FontInk::Paint(QImage& image, int x, int y, const QString& line, quint32 color) const
{
    QPainter p(&image);
    p.setFont(font_);
    p.setPen(QColor::fromRgb(color));
    p.drawText(QPointF(x, y + ascent_), line);
}

int FontInk::Draw(QImage& image, int x, int y, const QString& text, quint32 color)
{
    if (text.isEmpty())
        return 0;
    Line& line = Find(text);
    if (image.isNull())
        return line.advance;
    // A text printed once, as a changing read-out is, is not worth keeping.
    if (!line.captured && ++line.prints >= 2) {
        Capture(text, line);
        runs_ += line.runs.size();
    }
    if (!line.captured || line.painted || image.format() != QImage::Format_RGB32) {
        Paint(image, x, y, text, color);
        return line.advance;
    }
    const qint64 width = image.width(), height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const quint32 pixel = 0xFF000000u | color;
    for (const Run& r : line.runs) {
        const qint64 row = qint64(y) + r.y;
        if (row < 0 || row >= height)
            continue;
        const qint64 x0 = std::max<qint64>(qint64(x) + r.x0, 0);
        const qint64 x1 = std::min<qint64>(qint64(x) + r.x1, width);
        if (x0 < x1) {
            quint32* p = reinterpret_cast<quint32*>(bits + row * stride);
            std::fill(p + x0, p + x1, pixel);
        }
    }
    return line.advance;
}

void FontInk::Forget()
{
    lines_.clear();
    runs_ = 0;
}

namespace {

std::vector<std::shared_ptr<FontInk>>& Fonts()
{
    // Never destroyed: fonts must not outlive the application object, so none is released at exit.
    static auto& fonts = *new std::vector<std::shared_ptr<FontInk>>();
    return fonts;
}

}  // namespace

void ForgetInk()
{
    for (const auto& f : Fonts())
        f->Forget();
}

std::shared_ptr<FontInk> InkOf(const QFont& font)
{
    auto& fonts = Fonts();
    for (const auto& f : fonts)
        if (f->Font() == font)
            return f;
    if (fonts.size() >= kMaxFonts)
        fonts.erase(fonts.begin());
    fonts.push_back(std::make_shared<FontInk>(font));
    return fonts.back();
}

}  // namespace gdi::detail
