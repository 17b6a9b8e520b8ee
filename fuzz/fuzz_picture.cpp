// Pictures: LoadPicture on whatever the file holds, and the picture drawn on a canvas.
#include "fuzz/harness.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/picture.h"

void fuzz::One(const QByteArray& input)
{
    const QString path = Write(QStringLiteral("p.bmp"), input);
    const gdi::Picture picture = gdi::LoadPicture(path);
    gdi::Canvas canvas(64, 48);
    canvas.PaintPicture(picture, 0, 0);
}
