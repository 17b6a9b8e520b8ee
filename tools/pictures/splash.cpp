#include "draw.h"
#include "globe.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

QFont Font(const char* family, double px, int weight = QFont::Normal, double spacing = 100)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(static_cast<int>(px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setLetterSpacing(QFont::PercentageSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void Stars(QPainter& p, const QSize& size, int count, quint32 seed)
{
    Random rnd(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rnd.Next() * size.width(), rnd.Next() * size.height());
        const double b = rnd.Next();
        const double r = b > 0.97 ? 1.3 : b > 0.85 ? 0.9 : 0.55;
        p.setBrush(QColor(210, 225, 255, static_cast<int>(60 + 180 * b * b)));
        p.drawEllipse(at, r, r);
    }
}

}  // namespace

QImage DrawSplash(const LandMask& land)
{
    const QSize size(493, 327);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(14, 36, 80));
    sky.setColorAt(0.55, QColor(7, 20, 48));
    sky.setColorAt(1, QColor(3, 9, 26));
    p.fillRect(img.rect(), sky);
    Stars(p, size, 260, 7);

    // The globe, its right side leaving the picture.
    GlobeLook look;
    look.centerLon = 18;
    look.centerLat = 24;
    look.radius = 142;
    look.glow = 0.10;
    const QImage globe = RenderGlobe(land, look);
    const QPointF centre(372, 180);
    p.drawImage(QPointF(centre.x() - globe.width() / 2.0, centre.y() - globe.height() / 2.0), globe);

    // An orbit round it, behind on the far side and in front on the near side.
    p.save();
    p.translate(centre);
    p.rotate(-14);
    const QRectF orbit(-205, -52, 410, 104);
    QPainterPath front;
    front.arcMoveTo(orbit, 180);
    front.arcTo(orbit, 180, 180);
    QLinearGradient fade(-205, 0, 205, 0);
    fade.setColorAt(0, QColor(150, 210, 255, 0));
    fade.setColorAt(0.3, QColor(150, 210, 255, 170));
    fade.setColorAt(1, QColor(150, 210, 255, 60));
    p.setPen(QPen(QBrush(fade), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(front);
    const QPointF sat(-205 * std::cos(0.62), 52 * std::sin(0.62));
    QRadialGradient spark(sat, 7);
    spark.setColorAt(0, QColor(255, 255, 255, 255));
    spark.setColorAt(0.3, QColor(190, 230, 255, 200));
    spark.setColorAt(1, QColor(150, 210, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spark);
    p.drawEllipse(sat, 7, 7);
    p.restore();

    // A veil behind the title, so the words read over the stars.
    QLinearGradient veil(0, 0, 300, 0);
    veil.setColorAt(0, QColor(4, 12, 32, 150));
    veil.setColorAt(1, QColor(4, 12, 32, 0));
    p.fillRect(QRect(0, 0, 300, size.height()), veil);

    p.setPen(QColor(132, 178, 232));
    p.setFont(Font("DejaVu Sans", 11, QFont::Bold, 135));
    p.drawText(QPointF(30, 66), QStringLiteral("TAVORO STUDIO"));

    QPainterPath title;
    title.addText(QPointF(26, 116), Font("DejaVu Sans", 44, QFont::Bold, 96), QStringLiteral("Велмира"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(title.translated(2, 2));
    QLinearGradient ink(0, 80, 0, 118);
    ink.setColorAt(0, QColor(255, 255, 255));
    ink.setColorAt(1, QColor(178, 214, 250));
    p.setBrush(ink);
    p.drawPath(title);

    QLinearGradient accent(28, 0, 248, 0);
    accent.setColorAt(0, QColor(90, 200, 255));
    accent.setColorAt(1, QColor(90, 200, 255, 0));
    p.fillRect(QRectF(28, 131, 220, 2), accent);

    p.setPen(QColor(214, 228, 246));
    p.setFont(Font("DejaVu Sans", 17));
    p.drawText(QPointF(29, 160), QStringLiteral("Карта мира"));
    p.setPen(QColor(150, 172, 200));
    p.setFont(Font("DejaVu Sans", 11));
    p.drawText(QPointF(30, 186), QStringLiteral("Мировое время  •  Погода  •  Облака"));
    p.drawText(QPointF(30, 203), QStringLiteral("Поиск мест  •  Звёздное небо"));

    p.setPen(QColor(196, 212, 234));
    p.setFont(Font("DejaVu Sans", 12, QFont::Bold));
    p.drawText(QPointF(30, 283), QStringLiteral("Версия 1.0"));
    p.setPen(QColor(108, 130, 160));
    p.setFont(Font("DejaVu Sans", 10));
    p.drawText(QPointF(30, 302), QStringLiteral("© Tavoro Studio. Все права защищены."));

    // A fine edge: the window has no frame of its own.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(60, 96, 150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}
