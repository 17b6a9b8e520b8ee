#include "platform/win/timezone.h"

#include "platform/vb/clock.h"

#include <QTimeZone>

namespace win {
namespace {

struct Fixed {
    TIME_ZONE_INFORMATION info;
    vb::Long id = TIME_ZONE_ID_STANDARD;
};

std::optional<Fixed>& fixedZone()
{
    static std::optional<Fixed> zone;
    return zone;
}

// The daylight offset of the zone's rules, in seconds: the one in force now, else the one of the
// next (or, failing that, the last) change of the clocks.
int daylightOffset(const QTimeZone& zone, const QDateTime& at)
{
    if (const int now = zone.daylightTimeOffset(at))
        return now;
    const QTimeZone::OffsetData next = zone.nextTransition(at);
    if (next.atUtc.isValid() && next.daylightTimeOffset)
        return next.daylightTimeOffset;
    const QTimeZone::OffsetData last = zone.previousTransition(at);
    return last.atUtc.isValid() ? last.daylightTimeOffset : 0;
}

}  // namespace

vb::Long GetTimeZoneInformation(TIME_ZONE_INFORMATION& info)
{
    if (const auto& fixed = fixedZone()) {
        if (fixed->id != TIME_ZONE_ID_INVALID)
            info = fixed->info;
        return fixed->id;
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return TIME_ZONE_ID_INVALID;
    const QDateTime now = vb::Clock::Now();
    info = TIME_ZONE_INFORMATION{};
    info.Bias = -zone.standardTimeOffset(now) / 60;
    if (!zone.hasDaylightTime())
        return TIME_ZONE_ID_UNKNOWN;
    info.DaylightBias = -daylightOffset(zone, now) / 60;
    return zone.isDaylightTime(now) ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

namespace testing {
void SetTimeZone(std::optional<TIME_ZONE_INFORMATION> info, vb::Long id)
{
    if (info)
        fixedZone() = Fixed{*info, id};
    else
        fixedZone().reset();
}
}  // namespace testing

}  // namespace win
