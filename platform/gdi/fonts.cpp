#include "platform/gdi/fonts.h"

#include <QFont>
#include <QString>

namespace gdi {

namespace {

// Widths measured with Qt at the sizes the windows use (11 px, "Комп. карту" and the Cyrillic
// alphabet): MS Sans Serif 61 and 203 px, Liberation Sans 60 and 203, DejaVu Sans 70 and 234.
// Tahoma and Small Fonts are as near to Liberation Sans; Comic Sans MS is about a seventh wider
// than Arial, as DejaVu Sans is, and no Cyrillic face matches its metrics.
constexpr FontStandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Arial Cyr", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman Cyr", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier New Cyr", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
    {"Comic Sans MS", "DejaVu Sans"},
};

const bool kSubstituted = [] {
    for (const FontStandIn& f : kStandIns)
        QFont::insertSubstitution(QString::fromLatin1(f.windows), QString::fromLatin1(f.installed));
    return true;
}();

}  // namespace

std::span<const FontStandIn> FontStandIns()
{
    (void)kSubstituted;
    return kStandIns;
}

}  // namespace gdi
