// Draws the side panel's small pictures as icons with transparent ground: the three tab pictures,
// the four cloud buttons' pictures and the cloud archive tree's two node pictures.
//   makepanelicons OUTDIR [PREVIEWDIR]
#include "../common/supersample.h"

#include <QColor>
#include <QDir>
#include <QFile>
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

// A 32-bit icon with its alpha, written here because Qt's writer leaves the mask rows' padding
// unset, so that the files would differ from run to run.
bool WriteIcon(const QImage& picture, const QString& path)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const int maskRow = ((w + 31) / 32) * 4;
    const quint32 bitmapSize = 40 + quint32(w * h * 4 + maskRow * h);
    QByteArray out;
    auto put16 = [&out](quint32 v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto put32 = [&](quint32 v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    put16(0), put16(1), put16(1);  // an icon file of one picture
    out.append(char(w)).append(char(h)).append(char(0)).append(char(0));
    put16(1), put16(32), put32(bitmapSize), put32(22);
    put32(40), put32(quint32(w)), put32(quint32(2 * h)), put16(1), put16(32);
    for (int i = 0; i < 6; ++i)
        put32(0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            put32(image.pixel(x, y));
    out.append(QByteArray(maskRow * h, '\0'));  // the alpha decides; the mask shows everything
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

QImage Draw(int w, int h, const std::function<void(QPainter&)>& paint)
{
    return DrawSupersampled(w, h, Qt::transparent, paint);
}

const QColor kInk(0x3a, 0x46, 0x58);

QPainterPath Cloud(double x, double y, double s)
{
    QPainterPath c;
    c.setFillRule(Qt::WindingFill);
    c.addEllipse(QPointF(x + 3.6 * s, y + 6.4 * s), 2.9 * s, 2.9 * s);
    c.addEllipse(QPointF(x + 7.4 * s, y + 4.6 * s), 3.8 * s, 3.8 * s);
    c.addEllipse(QPointF(x + 11 * s, y + 7 * s), 2.6 * s, 2.6 * s);
    c.addRoundedRect(QRectF(x + 0.8 * s, y + 6.4 * s, 12.6 * s, 3.2 * s), 1.6 * s, 1.6 * s);
    return c.simplified();
}

void PaintCloud(QPainter& p, double x, double y, double s, const QColor& top, const QColor& bottom)
{
    QLinearGradient shade(0, y, 0, y + 10 * s);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setPen(QPen(QColor(0x4a, 0x5c, 0x78), 0.9));
    p.setBrush(shade);
    p.drawPath(Cloud(x, y, s));
}

// "Инфо": a blue disc with a white letter i.
QImage TabInfo()
{
    return Draw(16, 16, [](QPainter& p) {
        QRadialGradient disc(QPointF(6, 5), 9);
        disc.setColorAt(0, QColor(0x7d, 0xb6, 0xf2));
        disc.setColorAt(1, QColor(0x1d, 0x5b, 0xb0));
        p.setPen(QPen(QColor(0x14, 0x3f, 0x7a), 0.9));
        p.setBrush(disc);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.6), 1.3, 1.3);
        p.drawRoundedRect(QRectF(6.9, 6.6, 2.2, 6.2), 0.8, 0.8);
    });
}

// "Погода": the Sun behind a cloud.
QImage TabWeather()
{
    return Draw(14, 14, [](QPainter& p) {
        const QPointF c(8.8, 4.8);
        p.setPen(QPen(QColor(0xf0, 0x8a, 0x00), 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            p.drawLine(c + QPointF(3.8 * std::cos(a), 3.8 * std::sin(a)), c + QPointF(4.9 * std::cos(a), 4.9 * std::sin(a)));
        }
        p.setPen(QPen(QColor(0xd8, 0x70, 0x00), 0.8));
        p.setBrush(QColor(0xff, 0xc8, 0x20));
        p.drawEllipse(c, 2.9, 2.9);
        PaintCloud(p, -0.2, 2.6, 0.85, Qt::white, QColor(0xc4, 0xd2, 0xe4));
    });
}

// "Plugins": a green jigsaw piece.
QImage TabPlugins()
{
    return Draw(14, 14, [](QPainter& p) {
        QPainterPath piece;
        piece.setFillRule(Qt::WindingFill);
        piece.addRoundedRect(QRectF(1.5, 3.5, 9, 9), 1.2, 1.2);
        QPainterPath knob;
        knob.addEllipse(QPointF(6, 2.6), 2.1, 2.1);
        knob.addEllipse(QPointF(11.4, 8), 2.1, 2.1);
        QLinearGradient fill(0, 1, 0, 13);
        fill.setColorAt(0, QColor(0x8e, 0xd6, 0x6a));
        fill.setColorAt(1, QColor(0x2f, 0x8a, 0x2a));
        p.setPen(QPen(QColor(0x1e, 0x5c, 0x1c), 0.9));
        p.setBrush(fill);
        p.drawPath(piece.united(knob).simplified());
    });
}

constexpr int kButton = 20;

QImage CloudButton(const std::function<void(QPainter&)>& mark)
{
    return Draw(kButton, kButton, [mark](QPainter& p) {
        PaintCloud(p, 0.5, 1.5, 1.3, Qt::white, QColor(0xb4, 0xc6, 0xdc));
        mark(p);
    });
}

// "Загрузть обновление облачности": an arrow down into the cloud.
QImage CloudsUpdate()
{
    return CloudButton([](QPainter& p) {
        QPainterPath arrow;
        arrow.moveTo(12, 10);
        arrow.lineTo(16, 10);
        arrow.lineTo(16, 14);
        arrow.lineTo(18.6, 14);
        arrow.lineTo(14, 19);
        arrow.lineTo(9.4, 14);
        arrow.lineTo(12, 14);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(0x14, 0x5a, 0x1a), 0.8));
        p.setBrush(QColor(0x3c, 0xb0, 0x3e));
        p.drawPath(arrow);
    });
}

// "Воспроизвести облачность": a play mark.
QImage CloudsPlay()
{
    return CloudButton([](QPainter& p) {
        QPainterPath play;
        play.moveTo(10.5, 10);
        play.lineTo(18.5, 14.5);
        play.lineTo(10.5, 19);
        play.closeSubpath();
        p.setPen(QPen(QColor(0x10, 0x3c, 0x80), 0.8));
        p.setBrush(QColor(0x2e, 0x7c, 0xe0));
        p.drawPath(play);
    });
}

// "Показать облачность" and "Скрыть облачность": the cloud with a blue plus or a red minus.
QImage CloudSign(const QColor& edge, const QColor& fill, bool plus)
{
    return CloudButton([=](QPainter& p) {
        p.setPen(QPen(edge, 0.8));
        p.setBrush(fill);
        p.drawEllipse(QPointF(14.5, 14.5), 4, 4);
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
        if (plus)
            p.drawLine(QPointF(14.5, 12.3), QPointF(14.5, 16.7));
        p.drawLine(QPointF(12.3, 14.5), QPointF(16.7, 14.5));
    });
}
QImage CloudsShow() { return CloudSign(QColor(0x10, 0x3c, 0x80), QColor(0x2e, 0x7c, 0xe0), true); }
QImage CloudsHide() { return CloudSign(QColor(0x9a, 0x10, 0x10), QColor(0xe0, 0x2c, 0x24), false); }

// A year or month of the archive: a yellow folder.
QImage TreeYear()
{
    return Draw(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(0x9a, 0x70, 0x10), 0.8));
        p.setBrush(QColor(0xe8, 0xb8, 0x3a));
        p.drawRoundedRect(QRectF(1.5, 3, 6, 3), 0.8, 0.8);
        QLinearGradient fill(0, 4, 0, 14);
        fill.setColorAt(0, QColor(0xff, 0xe0, 0x7a));
        fill.setColorAt(1, QColor(0xe8, 0xb0, 0x30));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1, 1);
    });
}

// A day of the archive: a calendar leaf.
QImage TreeDay()
{
    return Draw(16, 16, [](QPainter& p) {
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11.5), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x30, 0x28));
        p.drawRect(QRectF(2.9, 2.9, 10.2, 3));
        p.setBrush(kInk);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(4.4 + 2.6 * c, 7.6 + 2.6 * r, 1.6, 1.6));
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makepanelicons OUTDIR [PREVIEWDIR]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const std::pair<const char*, QImage> icons[] = {
        {"tab_info.ico", TabInfo()},          {"tab_weather.ico", TabWeather()},
        {"tab_plugins.ico", TabPlugins()},    {"clouds_update.ico", CloudsUpdate()},
        {"clouds_play.ico", CloudsPlay()},    {"clouds_show.ico", CloudsShow()},
        {"clouds_hide.ico", CloudsHide()},    {"tree_year.ico", TreeYear()},
        {"tree_day.ico", TreeDay()}};
    QImage sheet(24 * 9, 24, QImage::Format_ARGB32);
    sheet.fill(QColor(205, 205, 205));
    QPainter preview(&sheet);
    int x = 0;
    for (const auto& [name, image] : icons) {
        if (!WriteIcon(image, out.filePath(QString::fromLatin1(name)))) {
            std::fprintf(stderr, "writing %s failed\n", name);
            return 1;
        }
        preview.drawImage(x + 2, 2, image);
        x += 24;
    }
    preview.end();
    if (argc > 2) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        sheet.scaled(sheet.size() * 6).save(QDir(QString::fromLocal8Bit(argv[2])).filePath("panelicons.png"));
    }
    std::printf("panel pictures written to %s\n", qPrintable(out.path()));
    return 0;
}
