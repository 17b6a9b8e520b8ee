// Draws the map window's small pictures: the balloons' web-camera and thermometer icons on the
// balloon colour, and the Sun on white with its mask (black where the Sun is), so that
// MERGEPAINT of the mask and SRCAND of the Sun leave the map untouched around it. Also the weather
// table's pictures (night, day, cloud) on silver, the image lists' transparent colour.
//   makemapicons OUTDIR [PREVIEWDIR]
#include "../common/supersample.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor kBalloon(255, 255, 192);

// A video camera seen from the side: body with lens, the recording light, the viewfinder cone.
QImage DrawWebCam()
{
    return DrawSupersampled(21, 14, kBalloon, [](QPainter& p) {
        QLinearGradient body(0, 2.5, 0, 11.5);
        body.setColorAt(0, QColor(0x5a, 0x6b, 0x82));
        body.setColorAt(1, QColor(0x25, 0x2f, 0x3d));
        p.setPen(QPen(QColor(0x12, 0x18, 0x20), 0.8));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(1.2, 2.6, 13, 9), 2, 2);
        QPainterPath cone;
        cone.moveTo(14.2, 7);
        cone.lineTo(19.8, 3.4);
        cone.lineTo(19.8, 10.6);
        cone.closeSubpath();
        p.drawPath(cone);
        QRadialGradient glass(QPointF(5.6, 6.2), 3.4);
        glass.setColorAt(0, QColor(0xc8, 0xe6, 0xff));
        glass.setColorAt(0.55, QColor(0x3a, 0x7c, 0xc4));
        glass.setColorAt(1, QColor(0x10, 0x2c, 0x55));
        p.setPen(QPen(QColor(0x0a, 0x0d, 0x12), 0.9));
        p.setBrush(glass);
        p.drawEllipse(QPointF(6.3, 7.1), 3.1, 3.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(5.3, 6.0), 0.8, 0.8);
        p.setBrush(QColor(0xff, 0x3b, 0x30));
        p.drawEllipse(QPointF(11.9, 4.6), 1.1, 1.1);
    });
}

// A thermometer: glass tube with scale marks and a red column ending in the bulb.
QImage DrawThermometer()
{
    return DrawSupersampled(14, 14, kBalloon, [](QPainter& p) {
        const QColor red(0xe0, 0x22, 0x1b);
        p.setPen(QPen(QColor(0x6b, 0x72, 0x80), 0.8));
        p.setBrush(QColor(0xf7, 0xf9, 0xfc));
        p.drawRoundedRect(QRectF(5.2, 0.8, 3.6, 10.5), 1.8, 1.8);
        p.setBrush(red);
        p.setPen(QPen(QColor(0x8a, 0x10, 0x0c), 0.8));
        p.drawEllipse(QPointF(7, 11), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(6.25, 4.2, 1.5, 6.5));
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(6.2, 10.2), 0.7, 0.7);
        p.setPen(QPen(QColor(0x4a, 0x50, 0x5c), 0.7));
        for (double y : {2.8, 4.8, 6.8, 8.8})
            p.drawLine(QPointF(9.4, y), QPointF(11, y));
    });
}

QImage DrawSun()
{
    return DrawSupersampled(21, 19, Qt::white, [](QPainter& p) {
        const QPointF c(10.5, 9.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x9d, 0x00));
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            const double outer = 9.2, inner = 5.2, half = 0.42;
            QPainterPath ray;
            ray.moveTo(c + QPointF(outer * std::cos(a), outer * std::sin(a)));
            ray.lineTo(c + QPointF(inner * std::cos(a + half), inner * std::sin(a + half)));
            ray.lineTo(c + QPointF(inner * std::cos(a - half), inner * std::sin(a - half)));
            ray.closeSubpath();
            p.drawPath(ray);
        }
        QRadialGradient disc(c - QPointF(1.3, 1.5), 6);
        disc.setColorAt(0, QColor(0xff, 0xfb, 0xc8));
        disc.setColorAt(0.45, QColor(0xff, 0xd8, 0x2a));
        disc.setColorAt(1, QColor(0xff, 0x8c, 0x00));
        p.setPen(QPen(QColor(0xe0, 0x68, 0x00), 0.8));
        p.setBrush(disc);
        p.drawEllipse(c, 4.7, 4.7);
    });
}

const QColor kSilver(192, 192, 192);

// A crescent Moon: the night temperature.
QImage DrawNight()
{
    return DrawSupersampled(16, 16, kSilver, [](QPainter& p) {
        QPainterPath disc, bite;
        disc.addEllipse(QPointF(7.5, 8), 6, 6);
        bite.addEllipse(QPointF(10.6, 5.8), 5.2, 5.2);
        QLinearGradient glow(0, 2, 0, 14);
        glow.setColorAt(0, QColor(0xff, 0xf3, 0xa6));
        glow.setColorAt(1, QColor(0xe8, 0xb8, 0x2a));
        p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 0.8));
        p.setBrush(glow);
        p.drawPath(disc.subtracted(bite));
    });
}

// A small Sun with eight rays: the day temperature.
QImage DrawDay()
{
    return DrawSupersampled(16, 16, kSilver, [](QPainter& p) {
        const QPointF c(8, 8);
        p.setPen(QPen(QColor(0xf0, 0x8a, 0x00), 1.3, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            p.drawLine(c + QPointF(4.6 * std::cos(a), 4.6 * std::sin(a)), c + QPointF(7 * std::cos(a), 7 * std::sin(a)));
        }
        QRadialGradient disc(c - QPointF(1, 1), 4);
        disc.setColorAt(0, QColor(0xff, 0xf6, 0xb0));
        disc.setColorAt(1, QColor(0xff, 0xb0, 0x00));
        p.setPen(QPen(QColor(0xd8, 0x70, 0x00), 0.8));
        p.setBrush(disc);
        p.drawEllipse(c, 3.6, 3.6);
    });
}

// A cloud of three puffs: the cloud column's mark.
QImage DrawCloud()
{
    return DrawSupersampled(16, 16, kSilver, [](QPainter& p) {
        QPainterPath cloud;
        cloud.addEllipse(QPointF(5.2, 9.6), 3.4, 3.4);
        cloud.addEllipse(QPointF(9, 7.4), 4.3, 4.3);
        cloud.addEllipse(QPointF(12.3, 10.2), 2.9, 2.9);
        cloud.addRoundedRect(QRectF(2.2, 9.4, 12.8, 3.6), 1.8, 1.8);
        QLinearGradient shade(0, 3, 0, 13);
        shade.setColorAt(0, QColor(0xff, 0xff, 0xff));
        shade.setColorAt(1, QColor(0xb8, 0xc8, 0xdc));
        p.setPen(QPen(QColor(0x5a, 0x6e, 0x8a), 0.9));
        p.setBrush(shade);
        p.drawPath(cloud.simplified());
    });
}

// Near-white pixels of the Sun become white and stay outside the mask; the rest is the Sun.
QImage SunMask(QImage& sun)
{
    QImage mask(sun.size(), QImage::Format_RGB32);
    for (int y = 0; y < sun.height(); ++y)
        for (int x = 0; x < sun.width(); ++x) {
            const QRgb c = sun.pixel(x, y);
            const bool inside = qRed(c) + qGreen(c) + qBlue(c) < 3 * 248;
            if (!inside)
                sun.setPixel(x, y, qRgb(255, 255, 255));
            mask.setPixel(x, y, inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return mask;
}

// The icons on a balloon and the Sun on land and on sea as the map shows them, enlarged.
QImage Preview(const QImage& cam, const QImage& thermo, const QImage& sun, const QImage& mask)
{
    QImage sheet(110, 24, QImage::Format_RGB32);
    sheet.fill(QColor(0, 192, 0));
    {
        QPainter p(&sheet);
        p.fillRect(QRect(70, 0, 40, 24), QColor(120, 181, 254));
        p.fillRect(QRect(0, 2, 44, 20), kBalloon);
        p.drawImage(3, 5, cam);
        p.drawImage(27, 5, thermo);
    }
    for (int x0 : {48, 82})
        for (int y = 0; y < sun.height(); ++y)
            for (int x = 0; x < sun.width(); ++x) {
                const QRgb d = sheet.pixel(x0 + x, 2 + y);
                sheet.setPixel(x0 + x, 2 + y, ((d | ~mask.pixel(x, y)) & sun.pixel(x, y)) | 0xFF000000u);
            }
    return sheet.scaled(sheet.size() * 8);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makemapicons OUTDIR [PREVIEWDIR]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const QImage cam = DrawWebCam(), thermo = DrawThermometer();
    QImage sun = DrawSun();
    const QImage mask = SunMask(sun);
    const bool ok = cam.save(out.filePath("webcam.bmp"), "BMP") &&
                    thermo.save(out.filePath("thermometer.bmp"), "BMP") &&
                    sun.save(out.filePath("sun.bmp"), "BMP") && mask.save(out.filePath("sun_mask.bmp"), "BMP") &&
                    DrawNight().save(out.filePath("weather_night.bmp"), "BMP") &&
                    DrawDay().save(out.filePath("weather_day.bmp"), "BMP") &&
                    DrawCloud().save(out.filePath("weather_cloud.bmp"), "BMP");
    if (!ok) {
        std::fprintf(stderr, "writing the pictures failed\n");
        return 1;
    }
    if (argc > 2) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        Preview(cam, thermo, sun, mask).save(QDir(QString::fromLocal8Bit(argv[2])).filePath("mapicons.png"));
    }
    std::printf("map pictures written to %s\n", qPrintable(out.path()));
    return 0;
}
