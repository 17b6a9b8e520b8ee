// The cloud fader: frames blended from the previous and the current cloud picture.
#include "platform/gdi/blend.h"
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

TEST(CloudFader, EveryBlendKernelOfThisCpuGivesTheRoundedQuotient)
{
    // Rows of every length up to two vectors and beyond, so that the overlapping last vector and
    // the short rows are both taken; each pixel pairs other levels in each channel.
    auto level = [](int x, int k) { return (x * 37 + k * 91) & 0xFF; };
    std::vector<quint32> from(300), to(300), out(301);
    for (int x = 0; x < 300; ++x) {
        from[size_t(x)] = qRgb(level(x, 0), level(x, 1), level(x, 2));
        to[size_t(x)] = qRgb(level(x, 3), level(255 - x, 4), 255 - level(x, 5));
    }
    auto expect = [](int p, int c, int a) { return (p * (255 - a) + c * a + 127) / 255; };
    const auto& kernels = gdi::detail::BlendKernels();
    ASSERT_FALSE(kernels.empty());
    EXPECT_STREQ(kernels.back().name, "plain");
    for (const gdi::detail::BlendKernel& k : kernels) {
        for (int count : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 300}) {
            for (int a = 0; a <= 255; ++a) {
                std::fill(out.begin(), out.end(), 0u);
                k.row(from.data(), to.data(), out.data(), count, a);
                for (int x = 0; x < count; ++x) {
                    const QRgb p = from[size_t(x)], c = to[size_t(x)], o = out[size_t(x)];
                    ASSERT_EQ(o, qRgb(expect(qRed(p), qRed(c), a), expect(qGreen(p), qGreen(c), a),
                                      expect(qBlue(p), qBlue(c), a)))
                        << k.name << " count " << count << " alpha " << a << " x " << x;
                }
                ASSERT_EQ(out[size_t(count)], 0u) << k.name << " wrote past the row of " << count;
            }
        }
    }
}

TEST(CloudFader, DrawingAFrameOntoAContextPaintsWhatItsCopyPaints)
{
    QImage before(5, 4, QImage::Format_RGB32), after(6, 3, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            if (x < 5)
                before.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
            if (y < 3)
                after.setPixel(x, y, qRgb(250 - 30 * x, 10, 80 * y));
        }
    struct Case {
        int canvasW, canvasH;  // the map's canvas
        int w, h;              // the copy's size
        bool started;
    };
    // Canvases larger and smaller than the frame, copies of the canvas's size, of less and of
    // nothing, and the frame before any picture.
    const Case cases[] = {{8, 5, 8, 5, true}, {4, 2, 4, 2, true}, {8, 5, 3, 2, true}, {8, 5, 0, 5, true},
                          {8, 5, -2, 5, true}, {6, 3, 6, 3, true}, {8, 5, 8, 5, false}};
    for (const Case& c : cases) {
        CloudFader copied, drawn;
        if (c.started) {
            for (CloudFader* f : {&copied, &drawn}) {
                f->StartFade(Solid(2, 2, 9, 9, 9), Picture(before));
                f->AddKadr(Picture(after));
            }
        }
        for (int alpha : {0, 77, 250}) {
            Canvas viaCopy(c.canvasW, c.canvasH), direct(c.canvasW, c.canvasH);
            for (Canvas* canvas : {&viaCopy, &direct})
                canvas->SetBackColor(RGB(120, 181, 254));
            EXPECT_EQ(BitBlt(viaCopy.hDC(), 0, 0, c.w, c.h, copied.KadrDC(alpha), 0, 0, SRCCOPY), 1);
            EXPECT_EQ(drawn.DrawKadr(direct.hDC(), c.w, c.h, alpha), 1);
            EXPECT_EQ(direct.Image(), viaCopy.Image())
                << c.canvasW << "x" << c.canvasH << " copy " << c.w << "x" << c.h << " alpha " << alpha;
            EXPECT_EQ(drawn.FrameSize(), copied.FrameSize());
        }
    }
}
