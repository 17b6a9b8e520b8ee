#pragma once
// The weather provider's script and the weather base written from it. The script holds three
// comma-separated lists (city names, first and second temperatures) inside JavaScript arrays;
// they are cut out by the positions of the arrays' markers.
#include <QString>
#include <QStringList>

namespace weather {

struct Lists {
    QStringList names;
    QStringList first;
    QStringList second;
};

// Cuts the three lists out of the script. A script without the table marker, or whose lists
// stand out of order, is run-time error 5.
Lists CutLists(const QString& script);

// A temperature item as the weather base holds it: its leading number, written with "." as the
// decimal sign and a leading blank when not negative (" 7", "-12", " 0", " 4.5").
QString TemperNumber(const QString& item);

// The 133 row lines of the weather base and the date line after them. Lists shorter than 133
// items are run-time error 9; lines that the base's reader would not read back as the same
// names, temperatures and date (a name with a line break, a comma, a "/" or a leading double
// quote, a temperature beyond -32768..32767) error 5, so that nothing is written.
QStringList TemperLines(const Lists& lists, const QString& dateLine);

// "База Погоды на: " with the current date and time ("27.12.2026 14:05:09").
QString DateLine();

}  // namespace weather
