#pragma once
// The places list of the open map and the world data: weather base, web cameras, world cities.
#include "platform/vb/types.h"

#include <QString>
#include <functional>
#include <vector>

namespace Модуль1 {

struct GorodRec;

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

// Fills MasGor from a places list ("##" fields), then runs AfterListGorLoaded. A list that
// cannot be read leaves MasGor as it was; the error names the file and the line.
void LoadListGor(const QString& Path);
// The two halves of LoadListGor, for a map opening that reads every file before it takes one.
std::vector<GorodRec> ReadListGor(const QString& Path);
void UseListGor(std::vector<GorodRec> places);
// Replaces the places list at Path with MasGor, one line per place.
void SaveListGor(const QString& Path);
// Fills MasTemper (0 To 132) and TemperDate from program folder & "\temper.vtem".
void LoadTemper();
// Fills MasWebCam from "Karta\КартаМира\WEBCAMERS.txt" under the current directory.
void LoadWebCams();
// Fills MasGorMira from "Karta\КартаМира\NEW KARTA.txt" and k_set.txt; needs MasWebCam.
void LoadGorMira();

}  // namespace Модуль1
