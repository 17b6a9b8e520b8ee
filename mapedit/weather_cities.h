#pragma once
// The weather combo's cities: the 133 rows of the main program's weather base, fixed in the
// editor, which reads none of that program's files.
#include <QStringList>

namespace mapedit {

// Row r of the weather base is entry r (0 "С-Петербург", 40 "Москва", 132 "Тунис").
const QStringList& WeatherCities();

}  // namespace mapedit
