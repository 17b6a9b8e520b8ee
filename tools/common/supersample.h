#pragma once
// Small pictures drawn smooth and the same on every machine: painted 4 x 4 larger in picture
// units, then averaged down pixel by pixel (unlike a smooth scale, whose filter may differ). A
// ground that is not opaque gives a picture with alpha, averaged premultiplied.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

inline QImage DrawSupersampled(int w, int h, const QColor& ground, const std::function<void(QPainter&)>& paint)
{
    constexpr int kSuper = 4;
    const bool opaque = ground.alpha() == 255;
    QImage big(w * kSuper, h * kSuper, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    big.fill(ground);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kSuper, kSuper);
        paint(p);
    }
    QImage out(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < kSuper; ++j)
                for (int i = 0; i < kSuper; ++i) {
                    const QRgb c = big.pixel(x * kSuper + i, y * kSuper + j);
                    a += qAlpha(c);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            const int n = kSuper * kSuper;
            const QRgb c = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
            out.setPixel(x, y, opaque ? c | 0xFF000000u : c);
        }
    return opaque ? out : out.convertToFormat(QImage::Format_ARGB32);
}
