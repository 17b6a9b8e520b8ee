#pragma once
// A small 1.txt: every zone a rectangle of pixels, by default a far-off speck in the corner.
#include "mapedit/zones.h"

#include <QMap>
#include <QRect>
#include <QStringList>

namespace mapedit::testing {

struct ZoneSpec {
    QString text;
    QRect pixels;  // the pixels the region holds
};

// The lines of a 1.txt whose zone k is zones[k], or a 1-pixel zone "99" at (0, 0). Each zone's
// fifth point (point n) lies far away: it is read but forms no part of the region.
inline QStringList ZoneFileLines(const QMap<int, ZoneSpec>& zones)
{
    QStringList main{"[MAIN]"};
    QStringList sections;
    for (int k = 0; k < kZoneCount; ++k) {
        const ZoneSpec z = zones.value(k, ZoneSpec{"99", QRect(0, 0, 1, 1)});
        main << QStringLiteral("%1=4#%2#").arg(k).arg(z.text);
        const QRect r = z.pixels;
        const QList<QPoint> corners = {r.topLeft(), QPoint(r.right() + 1, r.top()),
                                       QPoint(r.right() + 1, r.bottom() + 1), QPoint(r.left(), r.bottom() + 1),
                                       QPoint(800, 400)};
        sections << QStringLiteral("[%1]").arg(k);
        for (int i = 0; i < corners.size(); ++i)
            sections << QStringLiteral("x%1=%2").arg(i).arg(corners[i].x())
                     << QStringLiteral("y%1=%2").arg(i).arg(corners[i].y());
    }
    return main + sections;
}

// Zone 3 "3" and zone 7 "7" both hold the pixel of 0°, 0° (405, 260); zone 7 also holds 0°, 10°
// (429, 260); zone 10 "0" holds 0°, -20° (358, 260); zone 12 "-5" holds 0°, -40° (311, 260).
inline QMap<int, ZoneSpec> SampleZones()
{
    return {{3, {"3", QRect(400, 255, 10, 10)}},
            {7, {"7", QRect(390, 250, 50, 20)}},
            {10, {"0", QRect(350, 250, 20, 20)}},
            {12, {"-5", QRect(300, 250, 20, 20)}}};
}

}  // namespace mapedit::testing
