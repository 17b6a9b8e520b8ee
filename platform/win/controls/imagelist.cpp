#include "platform/win/controls/imagelist.h"

#include "platform/vb/error.h"

#include <QPixmap>

namespace win {

const gdi::Picture& ImageList::ListImage(int index) const
{
    if (index < 1 || index > Count())
        vb::Raise(35600);
    return images_[static_cast<size_t>(index - 1)];
}

QIcon ImageList::Icon(int index) const
{
    QImage image = ListImage(index).Image().convertToFormat(QImage::Format_ARGB32);
    if (useMaskColor_) {
        // Windows RGB: red in the low byte.
        const QRgb mask = qRgb(maskColor_ & 0xFF, (maskColor_ >> 8) & 0xFF, (maskColor_ >> 16) & 0xFF);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFF) == (mask & 0xFFFFFF))
                    line[x] = 0;
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace win
