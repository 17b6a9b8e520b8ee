#pragma once
// Lines of text in one font as the painter inks them. The map prints the same labels at every
// repaint; laying a line out and opening a painter for it costs far more than its pixels, so the
// ink of a line printed again is taken once and copied after that.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace gdi::detail {

class FontInk {
public:
    explicit FontInk(const QFont& font);
    FontInk(const FontInk&) = delete;
    FontInk& operator=(const FontInk&) = delete;

    const QFont& Font() const { return font_; }
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }
    // QFontMetrics::horizontalAdvance of one line (no line breaks).
    int Advance(const QString& line);
    // Draws one line in color with the top of its line box at (x, y), as QPainter::drawText at
    // (x, y + ascent) would on an RGB32 image; returns its advance, so that a print looks the line
    // up once.
    int Draw(QImage& image, int x, int y, const QString& line, quint32 color);
    // Drops every kept line: the next prints lay them out afresh, as in a program just started.
    void Forget();

private:
    struct Run {
        int y, x0, x1;  // [x0, x1) of row y, from the pen position at the top of the line box
    };
    struct Line {
        int advance = 0;
        int prints = 0;
        bool captured = false;
        bool painted = false;  // its ink is not plain on-off pixels: the painter draws it each time
        std::vector<Run> runs;
    };
    Line& Find(const QString& line);
    void Capture(const QString& text, Line& line);
    void Paint(QImage& image, int x, int y, const QString& line, quint32 color) const;

    QFont font_;
    QFontMetrics metrics_;
    int ascent_ = 0;
    int height_ = 0;
    QHash<QString, Line> lines_;
    size_t runs_ = 0;  // kept by all lines
    QImage scratch_;   // where lines are inked to be kept
};

// The ink of a font, shared by every canvas that uses an equal font.
std::shared_ptr<FontInk> InkOf(const QFont& font);
// Forget on the ink of every font (the repaint benchmark's first repaint after opening a map).
void ForgetInk();

}  // namespace gdi::detail
