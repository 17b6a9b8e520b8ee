#pragma once
// The cloud fader: cross-fades from one cloud picture to the next. StartFade sets the pair,
// AddKadr moves on to a further picture, and KadrDC gives a device context whose bitmap holds the
// blend at step Alpha: 0 shows the previous picture, 255 the current one.
#include "platform/gdi/dc.h"
#include "platform/gdi/picture.h"

namespace shell {

class CloudFader {
public:
    CloudFader();
    ~CloudFader();
    CloudFader(const CloudFader&) = delete;
    CloudFader& operator=(const CloudFader&) = delete;

    // There is no cloud service to fetch from; the pictures on disk are what the fader has.
    void ObnovitObl();
    void StartFade(const gdi::Picture& from, const gdi::Picture& to);
    // The current picture becomes the previous one and picture the current one.
    void AddKadr(const gdi::Picture& picture);
    // The frame at step Alpha (clamped to 0..255), as large as the current picture; where the
    // previous picture is smaller the current one shows unblended. Before StartFade the frame is
    // 1 x 1 black.
    gdi::HDC KadrDC(int Alpha);
    // The size of the frames KadrDC gives now, without blending one.
    QSize FrameSize() const;
    // What BitBlt(dest, 0, 0, width, height, KadrDC(Alpha), 0, 0, SRCCOPY) paints, blended
    // straight onto dest: the map's repaint saves a pass over the whole map that way.
    int DrawKadr(gdi::HDC dest, int width, int height, int Alpha);

private:
    void Blend(QImage& out, int width, int height, int a) const;

    // The pictures' pixels, made here from pictures that hold palette indices and dropped with
    // the next picture, so that an animation leaves its 21 pictures as small as they were.
    QImage previous_;
    QImage current_;
    gdi::HDC dc_ = 0;
    gdi::HBITMAP frame_ = 0;
    gdi::HBITMAP stock_ = 0;
};

}  // namespace shell
