#include "platform/gdi/picture.h"

#include "platform/gdi/objects.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace gdi {

namespace {
QImage ReadPalette(const QString& path, QSize size);
}  // namespace

struct Picture::Data {
    std::shared_ptr<detail::Bitmap> bitmap;
    HBITMAP handle = 0;
    bool transparent = false;
    QSize size;
    QImage indices;  // Format_Indexed8 until the pixels are made, then null
    QString source;  // a palette picture read again from this file when its pixels are first needed
    // A context that still holds the bitmap keeps its own reference to it.
    ~Data() { detail::Remove(handle); }

    bool HoldsIndices() const { return !indices.isNull() || !source.isEmpty(); }
    QImage Indices() const { return indices.isNull() ? ReadPalette(source, size) : indices; }

    QImage& Pixels()
    {
        if (HoldsIndices()) {
            bitmap->image = Indices().convertToFormat(QImage::Format_RGB32);
            indices = QImage();
            source.clear();
        }
        return bitmap->image;
    }
};

namespace {

bool HasTransparentPixel(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(row[x]) < 255)
                return true;
    }
    return false;
}

// The kind by the file's first bytes, as the readers of these kinds know them; empty for any
// other file. Asking the image library instead would load every image plug-in it has.
QByteArray PictureKind(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray head = file.read(6);
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("\xFF\xD8"))
        return "jpeg";
    if (head.startsWith(QByteArray("\0\0\1\0", 4)))
        return "ico";
    if (head.startsWith(QByteArray("\0\0\2\0", 4)))
        return "cur";
    return QByteArray();
}

QImage ReadImage(const QString& path)
{
    QFileInfo info(path);
    if (!info.isFile())
        vb::RaiseForPath(53, path);
    // The kinds a picture box takes; anything else, whatever its name, is no picture.
    const QByteArray format = PictureKind(path);
    if (format.isEmpty())
        vb::RaiseForPath(481, path);
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        vb::RaiseForPath(481, path);
    return image;
}

// The file read again must still be the palette picture it was when it was checked.
QImage ReadPalette(const QString& path, QSize size)
{
    const QImage image = ReadImage(path);
    if (image.format() != QImage::Format_Indexed8 || image.size() != size)
        vb::RaiseForPath(481, path);
    return image;
}

}  // namespace

Picture::Picture(const QImage& image)
{
    if (image.isNull())
        return;
    data_ = std::make_shared<Data>();
    data_->bitmap = std::make_shared<detail::Bitmap>();
    data_->transparent = HasTransparentPixel(image);
    data_->size = image.size();
    if (image.format() == QImage::Format_Indexed8 && !data_->transparent)
        data_->indices = image;
    else
        data_->bitmap->image =
            image.convertToFormat(data_->transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    data_->handle = detail::Register(data_->bitmap);
}

HBITMAP Picture::Handle() const
{
    if (!data_)
        return 0;
    data_->Pixels();
    return data_->handle;
}

int Picture::Width() const { return data_ ? data_->size.width() : 0; }

int Picture::Height() const { return data_ ? data_->size.height() : 0; }

bool Picture::HasTransparency() const { return data_ && data_->transparent; }

const QImage& Picture::Image() const
{
    static const QImage none;
    return data_ ? data_->Pixels() : none;
}

QImage Picture::Pixels() const
{
    if (!data_)
        return QImage();
    if (data_->HoldsIndices())
        return data_->Indices().convertToFormat(QImage::Format_RGB32);
    return data_->bitmap->image;
}

Picture LoadPicture(const QString& windowsPath)
{
    if (windowsPath.isEmpty())
        return Picture();
    return Picture(ReadImage(vb::MapPath(windowsPath)));
}

Picture LoadPictureLater(const QString& windowsPath)
{
    Picture picture = LoadPicture(windowsPath);
    if (picture.data_ && !picture.data_->indices.isNull()) {
        picture.data_->source = vb::MapPath(windowsPath);
        picture.data_->indices = QImage();
    }
    return picture;
}

namespace {

void Put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, qint64 v)
{
    Put16(b, int(v & 0xFFFF));
    Put16(b, int((v >> 16) & 0xFFFF));
}

QByteArray Bmp24(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int stride = (w * 3 + 3) & ~3;
    const qint64 pixels = qint64(stride) * h;
    QByteArray b;
    b.reserve(int(54 + pixels));
    b.append("BM");
    Put32(b, 54 + pixels);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, w);
    Put32(b, h);  // bottom-up rows
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);  // BI_RGB
    Put32(b, pixels);
    Put32(b, 3780);  // 96 dpi in pixels per metre
    Put32(b, 3780);
    Put32(b, 0);
    Put32(b, 0);
    QByteArray row(stride, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(p[x]));
            row[3 * x + 1] = char(qGreen(p[x]));
            row[3 * x + 2] = char(qRed(p[x]));
        }
        b.append(row);
    }
    return b;
}

}  // namespace

void SavePicture(const QImage& image, const QString& windowsPath)
{
    if (image.isNull())
        vb::Raise(380);
    const QString path = vb::MapPath(windowsPath);
    QFileInfo info(path);
    if (path.isEmpty() || !info.absoluteDir().exists())
        vb::RaiseForPath(76, path);
    // Every failure of the write itself is 75 here, where text files tell a full disk (61).
    if (vb::ReplaceFile(path, Bmp24(image)) != vb::Replaced::Done)
        vb::RaiseForPath(75, path);
}

void SavePicture(const Picture& picture, const QString& path) { SavePicture(picture.Image(), path); }

}  // namespace gdi
