#include "core/modul1.h"

#include "core/map_changes.h"

namespace Модуль1 {

void ResetData()
{
    KartaHead = {};
    MasRegion.clear();
    MasRegionZ.clear();
    RegionsFile.clear();
    MasPoyas.clear();
    MasGor.clear();
    MasTemper.clear();
    TemperDate.clear();
    MasWebCam.clear();
    MasGorMira.clear();
    Schet = 0;
    SelGor = -1;
    Zoom = 1;
    ScrollX = 0;
    ScrollY = 0;
    UnsavedPlaces = false;
    UnsavedRegions = false;
}

}  // namespace Модуль1
