#pragma once
// Pictures: loaded images as VB's Picture objects hold them, with a bitmap handle, and the
// LoadPicture / SavePicture statements.
#include "platform/gdi/types.h"

#include <QImage>
#include <QString>
#include <memory>

namespace gdi {

class Picture {
public:
    Picture() = default;  // the empty picture, handle 0
    explicit Picture(const QImage& image);

    bool IsEmpty() const { return !data_; }
    // The same picture: one handle, one set of pixels.
    bool operator==(const Picture& other) const { return data_ == other.data_; }
    // The bitmap handle (usable with SelectObject), 0 for the empty picture.
    HBITMAP Handle() const;
    int Width() const;   // pixels
    int Height() const;  // pixels
    // Format_RGB32, or Format_ARGB32 when the file has transparent pixels; null when empty. A
    // picture of a palette without transparency keeps its palette's indices, a quarter of the
    // size, until its pixels are first asked for here or through its handle.
    const QImage& Image() const;
    // The pixels of Image() without keeping them in a picture that holds indices: a user that is
    // done with them soon, as a frame of the cloud animation is, leaves the picture small.
    QImage Pixels() const;
    bool HasTransparency() const;

private:
    friend Picture LoadPictureLater(const QString& path);
    struct Data;
    std::shared_ptr<Data> data_;
};

// A BMP, GIF (first frame), JPEG or icon file; a path written with "\" is mapped. "" gives the
// empty picture. Error 53 when the file is missing, 481 when it holds no picture of these kinds.
Picture LoadPicture(const QString& path);
// LoadPicture for a picture that a run may never show: a palette picture is checked as
// LoadPicture checks it (the same errors), then keeps only its size, and its file is read again
// when its pixels are first needed (53 or 481 then, should the file be gone or changed).
Picture LoadPictureLater(const QString& path);

// Writes a 24-bit BMP through a temporary file, so that a failed save leaves the old file.
// Error 380 for an empty picture, 76 when the folder is missing, 75 when it cannot be written.
void SavePicture(const Picture& picture, const QString& path);
void SavePicture(const QImage& image, const QString& path);

}  // namespace gdi
