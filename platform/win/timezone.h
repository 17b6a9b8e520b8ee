#pragma once
// GetTimeZoneInformation: the computer's time zone as biases in minutes, Universal Time being
// local time plus the bias (plus the daylight bias while daylight saving time is in force). The
// zone is the system's, taken at the moment vb::Clock gives; tests set one of their own.
#include "platform/vb/types.h"

#include <optional>

namespace win {

struct TIME_ZONE_INFORMATION {
    vb::Long Bias = 0;
    vb::Long StandardBias = 0;
    vb::Long DaylightBias = 0;
};

// What GetTimeZoneInformation returns.
enum : vb::Long {
    TIME_ZONE_ID_INVALID = -1,   // no zone reported; the structure is left as it was
    TIME_ZONE_ID_UNKNOWN = 0,    // the zone has no daylight-saving rules
    TIME_ZONE_ID_STANDARD = 1,
    TIME_ZONE_ID_DAYLIGHT = 2,
};

vb::Long GetTimeZoneInformation(TIME_ZONE_INFORMATION& info);

namespace testing {
// A zone of the test's own (and the identifier to report) in place of the system's; nullopt
// restores the system's. TIME_ZONE_ID_INVALID reports no zone at all.
void SetTimeZone(std::optional<TIME_ZONE_INFORMATION> info, vb::Long id = TIME_ZONE_ID_STANDARD);
}  // namespace testing

}  // namespace win
