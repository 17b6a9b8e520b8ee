#pragma once
// The regional settings that VB's conversions and Format consult: decimal and thousands
// separators, the short date and the long time format. Taken from the system locale; tests
// switch to a fixed profile so that results do not depend on the machine.
#include <QString>

class QLocale;

namespace vb {

struct RegionalProfile {
    QString decimal;    // "." or ","
    QString thousands;  // "," or "\u00A0" ...
    QString shortDate;  // Qt date pattern, e.g. "dd.MM.yyyy"
    QString longTime;   // Qt time pattern, e.g. "H:mm:ss"
};

namespace Regional {
// The profile in effect: the override when one is set, else the system locale's.
const RegionalProfile& Get();
void Set(const RegionalProfile& profile);
void Reset();  // back to the system locale

RegionalProfile System();
RegionalProfile FromLocale(const QLocale& locale);  // System() takes the system locale's
RegionalProfile Russian();  // "," decimal, U+00A0 thousands, dd.MM.yyyy, H:mm:ss
RegionalProfile EnglishUS();  // "." decimal, "," thousands, M/d/yyyy, h:mm:ss AP
}  // namespace Regional

// Sets a profile for the guard's lifetime, then puts the previous state back.
class RegionalOverride {
public:
    explicit RegionalOverride(const RegionalProfile& profile);
    ~RegionalOverride();
    RegionalOverride(const RegionalOverride&) = delete;
    RegionalOverride& operator=(const RegionalOverride&) = delete;

private:
    bool hadOverride_;
    RegionalProfile previous_;
};

}  // namespace vb
