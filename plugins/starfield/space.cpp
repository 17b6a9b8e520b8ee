#include "plugins/starfield/space.h"

#include "platform/gdi/types.h"
#include "platform/vb/convert.h"
#include "platform/vb/textfile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace starfield {
namespace {

constexpr double kPi = 3.14;  // the views' own value, kept so that their turns stay as they were
constexpr qint32 kWhite = gdi::RGB(255, 255, 255);

double Radians(double degrees) { return degrees * kPi / 180; }

// VB's linear congruential generator, without a seed: every load goes on where the last ended,
// so a new window gets new greys.
quint32 rndState = 0x50000;

}  // namespace

double Rnd()
{
    rndState = (rndState * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return rndState / 16777216.0;
}

qint32 GreyOf(double r)
{
    const int g = int(std::floor(r * 255 - 100)) + 100;
    return gdi::RGB(g, g, g);
}

void ReadStars(const QString& path, Stars& stars)
{
    vb::InputFile file(path);
    for (int i = 0; i < kStarCount; ++i) {
        for (int skip = 0; skip < 3; ++skip)
            file.InputItem();
        stars.StarX[i] = vb::Val(file.InputItem());
        stars.StarY[i] = vb::Val(file.InputItem());
        stars.StarZ[i] = float(vb::Val(file.InputItem()));
        stars.StarW[i] = float(vb::Val(file.InputItem()));
        stars.StarName[i] = file.InputItem();
        stars.StarColor[i] = QString::number(GreyOf(Rnd()));
    }
}

void SetView(gdi::Canvas& canvas, float half) { canvas.Scale(-half, half, half, -half); }

Turn::Turn(const ViewAngles& angles)
{
    const double a = Radians(angles.AngA.value_or(0)), b = Radians(angles.AngB.value_or(0));
    const double c = Radians(angles.AngC);
    const double sA = std::sin(a), cA = std::cos(a), sB = std::sin(b), cB = std::cos(b);
    const double sC = std::sin(c), cC = std::cos(c);
    xx_ = cC * cA + sC * sB * sA;
    xy_ = sC * sB * cA - cC * sA;
    xz_ = sC * cB;
    yx_ = cB * sA;
    yy_ = cB * cA;
    yz_ = -sB;
}

QPointF Turn::operator()(double x, double y, double z) const
{
    return {xx_ * x + xy_ * y + xz_ * z, yx_ * x + yy_ * y + yz_ * z};
}

void DrawStars(gdi::Canvas& canvas, const Stars& stars, const ViewAngles& angles, const Layers& layers)
{
    const Turn turn(angles);
    canvas.Cls();
    if (layers.axes) {
        struct Axis {
            double x, y, z;
            qint32 color;
            const char* letter;
        };
        static constexpr Axis axes[] = {{kAxisLength, 0, 0, gdi::RGB(255, 0, 0), "X"},
                                        {0, kAxisLength, 0, gdi::RGB(0, 255, 0), "Y"},
                                        {0, 0, kAxisLength, gdi::RGB(0, 0, 255), "Z"}};
        for (const Axis& axis : axes) {
            const QPointF end = turn(axis.x, axis.y, axis.z);
            canvas.Line(0, 0, float(end.x()), float(end.y()), axis.color);
            canvas.Print(QLatin1String(axis.letter));
        }
    }
    // A name that would cover one printed before is left out: a thousand names piled on each
    // other near the middle read as none.
    std::vector<QRectF> printed;
    for (int i = 0; i < kStarCount; ++i) {
        const QPointF p = turn(stars.StarX[i], stars.StarY[i], stars.StarZ[i]);
        canvas.PSet(float(p.x()), float(p.y()), layers.greys ? stars.StarColor[i].toInt() : kWhite);
        if (layers.names && !stars.StarName[i].trimmed().isEmpty()) {
            const QString& name = stars.StarName[i];
            const QRectF box = QRectF(p.x(), p.y(), canvas.TextWidth(name), canvas.TextHeight(name)).normalized();
            if (std::none_of(printed.begin(), printed.end(), [&](const QRectF& r) { return r.intersects(box); })) {
                printed.push_back(box);
                canvas.Print(name);
            }
        }
    }
}

double TurnByOne(const Angle& angle)
{
    const double next = angle.value_or(0) + 1;
    return next >= 360 ? 1 : next;
}

float ZoomIn(float half)
{
    const float next = half - 10000;
    return next <= 0 ? 1000 : next;
}

float ZoomOut(float half) { return half + 10000; }

void Drag::Press(double x, float y, const ViewAngles& angles)
{
    Dragging = -1;
    DragX0 = x;
    DragY0 = y;
    DragC0 = angles.AngC;
    DragB0 = angles.AngB;
}

bool Drag::Move(double x, float y, ViewAngles& angles, bool clamp) const
{
    if (Dragging != -1)
        return false;
    auto clamped = [clamp](double angle) {
        if (!clamp)
            return angle;
        return angle >= 360 ? 359.0 : angle < 0 ? 0.0 : angle;
    };
    angles.AngC = float(clamped(DragC0 + (x - DragX0) / 1000));
    angles.AngB = clamped(DragB0.value_or(0) + (DragY0 - y) / 1000);
    return true;
}

QString AngleText(const Angle& angle) { return angle ? vb::CStr(*angle) : QString(); }

}  // namespace starfield
