#include "platform/shell/cloudfader.h"

#include <algorithm>

namespace shell {
namespace {

// (p·(255 − a) + c·a) / 255 rounded to the nearest, for red and blue in one word and green in
// another: each weighted sum fits its 16 bits, and (t + (t >> 8)) >> 8 with t = sum + 128 is the
// exact rounded quotient by 255 for sums up to 255·255. The frame is painted 520 times an
// animation, so the blend stays free of divisions.
inline quint32 Blend(QRgb p, QRgb c, quint32 a)
{
    const quint32 b = 255 - a;
    quint32 rb = (p & 0x00FF00FFu) * b + (c & 0x00FF00FFu) * a + 0x00800080u;
    quint32 g = ((p >> 8) & 0xFFu) * b + ((c >> 8) & 0xFFu) * a + 0x80u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return 0xFF000000u | rb | (g << 8);
}

}  // namespace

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
    previous_ = from;
    current_ = to;
}

void CloudFader::AddKadr(const gdi::Picture& picture)
{
    previous_ = current_;
    current_ = picture;
}

gdi::HDC CloudFader::KadrDC(int Alpha)
{
    const quint32 a = quint32(std::clamp(Alpha, 0, 255));
    const QImage& to = current_.Image();
    const QImage& from = previous_.Image();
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
    QImage& out = *gdi::FindDC(dc_)->Image();
    const int width = out.width(), height = out.height();
    const int shared = std::min(width, from.width());
    for (int y = 0; y < height; ++y) {
        const QRgb* __restrict c = reinterpret_cast<const QRgb*>(to.constScanLine(y));
        quint32* __restrict o = reinterpret_cast<quint32*>(out.scanLine(y));
        int x = 0;
        if (y < from.height()) {
            const QRgb* __restrict p = reinterpret_cast<const QRgb*>(from.constScanLine(y));
            for (; x < shared; ++x)
                o[x] = Blend(p[x], c[x], a);
        }
        for (; x < width; ++x)
            o[x] = c[x] | 0xFF000000u;
    }
    return dc_;
}

}  // namespace shell
