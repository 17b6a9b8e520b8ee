#include "settings/usercontrol2_pictures.h"

#include "platform/win/controls/colors.h"

#include <QPainter>

namespace usercontrol2 {
namespace {

// The classic raised edge: a light and a white line on the top and left, a shadow and a dark
// line on the bottom and right, over the button face.
QImage Raised(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(win::ToQColor(win::vbButtonFace));
    QPainter p(&image);
    const auto edge = [&p](QRect r, qint32 topLeft, qint32 bottomRight) {
        p.setPen(win::ToQColor(bottomRight));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(win::ToQColor(topLeft));
        p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    };
    edge(image.rect(), win::vb3DLight, win::vb3DDKShadow);
    edge(image.rect().adjusted(1, 1, -1, -1), win::vb3DHighlight, win::vbButtonShadow);
    return image;
}

// A black triangle of four steps, its tip towards the arrow's side, in the middle of the face.
void Triangle(QImage& image, Arrow arrow)
{
    const int cx = image.width() / 2, cy = image.height() / 2;
    const QRgb black = qRgb(0, 0, 0);
    for (int step = 0; step < 4; ++step) {
        for (int k = -step; k <= step; ++k) {
            switch (arrow) {
            case Arrow::Left: image.setPixel(cx - 2 + step, cy + k, black); break;
            case Arrow::Right: image.setPixel(cx + 1 - step, cy + k, black); break;
            case Arrow::Up: image.setPixel(cx + k, cy - 2 + step, black); break;
            case Arrow::Down: image.setPixel(cx + k, cy + 1 - step, black); break;
            }
        }
    }
}

}  // namespace

gdi::Picture ArrowPicture(Arrow arrow)
{
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    QImage image = across ? Raised(16, 21) : Raised(21, 16);
    Triangle(image, arrow);
    return gdi::Picture(image);
}

gdi::Picture ThumbPicture() { return gdi::Picture(Raised(21, 21)); }

}  // namespace usercontrol2
