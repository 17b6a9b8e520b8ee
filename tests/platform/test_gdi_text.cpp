// Canvas text keeps what it has inked for a line and copies it at the next print: every print
// must still give exactly the pixels and advance of the painter drawing the line itself.
#include "platform/gdi/canvas.h"
#include "platform/gdi/fonts.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <functional>

using namespace gdi;

namespace {

constexpr int kW = 120, kH = 40;
constexpr COLORREF kBack = RGB(250, 250, 240);
constexpr COLORREF kFore = RGB(20, 90, 160);

QImage Reference(const QFont& font, const QString& text, const std::vector<QPoint>& at)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 240));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(20, 90, 160));
    const int ascent = QFontMetrics(font).ascent();
    for (const QPoint& pt : at)
        p.drawText(QPointF(pt.x(), pt.y() + ascent), text);
    return image;
}

// Prints text at each point, the first time and from what was kept alike.
void PrintAt(Canvas& c, const QString& text, const std::vector<QPoint>& at)
{
    for (const QPoint& pt : at) {
        c.SetCurrentX(float(pt.x()));
        c.SetCurrentY(float(pt.y()));
        c.Print(text, false);
    }
}

int Differences(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

struct FontCase {
    const char* name;
    double size;
    bool bold, italic, underline, strike;
};

const FontCase kFonts[] = {
    {"MS Sans Serif", 8.25, false, false, false, false}, {"MS Sans Serif", 9.75, true, false, false, false},
    {"Arial", 12, false, true, false, false},           {"Times New Roman", 14, true, true, false, false},
    {"Small Fonts", 6.75, false, false, true, false},   {"Courier New", 11, false, false, false, true},
    {"Arial", 20, true, false, true, true},
};

const char* const kTexts[] = {"Москва", "30", "Wg_|j (Ёж)", "Санкт-Петербург 120", " .", "fi ﬁ Ω ÄÖ"};

}  // namespace

TEST(GdiText, PrintGivesThePaintersPixelsAndAdvanceEveryTime)
{
    // Inside, cut by every edge, and far beyond the canvas.
    const std::vector<QPoint> at = {{4, 3}, {37, 14}, {-9, -6}, {kW - 20, kH - 7}, {-3, kH - 12}, {kW + 5, 2}, {60, -300}};
    for (const FontCase& f : kFonts) {
        for (const char* t : kTexts) {
            const QString text = QString::fromUtf8(t);
            Canvas c(kW, kH);
            c.SetBackColor(kBack);
            c.SetForeColor(kFore);
            c.SetFont(MakeFont(f.name, f.size, f.bold, f.italic, f.underline, f.strike));
            PrintAt(c, text, at);
            const QImage expected = Reference(c.Font(), text, at);
            ASSERT_EQ(Differences(c.Image(), expected), 0) << f.name << " " << f.size << " \"" << t << "\"";

            const QFontMetrics fm(c.Font());
            EXPECT_EQ(c.TextWidth(text), fm.horizontalAdvance(text)) << t;
            EXPECT_EQ(c.TextHeight(text), fm.height());
            c.SetCurrentX(5);
            c.Print(text, false);
            EXPECT_EQ(c.CurrentX(), 5 + fm.horizontalAdvance(text)) << t;
        }
    }
}

TEST(GdiText, EachFontPropertyChangesWhatTheNextPrintDraws)
{
    const QString text = QStringLiteral("Рим 45");
    // Twice, so that the second print copies what the first one inked.
    const std::vector<QPoint> at = {{6, 8}, {6, 8}};
    const std::vector<std::function<void(Canvas&)>> changes = {
        [](Canvas& c) { c.SetFontName("Times New Roman"); }, [](Canvas& c) { c.SetFontSize(14); },
        [](Canvas& c) { c.SetFontBold(true); },               [](Canvas& c) { c.SetFontItalic(true); },
        [](Canvas& c) { c.SetFontUnderline(true); },          [](Canvas& c) { c.SetFontStrikethru(true); },
        [](Canvas& c) { c.SetFont(MakeFont("Courier New", 12)); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        Canvas c(kW, kH);
        c.SetBackColor(kBack);
        c.SetForeColor(kFore);
        c.SetFontSize(9.75);
        PrintAt(c, text, at);
        c.TextWidth(text);
        const QFont before = c.Font();
        changes[i](c);
        c.SetBackColor(kBack);
        PrintAt(c, text, at);
        const QImage expected = Reference(c.Font(), text, at);
        ASSERT_NE(Differences(Reference(before, text, at), expected), 0) << "change " << i;
        EXPECT_EQ(Differences(c.Image(), expected), 0) << "change " << i;
        EXPECT_EQ(c.TextWidth(text), QFontMetrics(c.Font()).horizontalAdvance(text)) << "change " << i;
    }
}

TEST(GdiText, LinesOfOnePrintFollowEachOtherInTheForeColorOfTheMoment)
{
    Canvas c(kW, kH);
    c.SetBackColor(kBack);
    c.SetForeColor(kFore);
    c.SetFontSize(8.25);
    const int h = QFontMetrics(c.Font()).height();
    c.SetCurrentX(3);
    c.Print("Ab\r\ncd");
    c.SetForeColor(RGB(200, 0, 0));
    c.SetCurrentX(60);
    c.SetCurrentY(0);
    c.Print("Ab");

    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(QColor(250, 250, 240));
    QPainter p(&expected);
    p.setFont(c.Font());
    const int ascent = QFontMetrics(c.Font()).ascent();
    p.setPen(QColor(20, 90, 160));
    p.drawText(QPointF(3, ascent), "Ab");
    p.drawText(QPointF(0, h + ascent), "cd");
    p.setPen(QColor(200, 0, 0));
    p.drawText(QPointF(60, ascent), "Ab");
    p.end();
    EXPECT_EQ(Differences(c.Image(), expected), 0);
    EXPECT_EQ(c.CurrentY(), float(h));
}

TEST(GdiText, ThousandsOfDifferentTextsStillPrintExactly)
{
    Canvas c(kW, kH);
    c.SetForeColor(kFore);
    const QString city = QStringLiteral("Москва");
    const std::vector<QPoint> at = {{10, 10}, {10, 10}};
    PrintAt(c, city, at);
    const QFontMetrics fm(c.Font());
    for (int i = 0; i < 6000; ++i) {
        const QString text = QString::number(i * 7919);
        for (int twice = 0; twice < 2; ++twice) {
            c.SetCurrentX(2);
            c.SetCurrentY(2);
            c.Print(text, false);
        }
        ASSERT_EQ(c.CurrentX(), 2 + fm.horizontalAdvance(text)) << i;
    }
    c.SetBackColor(kBack);
    PrintAt(c, city, at);
    EXPECT_EQ(Differences(c.Image(), Reference(c.Font(), city, at)), 0);
}

// The font box lists installed families: a family the user left as it was keeps the Windows
// name it came with, though several names share its stand-in.
TEST(FontStandIns, AChosenFamilyGoesBackToTheWindowsNameItCameFrom)
{
    const struct {
        const char* installed;
        const char* preset;
        const char* kept;
    } rows[] = {
        {"Liberation Sans", "Arial", "Arial"},
        {"liberation sans", "Tahoma", "Tahoma"},
        {"Liberation Sans", "", "MS Sans Serif"},
        {"Liberation Serif", "Arial", "Times New Roman"},
        {"DejaVu Sans", "Comic Sans MS", "Comic Sans MS"},
        {"Noto Sans", "Arial", "Noto Sans"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(gdi::WindowsFamily(QString::fromUtf8(r.installed), QString::fromUtf8(r.preset)),
                  QString::fromUtf8(r.kept))
            << r.installed << " from " << r.preset;
    EXPECT_EQ(gdi::InstalledFamily("arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(gdi::InstalledFamily("Noto Sans"), QStringLiteral("Noto Sans"));
}
