#include "platform/vb/regional.h"

#include <QLocale>
#include <optional>

namespace vb {

namespace {
std::optional<RegionalProfile>& Override()
{
    static std::optional<RegionalProfile> profile;
    return profile;
}

// Qt's long time format carries the time-zone name ("t"); Windows' long time has none.
QString WithoutZone(QString pattern)
{
    pattern.remove(QLatin1Char('t'));
    return pattern.trimmed();
}
}  // namespace

namespace Regional {

RegionalProfile FromLocale(const QLocale& loc)
{
    RegionalProfile p;
    p.decimal = loc.decimalPoint();
    p.thousands = loc.groupSeparator();
    p.shortDate = loc.dateFormat(QLocale::ShortFormat);
    // A short date is all digits on Windows; a locale whose short form spells the month (the C
    // locale's "d MMM yyyy" reads "2 Jan 2027") gets the digits of the program's own language.
    if (p.shortDate.contains(QLatin1String("MMM")))
        p.shortDate = Russian().shortDate;
    p.longTime = WithoutZone(loc.timeFormat(QLocale::LongFormat));
    if (p.decimal.isEmpty())
        p.decimal = QStringLiteral(".");
    return p;
}

RegionalProfile System() { return FromLocale(QLocale::system()); }

RegionalProfile Russian()
{
    return {QStringLiteral(","), QString(QChar(0x00A0)), QStringLiteral("dd.MM.yyyy"),
            QStringLiteral("H:mm:ss")};
}

RegionalProfile EnglishUS()
{
    return {QStringLiteral("."), QStringLiteral(","), QStringLiteral("M/d/yyyy"),
            QStringLiteral("h:mm:ss AP")};
}

const RegionalProfile& Get()
{
    if (Override())
        return *Override();
    static const RegionalProfile system = System();
    return system;
}

void Set(const RegionalProfile& profile) { Override() = profile; }
void Reset() { Override().reset(); }

}  // namespace Regional

RegionalOverride::RegionalOverride(const RegionalProfile& profile)
    : hadOverride_(Override().has_value()), previous_(Override().value_or(RegionalProfile{}))
{
    Regional::Set(profile);
}

RegionalOverride::~RegionalOverride()
{
    if (hadOverride_)
        Regional::Set(previous_);
    else
        Regional::Reset();
}

}  // namespace vb
