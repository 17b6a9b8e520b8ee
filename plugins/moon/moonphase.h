#pragma once
// MoonPhase: the Moon's age and phase for an instant, from the instant of the last new moon by
// Meeus' new-moon formulas (Astronomical Algorithms, first edition, 1991), and the drawing of the
// Moon's shadow over the full-Moon picture. Instants are date serials; the new moons are Julian
// ephemeris days, compared with Universal Time as they are (no correction for Delta T, about a
// minute in these decades).
#include "platform/vb/datetime.h"
#include "platform/vb/types.h"

#include <QString>
#include <array>

namespace win {
class PictureBox;
}

namespace MoonPhase {

inline constexpr double kSynodicMonth = 29.530589;
inline constexpr vb::Long kCycleOffset = 953;  // Meeus' k = n - 953
inline constexpr double kCycleZero = 8388.51399305556;  // the new moon of cycle 0, as a serial
inline constexpr double kRad = 0.0174532925199433;

// The instant the window shows.
extern vb::DateTime MoonDate;
// What the last PhaseJDE left: its new moon, the eccentricity factor, the mean elements M, M'
// (Mp), F and the node's longitude, and the planetary arguments A(1) to A(14), angles in radians.
extern double JDE, E, M, Mp, F, Ω;
extern std::array<double, 15> A;  // A[1] .. A[14]

double JulDay(vb::DateTime d);
// The cycle whose new moon is the last at or before the instant. Lets pending events run before
// each step, so another computation may run in the middle; each keeps its own state (the
// instant, the cycle and the two new moons are its own), so neither disturbs the other.
vb::Long CycleOf(vb::DateTime d);
double PhaseJDE(vb::Long n);
void PhaseTerms();
double ModTurn(double x, double m);
double TurnRad(double degrees);
double MoonAge(vb::DateTime d);
vb::Single PhaseAngle(vb::DateTime d);
vb::DateTime LocalToUT(vb::DateTime local);
QString ZoneLabel();
// Clears the picture and draws the shadow of phase angle p (degrees, 0 new, 180 full) on it;
// an angle of 360 or more is reduced in place.
void DrawPhase(vb::Single& p, win::PictureBox& P);

// Puts the module's variables back as the library starts, for tests.
void Reset();

}  // namespace MoonPhase
