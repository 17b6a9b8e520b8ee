#pragma once
// The stars of the 3D views, planetarium and starspace: the star file data1.txt, the greys, the
// turn by three angles with its flat projection, the drawing, and the buttons' and the mouse's
// steps. The windows hold the state and the controls; the work is here.
#include "platform/gdi/canvas.h"

#include <QPointF>
#include <QString>
#include <array>
#include <optional>

namespace starfield {

inline constexpr int kStarCount = 1199;
inline constexpr float kStartHalf = 80000;  // half the visible range at the start
inline constexpr float kAxisLength = 50000;

// The star arrays of a window, read once per load.
struct Stars {
    std::array<double, kStarCount> StarX{}, StarY{};
    std::array<float, kStarCount> StarZ{}, StarW{};
    std::array<QString, kStarCount> StarName;
    std::array<QString, kStarCount> StarColor;  // decimal text of the RGB value
};

// An angle that may be unset: it counts as 0 and shows as an empty box.
using Angle = std::optional<double>;

struct ViewAngles {
    Angle AngA, AngB;
    float AngC = 0;
};

// What the boxes switch on.
struct Layers {
    bool axes = true;
    bool greys = true;
    bool names = false;
};

// Reads kStarCount records of eight fields from the file (53 when it is missing, 62 when it
// holds fewer) and gives every star a grey from the library's random generator.
void ReadStars(const QString& path, Stars& stars);

// The library's pseudo-random generator, uniform in [0, 1).
double Rnd();
// A grey RGB(g, g, g) with g = Int(r * 255 - 100) + 100, 0 to 254.
qint32 GreyOf(double r);

// The picture's coordinates: -half to +half across, +half at the top, the origin in the centre.
void SetView(gdi::Canvas& canvas, float half);

// The turn by the three angles (degrees, with 3.14 for pi) and the flat projection.
class Turn {
public:
    explicit Turn(const ViewAngles& angles);
    QPointF operator()(double x, double y, double z) const;

private:
    double xx_, xy_, xz_, yx_, yy_, yz_;
};

// Clears the picture, then draws the axes, the stars and their names.
void DrawStars(gdi::Canvas& canvas, const Stars& stars, const ViewAngles& angles, const Layers& layers);

// A turn button's step: one more degree, and from 360 on back to 1.
double TurnByOne(const Angle& angle);
// The zoom buttons: 10000 less (at 0 or below, 1000) and 10000 more.
float ZoomIn(float half);
float ZoomOut(float half);

// The mouse drag that turns AngC across and AngB up and down, 1000 units a degree.
struct Drag {
    int Dragging = 0;  // -1 while a button is down on the picture
    double DragX0 = 0;
    float DragY0 = 0;
    float DragC0 = 0;
    Angle DragB0;

    void Press(double x, float y, const ViewAngles& angles);
    // False when no drag is on; else the angles are turned, clamped to 0 .. 359 when asked.
    bool Move(double x, float y, ViewAngles& angles, bool clamp) const;
    void Release() { Dragging = 0; }
};

// An angle's text box: empty while it is unset.
QString AngleText(const Angle& angle);

}  // namespace starfield
