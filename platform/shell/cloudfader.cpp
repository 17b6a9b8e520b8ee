#include "platform/shell/cloudfader.h"

#include "platform/gdi/blend.h"

#include <algorithm>

namespace shell {

CloudFader::CloudFader() : dc_(gdi::CreateCompatibleDC(0)) {}

CloudFader::~CloudFader()
{
    if (frame_)
        gdi::SelectObject(dc_, stock_);
    gdi::DeleteDC(dc_);
    gdi::DeleteObject(frame_);
}

void CloudFader::ObnovitObl() {}

void CloudFader::StartFade(const gdi::Picture& from, const gdi::Picture& to)
{
    previous_ = from.Pixels();
    // The animation starts from one picture twice.
    current_ = to == from ? previous_ : to.Pixels();
}

void CloudFader::AddKadr(const gdi::Picture& picture)
{
    previous_ = std::move(current_);
    current_ = picture.Pixels();
}

QSize CloudFader::FrameSize() const
{
    if (!current_.isNull())
        return current_.size();
    return gdi::FindDC(dc_)->Image()->size();
}

// Rows 0 .. height − 1 and columns 0 .. width − 1 of the frame at step a, into out, which is at
// least that large.
void CloudFader::Blend(QImage& out, int width, int height, int a) const
{
    const QImage& to = current_;
    const QImage& from = previous_;
    const int shared = std::min(width, from.width());
    const qsizetype stride = out.bytesPerLine() / 4;
    quint32* const bits = reinterpret_cast<quint32*>(out.bits());
    for (int y = 0; y < height; ++y) {
        const QRgb* c = reinterpret_cast<const QRgb*>(to.constScanLine(y));
        quint32* o = bits + y * stride;
        int x = 0;
        if (y < from.height()) {
            gdi::detail::BlendRow(reinterpret_cast<const QRgb*>(from.constScanLine(y)), c, o, shared, a);
            x = shared;
        }
        for (; x < width; ++x)
            o[x] = c[x] | 0xFF000000u;
    }
}

gdi::HDC CloudFader::KadrDC(int Alpha)
{
    const QImage& to = current_;
    if (to.isNull())
        return dc_;
    // The frame is the bitmap selected into the context, so its size is the one of the last frame.
    if (!frame_ || gdi::FindDC(dc_)->Image()->size() != to.size()) {
        gdi::HBITMAP fresh = gdi::CreateCompatibleBitmap(dc_, to.width(), to.height());
        gdi::HGDIOBJ old = gdi::SelectObject(dc_, fresh);
        if (!frame_)
            stock_ = old;
        gdi::DeleteObject(frame_);
        frame_ = fresh;
    }
    Blend(*gdi::FindDC(dc_)->Image(), to.width(), to.height(), std::clamp(Alpha, 0, 255));
    return dc_;
}

int CloudFader::DrawKadr(gdi::HDC dest, int width, int height, int Alpha)
{
    gdi::DeviceContext* dc = gdi::FindDC(dest);
    if (current_.isNull() || !dc || !dc->Image())
        return gdi::BitBlt(dest, 0, 0, width, height, KadrDC(Alpha), 0, 0, gdi::SRCCOPY);
    QImage& out = *dc->Image();
    width = std::min({width, current_.width(), out.width()});
    height = std::min({height, current_.height(), out.height()});
    if (width > 0 && height > 0)
        Blend(out, width, height, std::clamp(Alpha, 0, 255));
    return 1;
}

}  // namespace shell
