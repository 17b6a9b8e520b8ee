// Draws the pictures of the clock and the search window: the dial face and the calendar leaf on
// the windows' grey, the backgrounds of the search window's tree and panels, and the four tree
// icons on the tree's white.
//   makepanels OUTDIR [PREVIEWDIR]
#include "../common/supersample.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The dial, the leaf and the grounds pass this to DrawSupersampled, and Preview fills its sheet
// with it, so the preview shows them on the colour they were drawn for.
const QColor kWindow(205, 205, 205);

// A blue face with a rim and a mark at 12, 3, 6 and 9; the centre is the middle of the
// picture, where the hands start.
QImage DrawDial()
{
    return DrawSupersampled(50, 50, kWindow, [](QPainter& p) {
        const QPointF c(25, 25);
        // The light falls from the upper left: the gradient is centred on 19,18 instead of 25,25.
        // The far rim lies about 32.6 from there, beyond the radius of 30, and simply keeps the
        // last, darkest colour.
        QRadialGradient face(c - QPointF(6, 7), 30);
        face.setColorAt(0, QColor(0x3d, 0x7b, 0xd8));
        face.setColorAt(0.6, QColor(0x1c, 0x4f, 0xa8));
        face.setColorAt(1, QColor(0x0c, 0x2a, 0x66));
        p.setPen(QPen(QColor(0x0a, 0x1c, 0x44), 1.6));
        p.setBrush(face);
        // With half of the 1.6 pen the rim reaches 24.2 from the centre, so it stays inside the
        // picture's half width of 25.
        p.drawEllipse(c, 23.4, 23.4);
        p.setPen(QPen(QColor(0x8f, 0xb6, 0xee), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 21.6, 21.6);
        // Flat caps end the marks exactly at the radii given. Any other cap would add 1.1, taking
        // them from 20.6 to 21.7 and into the thin ring at 21.6.
        p.setPen(QPen(QColor(0xe8, 0xf0, 0xff), 2.2, Qt::SolidLine, Qt::FlatCap));
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2;
            // The angle runs clockwise from 12 o'clock, and the cosine is negated because y grows
            // downwards: k = 1 gives 1,0, the mark at 3.
            const QPointF dir(std::sin(a), -std::cos(a));
            p.drawLine(c + dir * 16.5, c + dir * 20.6);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb8, 0xcf, 0xf2));
        for (int k = 0; k < 12; ++k) {
            // The hours 0, 3, 6 and 9 already have their marks. The others get dots: k = 1 is 30
            // degrees and lands near 34.5,8.5.
            if (k % 3 == 0)
                continue;
            const double a = k * M_PI / 6;
            p.drawEllipse(c + QPointF(std::sin(a), -std::cos(a)) * 19, 0.8, 0.8);
        }
    });
}

// A yellow note with its bottom right corner folded over; the date labels lie on it.
QImage DrawLeaf()
{
    return DrawSupersampled(76, 70, kWindow, [](QPainter& p) {
        // The size of the cut corner. The outline's slanted edge and the flap both use it, so they
        // keep meeting at 75,56 and 62,69 when it changes.
        const double fold = 13;
        QPainterPath leaf;
        leaf.moveTo(1, 1);
        leaf.lineTo(75, 1);
        leaf.lineTo(75, 69 - fold);
        leaf.lineTo(75 - fold, 69);
        leaf.lineTo(1, 69);
        leaf.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9a, 0x9a, 0x9a));
        // The shadow is the same outline moved right and down. It has to come before the paper,
        // which covers all of it but a narrow strip along those two sides.
        p.drawPath(leaf.translated(1.2, 1.2));
        QLinearGradient paper(0, 0, 76, 70);
        paper.setColorAt(0, QColor(0xff, 0xfa, 0xb8));
        paper.setColorAt(1, QColor(0xfb, 0xe8, 0x7a));
        p.setPen(QPen(QColor(0xb8, 0x9c, 0x2a), 0.9));
        p.setBrush(paper);
        p.drawPath(leaf);
        // The month's line and the weekday's line are ruled faintly under their labels.
        p.setPen(QPen(QColor(0xe0, 0xc2, 0x50), 0.7));
        p.drawLine(QPointF(6, 14.5), QPointF(70, 14.5));
        QPainterPath flap;
        // The flap's two far points are the ends of the slanted edge and its right angle lies
        // inside the sheet at 62,56, so it must be drawn after the paper.
        flap.moveTo(75, 69 - fold);
        flap.lineTo(75 - fold, 69 - fold);
        flap.lineTo(75 - fold, 69);
        flap.closeSubpath();
        // The shading crosses the slanted edge at a right angle and that edge lies halfway along
        // it, so the flap shows just the first half of the blend. The second colour is never
        // reached in full.
        QLinearGradient back(75 - fold, 69 - fold, 75, 69);
        back.setColorAt(0, QColor(0xf2, 0xd4, 0x55));
        back.setColorAt(1, QColor(0xd8, 0xb2, 0x2e));
        p.setPen(QPen(QColor(0xa8, 0x8a, 0x20), 0.9));
        p.setBrush(back);
        p.drawPath(flap);
    });
}

// A quiet grey-blue ground with a light edge, so that the labels and boxes read on it.
QImage DrawGround(int w, int h, bool vertical)
{
    return DrawSupersampled(w, h, kWindow, [=](QPainter& p) {
        // The blend runs along one axis: for 163 x 285 and vertical it goes from 0,0 to 0,285,
        // otherwise from 0,0 to w,0.
        QLinearGradient g(0, 0, vertical ? 0 : w, vertical ? h : 0);
        g.setColorAt(0, QColor(0xe6, 0xea, 0xf0));
        g.setColorAt(1, QColor(0xc4, 0xcc, 0xd8));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(0, 0, w, h));
        p.setPen(QPen(QColor(0xf8, 0xfa, 0xfc), 1));
        // A line one unit wide centred on 0.5 fills exactly the outermost row or column of pixels.
        // On whole coordinates it would straddle two pixels, or lose half its width outside the
        // picture.
        p.drawLine(QPointF(0.5, 0.5), QPointF(w - 0.5, 0.5));
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, h - 0.5));
        p.setPen(QPen(QColor(0x8c, 0x96, 0xa6), 1));
        // The dark edges come after the light ones and so take the two corners they share, top
        // right and bottom left.
        p.drawLine(QPointF(0.5, h - 0.5), QPointF(w - 0.5, h - 0.5));
        p.drawLine(QPointF(w - 0.5, 0.5), QPointF(w - 0.5, h - 0.5));
    });
}

// The four icons share this size and ground, so their painters work in coordinates from 0 to 16.
QImage DrawIcon(const std::function<void(QPainter&)>& paint) { return DrawSupersampled(16, 16, Qt::white, paint); }

// The name search: a magnifying glass over a line of text.
QImage DrawNameIcon()
{
    return DrawIcon([](QPainter& p) {
        p.setPen(QPen(QColor(0x50, 0x58, 0x66), 1.1));
        // The lines are drawn before the glass, whose rim starts near y = 5. It covers the right
        // end of the lower line, and the upper line stays whole.
        for (double y : {3.0, 6.0})
            p.drawLine(QPointF(1.5, y), QPointF(9, y));
        QRadialGradient glass(QPointF(8.6, 8.4), 4.2);
        glass.setColorAt(0, QColor(0xe6, 0xf3, 0xff));
        glass.setColorAt(1, QColor(0x7d, 0xb3, 0xe8));
        p.setPen(QPen(QColor(0x1f, 0x3d, 0x6b), 1.3));
        p.setBrush(glass);
        p.drawEllipse(QPointF(9.2, 8.8), 3.7, 3.7);
        p.setPen(QPen(QColor(0x6b, 0x45, 0x1e), 2.2, Qt::SolidLine, Qt::RoundCap));
        // The handle starts about 4 from the middle of the glass, within the stroke of the rim, so
        // no gap shows between them. Its round end stops at about 15.7, just inside the picture.
        p.drawLine(QPointF(12.0, 11.6), QPointF(14.6, 14.2));
    });
}

// The coordinate search: a globe with its graticule.
QImage DrawCoordinatesIcon()
{
    return DrawIcon([](QPainter& p) {
        const QPointF c(8, 8);
        QRadialGradient sea(QPointF(6, 5.5), 8);
        sea.setColorAt(0, QColor(0x8e, 0xd0, 0xff));
        sea.setColorAt(1, QColor(0x1f, 0x6f, 0xc4));
        p.setPen(QPen(QColor(0x13, 0x3f, 0x80), 1));
        p.setBrush(sea);
        p.drawEllipse(c, 6.6, 6.6);
        p.setPen(QPen(QColor(0xe8, 0xf4, 0xff), 0.7));
        p.setBrush(Qt::NoBrush);
        // An ellipse as tall as the globe but narrower reads as two curved meridians, one on each
        // side of the straight one.
        p.drawEllipse(c, 3, 6.6);
        p.drawLine(QPointF(8, 1.4), QPointF(8, 14.6));
        p.drawLine(QPointF(1.4, 8), QPointF(14.6, 8));
        // At 3.4 above the centre the globe's half width is the root of 6.6² - 3.4², about 5.7.
        // The line goes 5.4 to each side and so ends at the rim; the one below mirrors it.
        p.drawLine(QPointF(2.6, 4.6), QPointF(13.4, 4.6));
        p.drawLine(QPointF(2.6, 11.4), QPointF(13.4, 11.4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0x22, 0x1b));
        p.drawEllipse(QPointF(10.8, 6.2), 1.5, 1.5);
    });
}

// The saved searches: a floppy disk.
QImage DrawSavedIcon()
{
    return DrawIcon([](QPainter& p) {
        QPainterPath disk;
        disk.moveTo(1.5, 1.5);
        disk.lineTo(12.5, 1.5);
        disk.lineTo(14.5, 3.5);
        disk.lineTo(14.5, 14.5);
        disk.lineTo(1.5, 14.5);
        disk.closeSubpath();
        p.setPen(QPen(QColor(0x1c, 0x26, 0x40), 1));
        p.setBrush(QColor(0x3a, 0x55, 0x9a));
        p.drawPath(disk);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd6, 0xdc, 0xe6));
        p.drawRect(QRectF(4, 2, 7.5, 4.5));
        p.setBrush(QColor(0x3a, 0x55, 0x9a));
        // The slot in the shutter is painted in the disk's own blue, so it looks like a hole. The
        // two colours have to be changed together.
        p.drawRect(QRectF(9, 2.6, 1.6, 3.2));
        p.setBrush(QColor(0xf6, 0xf7, 0xfa));
        p.drawRect(QRectF(3.5, 8.5, 9, 5.5));
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xb8), 0.6));
        for (double y : {10.3, 12.1})
            p.drawLine(QPointF(4.8, y), QPointF(11.2, y));
    });
}

// The lists: a sheet with rows and bullets.
QImage DrawListsIcon()
{
    return DrawIcon([](QPainter& p) {
        p.setPen(QPen(QColor(0x70, 0x78, 0x86), 1));
        p.setBrush(QColor(0xff, 0xfd, 0xf2));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        for (int k = 0; k < 4; ++k) {
            // The rows fall at 4.3, 7.1, 9.9 and 12.7, all within the sheet, which spans 1.5 to
            // 14.5.
            const double y = 4.3 + k * 2.8;
            // The pen is cleared on each turn, since the one set for the previous row's line would
            // otherwise outline this bullet.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2e, 0x7d, 0x32));
            p.drawEllipse(QPointF(5, y), 0.9, 0.9);
            p.setPen(QPen(QColor(0x40, 0x48, 0x56), 0.9));
            p.drawLine(QPointF(6.8, y), QPointF(11.6, y));
        }
    });
}

// The pictures laid out on the windows' grey, enlarged, to look at.
QImage Preview(const std::vector<std::pair<QString, QImage>>& pictures)
{
    // The sheet has a fixed size and does not grow. The present pictures fill two rows, the second
    // from y = 295 to 370; whatever passes 420 would be cut off.
    QImage sheet(800, 420, QImage::Format_RGB32);
    sheet.fill(kWindow);
    QPainter p(&sheet);
    int x = 4, y = 4, rowHeight = 0;
    for (const auto& [name, image] : pictures) {
        // Pictures wider than 100 keep their size and the others are tripled: the dial becomes 150
        // x 150, the tree's background stays 163 x 285.
        const int scale = image.width() > 100 ? 1 : 3;
        const QSize size = image.size() * scale;
        // A picture that would pass the right edge starts a new row below the tallest one so far.
        // The wide panel does: 563 + 311 is more than 800.
        if (x + size.width() > sheet.width()) {
            x = 4;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        p.drawImage(QRect(QPoint(x, y), size), image);
        x += size.width() + 6;
        rowHeight = std::max(rowHeight, size.height());
    }
    return sheet;
}

}  // namespace

// Returns 2 for missing arguments, 1 when a picture cannot be written and 0 otherwise.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makepanels OUTDIR [PREVIEWDIR]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // This also makes missing parent folders. If it fails, the first save below reports the
    // trouble.
    QDir().mkpath(out.path());
    // All the pictures are drawn before the first is written. Preview lays them out in this same
    // order.
    const std::vector<std::pair<QString, QImage>> pictures = {
        {"clock_dial.bmp", DrawDial()},
        {"clock_leaf.bmp", DrawLeaf()},
        {"search_tree.bmp", DrawGround(163, 285, true)},
        {"search_panel.bmp", DrawGround(311, 75, false)},
        {"search_name.bmp", DrawNameIcon()},
        {"search_coords.bmp", DrawCoordinatesIcon()},
        {"search_saved.bmp", DrawSavedIcon()},
        {"search_lists.bmp", DrawListsIcon()},
    };
    // The first failure ends the run, and files written before it stay in the folder.
    for (const auto& [name, image] : pictures)
        if (!image.save(out.filePath(name), "BMP")) {
            std::fprintf(stderr, "writing %s failed\n", qPrintable(name));
            return 1;
        }
    if (argc > 2) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        Preview(pictures).save(QDir(QString::fromLocal8Bit(argv[2])).filePath("panels.png"));
    }
    std::printf("clock and search pictures written to %s\n", qPrintable(out.path()));
    return 0;
}
