#pragma once
// The time-zone table of "Авто Опр.": 35 zones, each one polygon region of 1.txt beside the
// program, in the pixel frame of the main program's time-zone map.
#include "platform/gdi/types.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace mapedit {

inline constexpr int kZoneCount = 35;

struct ZonaRec {
    gdi::HRGN ZonaRgn = 0;
    QString ZonaText;
};

// GetPrivateProfileString with the default and a 1024-character buffer.
QString ReadINI(const QString& Section, const QString& Key, const QString& Default, const QString& File);

// The pixel of a point: x = 405.4 + 846 * lon / 360, y = 260 - 440 * lat / 165, each rounded
// to the nearest whole number, halves to the even one.
gdi::POINT ZonePixel(double lat, double lon);

// The text "Авто Опр." puts in the time-zone box: "+" before a zone text above zero.
QString ShownZoneText(const QString& zoneText);

class ZoneTable {
public:
    ZoneTable() = default;
    ~ZoneTable() { Release(); }
    ZoneTable(const ZoneTable&) = delete;
    ZoneTable& operator=(const ZoneTable&) = delete;

    // Reads the 35 zones from file, calling progress(k) after zone k from 1 on. False, with the
    // table left empty, when the file is missing or a zone's entries are incomplete.
    bool Build(const QString& file, const std::function<void(int)>& progress = {});
    // The text of the first zone whose region holds the point; none outside every zone.
    std::optional<QString> Find(double lat, double lon) const;
    bool Empty() const;
    const ZonaRec& Zone(int k) const { return MasZona[static_cast<size_t>(k)]; }

private:
    void Release();

    std::array<ZonaRec, kZoneCount> MasZona;
};

}  // namespace mapedit
