/*
 * Turns a date into days since the last new moon, that age into an angle, and the angle into dark
 * rows over a picture. MoonAge drives the work: CycleOf finds the cycle by trying PhaseJDE on
 * neighbouring numbers, then PhaseJDE runs once more for the cycle found. PhaseJDE and PhaseTerms
 * share the module's variables, and each run overwrites them. A new moon needed across a DoEvents
 * call must therefore be kept from the returned value, not read from JDE.
 */
#include "plugins/moon/moonphase.h"

#include "platform/vb/convert.h"
#include "platform/vb/format.h"
#include "platform/win/application.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/timezone.h"

#include <cmath>

namespace MoonPhase {

vb::DateTime MoonDate;
double JDE = 0, E = 0, M = 0, Mp = 0, F = 0, Ω = 0;
std::array<double, 15> A{};

namespace {

// Serials of days before this one (15 October 1582) are dates of the Julian calendar.
constexpr double kGregorianStart = 2299160.5 - 2415018.5;

// Half a second, so that an instant a rounding error short of a new moon still belongs to it.
constexpr double kHalfSecond = 0.00001158 / 2;

// The planetary arguments of the new moon: degrees at k = 0 and per cycle (A1 also has
// -0.009173 T^2), with the coefficient of each one's correction in days.
struct Planetary {
    double base, perCycle, coefficient;
};
constexpr std::array<Planetary, 14> kPlanetary{{
    {299.77, 0.107408, 0.000325},
    {251.88, 0.016321, 0.000165},
    {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126},
    {84.66, 18.206239, 0.000110},
    {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},
    {154.84, 7.306860, 0.000056},
    {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},
    {291.34, 1.844379, 0.000040},
    {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035},
    {331.55, 3.592518, 0.000023},
}};

}  // namespace

double JulDay(vb::DateTime d)
{
    const double s = d.serial;
    if (s >= 0)
        return s + 2415018.5;
    // A negative serial counts whole days backwards, but its fraction still runs forward from
    // midnight, so f, which is zero or negative, is subtracted. For -1.25, w = -1 and f = -0.25,
    // giving 2415017.75, which is 06:00 of the day before serial 0.
    const double w = std::trunc(s);
    const double f = s - w;
    const double base = w < kGregorianStart ? 2415028 : 2415018;
    return w + base + 0.5 - f;
}

vb::Long CycleOf(vb::DateTime d)
{
    const vb::Long w = vb::CLng(d.serial - kCycleZero);
    // Only a first guess, since both conversions round: 20 days into cycle 0 gives 20 / 29.53 =
    // 0.68, hence 1. The loop then finds that new moon still ahead and steps back to 0.
    vb::Long n = vb::CLng(w / kSynodicMonth);
    const double b = JulDay(d) + kHalfSecond;
    for (;;) {
        win::DoEvents();
        const double j0 = PhaseJDE(n);
        const double j1 = PhaseJDE(n + 1);
        if (j0 > b)
            --n;
        else if (b >= j1)
            ++n;
        else
            return n;
    }
}

double PhaseJDE(vb::Long n)
{
    const double k = double(n) - kCycleOffset;
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    JDE = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.00000015 * T3 + 0.00000000073 * T4;
    E = 1 - 0.002516 * T - 0.0000074 * T2;
    M = TurnRad(2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3);
    Mp = TurnRad(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4);
    F = TurnRad(160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    Ω = TurnRad(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3);
    for (size_t i = 0; i < kPlanetary.size(); ++i)
        A[i + 1] = TurnRad(kPlanetary[i].base + kPlanetary[i].perCycle * k - (i == 0 ? 0.009173 * T2 : 0));
    // PhaseTerms adds to JDE in place, so it must follow the assignments above and run once per
    // mean value; a second call would add the corrections twice.
    PhaseTerms();
    return JDE;
}

void PhaseTerms()
{
    using std::sin;
    JDE += -0.40720 * sin(Mp)
        + 0.17241 * E * sin(M)
        + 0.01608 * sin(2 * Mp)
        + 0.01039 * sin(2 * F)
        + 0.00739 * E * sin(Mp - M)
        - 0.00514 * E * sin(Mp + M)
        + 0.00208 * E * E * sin(2 * M)
        - 0.00111 * sin(Mp - 2 * F)
        - 0.00057 * sin(Mp + 2 * F)
        + 0.00056 * E * sin(2 * Mp + M)
        - 0.00042 * sin(3 * Mp)
        + 0.00042 * E * sin(M + 2 * F)
        + 0.00038 * E * sin(M - 2 * F)
        - 0.00024 * E * sin(2 * Mp - M)
        - 0.00017 * sin(Ω)
        - 0.00007 * sin(Mp + 2 * M)
        + 0.00004 * sin(2 * Mp - 2 * F)
        + 0.00004 * sin(3 * M)
        + 0.00003 * sin(Mp + M - 2 * F)
        + 0.00003 * sin(2 * Mp + 2 * F)
        - 0.00003 * sin(Mp + M + 2 * F)
        + 0.00003 * sin(Mp - M + 2 * F)
        - 0.00002 * sin(Mp - M - 2 * F)
        - 0.00002 * sin(3 * Mp + M)
        + 0.00002 * sin(4 * Mp);
    for (size_t i = 0; i < kPlanetary.size(); ++i)
        JDE += kPlanetary[i].coefficient * sin(A[i + 1]);
}

double ModTurn(double x, double m) { return x - m * std::trunc(x / m); }

double TurnRad(double degrees) { return ModTurn(degrees, 360) * kRad; }

double MoonAge(vb::DateTime d)
{
    // The cycle first: its search lets other computations run, which leave JDE to their own.
    const vb::Long n = CycleOf(d);
    return JulDay(d) - PhaseJDE(n);
}

vb::Single PhaseAngle(vb::DateTime d) { return vb::Single(MoonAge(d) * 360 / kSynodicMonth); }

vb::DateTime LocalToUT(vb::DateTime local)
{
    win::TIME_ZONE_INFORMATION tz;
    const vb::Long id = win::GetTimeZoneInformation(tz);
    // No zone reported: the clock is taken as Universal Time.
    if (id == win::TIME_ZONE_ID_INVALID)
        return local;
    // Bias is what must be added to local time: at -180 minutes, 15:00 becomes 12:00.
    const vb::Long minutes = id == win::TIME_ZONE_ID_DAYLIGHT ? tz.Bias + tz.DaylightBias : tz.Bias;
    return local + minutes / 1440.0;
}

QString ZoneLabel()
{
    win::TIME_ZONE_INFORMATION tz;
    if (win::GetTimeZoneInformation(tz) == win::TIME_ZONE_ID_INVALID)
        tz = {};
    const double h = tz.Bias / 60.0;
    if (h == 0)
        return QStringLiteral("(GMT)");
    // The factor is slightly over 1/24, so 3 hours lands just past 03:00 instead of just short of
    // it.
    const QString offset = vb::Format(vb::DateTime(std::fabs(h * 0.04167)), QStringLiteral("hh:mm"));
    return (h > 0 ? QStringLiteral("(GMT -") : QStringLiteral("(GMT +")) + offset + QStringLiteral(")");
}

void DrawPhase(vb::Single& p, win::PictureBox& P)
{
    gdi::Canvas& c = P.Canvas();
    c.SetScaleMode(gdi::vbPixels);
    c.SetDrawWidth(2);
    const double r = c.ScaleWidth() / 2;
    if (p >= 360)
        p = vb::Single(vb::CLng(p) % 360);
    double s = -1;
    if (p > 180) {
        // This changes the caller's variable too: after a call with 270 it holds 90.
        p -= 180;
        s = 1;
    }
    c.Cls();
    // At 180 both ends of a row coincide, but the two-pixel pen would still mark the left edge, so
    // nothing is drawn.
    if (p != 180) {
        const double rad = std::atan(1.0) / 45;
        const double cosP = std::cos(p * rad);
        for (int y = -90; y <= 90; ++y) {
            // Each row runs from the edge of the shadow to the dark limb. At 0 it spans the full
            // width; at 90 it goes from the centre to the left, at 270 from the centre to the
            // right.
            const double cosY = std::cos(y * rad), top = r - r * std::sin(y * rad);
            c.Line(float(r + r * cosP * cosY), float(top), float(r + s * r * cosY), float(top), gdi::RGB(10, 10, 10));
        }
    }
    P.Refresh();
}

void Reset()
{
    MoonDate = vb::DateTime();
    JDE = E = M = Mp = F = Ω = 0;
    A.fill(0);
}

}  // namespace MoonPhase
