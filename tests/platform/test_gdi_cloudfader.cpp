// The cloud fader: frames blended from the previous and the current cloud picture.
#include "platform/gdi/canvas.h"
#include "platform/shell/cloudfader.h"

#include <gtest/gtest.h>

using namespace gdi;
using shell::CloudFader;

namespace {

Picture Solid(int w, int h, int r, int g, int b)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(r, g, b));
    return Picture(img);
}

}  // namespace

TEST(CloudFader, FramesBlendThePreviousAndTheCurrentPicture)
{
    const Picture p0 = Solid(4, 3, 0, 0, 0);
    const Picture p1 = Solid(4, 3, 250, 100, 20);
    const Picture p2 = Solid(4, 3, 10, 200, 255);
    CloudFader fader;
    fader.StartFade(p0, p0);
    EXPECT_EQ(GetPixel(fader.KadrDC(130), 1, 1), RGB(0, 0, 0));

    fader.AddKadr(p1);
    struct Case {
        int alpha;
        COLORREF expected;
    };
    // Each channel is (previous * (255 - a) + current * a) / 255, rounded.
    const std::vector<Case> toP1 = {
        {0, RGB(0, 0, 0)},
        {10, RGB(10, 4, 1)},
        {128, RGB(125, 50, 10)},
        {250, RGB(245, 98, 20)},
        {255, RGB(250, 100, 20)},
        {300, RGB(250, 100, 20)},
        {-4, RGB(0, 0, 0)},
    };
    for (const Case& c : toP1) {
        HDC dc = fader.KadrDC(c.alpha);
        ASSERT_NE(dc, 0);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.expected) << c.alpha;
        EXPECT_EQ(GetPixel(dc, 3, 2), c.expected) << c.alpha;
        EXPECT_EQ(GetPixel(dc, 4, 0), CLR_INVALID);
    }

    fader.AddKadr(p2);
    EXPECT_EQ(GetPixel(fader.KadrDC(0), 2, 2), RGB(250, 100, 20));
    EXPECT_EQ(GetPixel(fader.KadrDC(255), 2, 2), RGB(10, 200, 255));
    EXPECT_EQ(GetPixel(fader.KadrDC(100), 2, 2), RGB(156, 139, 112));
}

TEST(CloudFader, TheFrameCopiesOverTheMapCanvas)
{
    CloudFader fader;
    fader.StartFade(Solid(3, 2, 255, 255, 255), Solid(3, 2, 255, 255, 255));
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    img.setPixel(0, 0, qRgb(255, 255, 255));
    fader.AddKadr(Picture(img));

    Canvas map(4, 3);
    map.SetBackColor(RGB(120, 181, 254));
    BitBlt(map.hDC(), 0, 0, 4, 3, fader.KadrDC(250), 0, 0, SRCCOPY);
    EXPECT_EQ(map.Point(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(map.Point(2, 1), RGB(5, 5, 255));
    // The frame is the clouds' size; the rest of the canvas keeps its map.
    EXPECT_EQ(map.Point(3, 2), RGB(120, 181, 254));
}

TEST(CloudFader, PicturesOfOtherSizes)
{
    CloudFader fader;
    EXPECT_NE(fader.KadrDC(0), 0);  // before any picture: a context all the same
    fader.StartFade(Solid(2, 2, 100, 100, 100), Solid(3, 3, 200, 200, 200));
    HDC dc = fader.KadrDC(255 / 2);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(150, 150, 150));
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(200, 200, 200));
    fader.AddKadr(Solid(1, 1, 0, 0, 0));
    dc = fader.KadrDC(255);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
    fader.ObnovitObl();
}

TEST(CloudFader, EveryChannelPairAtEveryStepIsTheRoundedQuotient)
{
    // Column x blends level x into 255 − x in red, into x / 2 in green and into 255 in blue, each
    // channel on its own, so that no channel's sum spills into its neighbour.
    QImage from(256, 1, QImage::Format_RGB32), to(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        from.setPixel(x, 0, qRgb(x, x, x));
        to.setPixel(x, 0, qRgb(255 - x, x / 2, 255));
    }
    CloudFader fader;
    fader.StartFade(Picture(from), Picture(to));
    auto expect = [](int p, int c, int a) { return (p * (255 - a) + c * a + 127) / 255; };
    for (int a = 0; a <= 255; ++a) {
        const HDC dc = fader.KadrDC(a);
        for (int x = 0; x < 256; ++x) {
            const COLORREF got = GetPixel(dc, x, 0);
            ASSERT_EQ(got, RGB(expect(x, 255 - x, a), expect(x, x / 2, a), expect(x, 255, a)))
                << "alpha " << a << " column " << x;
        }
    }
}
