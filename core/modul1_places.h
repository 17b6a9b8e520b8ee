#pragma once
// The places list of the open map and the world data: weather base, web cameras, world cities.
#include "platform/vb/types.h"

#include <QString>
#include <functional>
#include <vector>

namespace Модуль1 {

struct GorodRec;
struct TemperRec;

// Runs at the end of every LoadListGor: the clock refills its city list (Form4.ResetListG_CH)
// and the map window lays itself out (Form3.ЗагрузкаКарты). The windows attach here when they
// exist, so the loader needs no window.
inline std::function<void()> AfterListGorLoaded;
// Adds a window's step to AfterListGorLoaded, after what the hook already does, unless the step
// of that key is already in it: a window attaches at every load without running twice.
void AttachAfterListGor(const void* key, std::function<void()> step);
// Runs when a place has been appended to MasGor (the new-city wizard): the clock refills its
// city list (Form4.ResetListG_CH). The same attaching rule as AfterListGorLoaded.
inline std::function<void()> AfterGorAdded;
void AttachAfterGorAdded(const void* key, std::function<void()> step);

// One line of a places list as a place, and a place as the line the writer puts.
GorodRec ParseListGorLine(const QString& line);
QString FormatListGorLine(const GorodRec& g);
// What a typed text holds that a places list cannot keep in a field ("##" or a line break), as
// the text to name it to the user; empty when the text can be kept.
QString ListGorFieldFault(const QString& text);

// Fills MasGor from a places list ("##" fields), then runs AfterListGorLoaded. A list that
// cannot be read leaves MasGor as it was; the error names the file and the line.
void LoadListGor(const QString& Path);
// The two halves of LoadListGor, for a map opening that reads every file before it takes one.
std::vector<GorodRec> ReadListGor(const QString& Path);
void UseListGor(std::vector<GorodRec> places);
// Replaces the places list at Path with MasGor, one line per place. A place that would not read
// back as itself is error 5 (its name in the description) and the file stays as it was.
void SaveListGor(const QString& Path);
// The weather base's rows and date line as its reader takes them.
struct TemperBase {
    std::vector<TemperRec> rows;
    QString date;
};
// The reader over a base's text; raises as the file's reader does, and 5 when anything follows
// the date line.
TemperBase ReadTemperText(const QString& text);
// Fills MasTemper (0 To 132) and TemperDate from program folder & "\temper.vtem"; a base that
// cannot be read leaves both as they were.
void LoadTemper();
// Fills MasWebCam from "Karta\КартаМира\WEBCAMERS.txt" under the current directory.
void LoadWebCams();
// Fills MasGorMira from "Karta\КартаМира\NEW KARTA.txt" and k_set.txt; needs MasWebCam.
void LoadGorMira();

}  // namespace Модуль1
