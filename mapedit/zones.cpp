#include "mapedit/zones.h"

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/ini/profile.h"
#include "platform/vb/convert.h"

#include <QRegularExpression>
#include <vector>

namespace mapedit {

namespace {

// A whole number as the file must hold it; none for anything else.
std::optional<qint32> WholeNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,9}$"));
    if (!whole.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return text.trimmed().toInt();
}

// The points 0 to n of a zone's section; none when a key is missing or no whole number. Points
// are read one by one, so a count the file cannot back costs no memory.
std::optional<std::vector<gdi::POINT>> ReadPoints(const QString& section, int n, const QString& file)
{
    std::vector<gdi::POINT> points;
    for (int i = 0; i <= n; ++i) {
        const auto x = WholeNumber(ReadINI(section, QStringLiteral("x%1").arg(i), QString(), file));
        const auto y = WholeNumber(ReadINI(section, QStringLiteral("y%1").arg(i), QString(), file));
        if (!x || !y)
            return std::nullopt;
        points.push_back({*x, *y});
    }
    return points;
}

}  // namespace

QString ReadINI(const QString& Section, const QString& Key, const QString& Default, const QString& File)
{
    return ini::GetPrivateProfileString(Section, Key, Default, 1024, File);
}

gdi::POINT ZonePixel(double lat, double lon)
{
    const double x = (846.0 / 2 - 17.6) + 846.0 * lon / 360;
    const double y = (440.0 / 2 + 40) - 440.0 * lat / 165;
    return {vb::RoundToLong(x), vb::RoundToLong(y)};
}

QString ShownZoneText(const QString& zoneText)
{
    return vb::Val(zoneText) > 0 ? QStringLiteral("+") + zoneText : zoneText;
}

bool ZoneTable::Build(const QString& file, const std::function<void(int)>& progress)
{
    // Some 17,000 keys of one file: looked at once, not once a key.
    const ini::ReadRun run;
    Release();
    for (int k = 0; k < kZoneCount; ++k) {
        const QString entry = ReadINI(QStringLiteral("MAIN"), QString::number(k), QString(), file);
        const QStringList parts = entry.split(QLatin1Char('#'));
        const double count = parts.size() >= 2 ? vb::RoundHalfEven(vb::Val(parts[0])) : -1;
        if (count < 0 || count > 1e7) {
            Release();
            return false;
        }
        const auto points = ReadPoints(QString::number(k), static_cast<int>(count), file);
        if (!points) {
            Release();
            return false;
        }
        ZonaRec& zone = MasZona[static_cast<size_t>(k)];
        zone.ZonaRgn = gdi::CreatePolygonRgn(points->data(), static_cast<int>(count), gdi::ALTERNATE);
        zone.ZonaText = parts[1];
        if (k >= 1 && progress)
            progress(k);
    }
    return true;
}

std::optional<QString> ZoneTable::Find(double lat, double lon) const
{
    const gdi::POINT p = ZonePixel(lat, lon);
    for (const ZonaRec& zone : MasZona)
        if (zone.ZonaRgn != 0 && gdi::PtInRegion(zone.ZonaRgn, p.x, p.y) != 0)
            return zone.ZonaText;
    return std::nullopt;
}

bool ZoneTable::Empty() const
{
    for (const ZonaRec& zone : MasZona)
        if (zone.ZonaRgn != 0)
            return false;
    return true;
}

void ZoneTable::Release()
{
    for (ZonaRec& zone : MasZona) {
        if (zone.ZonaRgn != 0)
            gdi::DeleteObject(zone.ZonaRgn);
        zone = ZonaRec{};
    }
}

}  // namespace mapedit
