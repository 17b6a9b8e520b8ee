// The full Moon of the Moon plug-in, 200 x 200: the Moon's near side as seen from the Earth
// (orthographic, centred on 0 degrees latitude and longitude), sampled from an equirectangular
// albedo map of the whole Moon whose left edge is 180 degrees west. Each pixel averages 4 x 4
// samples, so the limb is smooth; outside the disc the picture is black. The map has small gaps
// of no data (black); samples that touch one are left out, and a pixel with none left takes the
// mean of its neighbours.
//   makemoon MAP.jpg OUT.png
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSize = 200;
constexpr int kSamples = 4;

constexpr int kGap = 8;  // map values at or below this are no data

// The map's brightness at a latitude and longitude in radians, interpolated between pixels; -1
// where a gap is near.
double Albedo(const QImage& map, double lat, double lon)
{
    const double x = (lon / M_PI + 1) / 2 * map.width() - 0.5;
    const double y = (0.5 - lat / M_PI) * map.height() - 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) {
        px = (px % map.width() + map.width()) % map.width();
        py = std::clamp(py, 0, map.height() - 1);
        return double(qGray(map.pixel(px, py)));
    };
    if (std::min({at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)}) <= kGap)
        return -1;
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

QImage DrawMoon(const QImage& map)
{
    QImage out(kSize, kSize, QImage::Format_RGB32);
    const double radius = kSize / 2.0 - 0.5;
    QList<QPoint> holes;
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            double sum = 0;
            int inside = 0, valid = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double X = (px + (sx + 0.5) / kSamples - kSize / 2.0) / radius;
                    const double Y = (kSize / 2.0 - py - (sy + 0.5) / kSamples) / radius;
                    const double rr = X * X + Y * Y;
                    if (rr > 1)
                        continue;
                    const double Z = std::sqrt(1 - rr);
                    const double a = Albedo(map, std::asin(Y), std::atan2(X, Z));
                    ++inside;
                    if (a >= 0) {
                        sum += a;
                        ++valid;
                    }
                }
            }
            if (inside && !valid)
                holes.append(QPoint(px, py));
            // The disc's share of the pixel, at the mean brightness of its good samples.
            const double mean = valid ? sum / valid : 0;
            const int v = std::clamp(int(std::lround(mean * inside / (kSamples * kSamples))), 0, 255);
            out.setPixel(px, py, qRgb(v, v, v));
        }
    }
    for (const QPoint& h : holes) {
        int sum = 0, count = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint n = h + QPoint(dx, dy);
                if (out.rect().contains(n) && !holes.contains(n)) {
                    sum += qGray(out.pixel(n));
                    ++count;
                }
            }
        const int v = count ? sum / count : 0;
        out.setPixel(h, qRgb(v, v, v));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makemoon MAP.jpg OUT.png\n");
        return 2;
    }
    const QImage map(QString::fromLocal8Bit(argv[1]));
    if (map.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    if (!DrawMoon(map).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
