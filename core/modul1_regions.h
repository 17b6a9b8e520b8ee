#pragma once
// The map's region polygons (Data.txt) and the world's time-zone polygons (datchp.txt), each
// polygon with its platform region for painting and hit tests.
#include "platform/vb/types.h"

#include <QString>
#include <vector>

namespace Модуль1 {

struct RegionRec;

// The regions of one map's Data.txt with their platform regions, read but not yet in use.
struct MapRegions {
    std::vector<RegionRec> regions;  // as MasRegion
    std::vector<RegionRec> painted;  // as MasRegionZ
    QString file;                    // as RegionsFile
};

// Fills MasRegion and MasRegionZ from a Data.txt and remembers it as RegionsFile; the regions of
// the map opened before are deleted first, since nothing refers to them any more.
void LoadRegions(const QString& Path);
// The halves of LoadRegions, for a map opening that reads every file before it takes one:
// ReadRegions makes the regions of a file (an error deletes them again and names the file and
// line); UseRegions puts them in use and gives back the ones in use before, still alive;
// DeleteRegions deletes the regions of a table that nothing uses any more.
MapRegions ReadRegions(const QString& Path);
MapRegions UseRegions(MapRegions regions);
void DeleteRegions(MapRegions& regions);
// Writes MasRegion, with the codes as edited, back to RegionsFile (replaced whole; 76 when its
// folder is gone); does nothing before a map was opened.
void SaveRegions();
// Fills MasPoyas from a datchp.txt.
void LoadPoyasa(const QString& Path);
// The whole-hour zone of a point, 0 when no time-zone polygon holds it; a later polygon wins.
vb::Integer FindPoyas(vb::Single Lon, vb::Single Lat);
// Deletes every region of MasPoyas, MasRegion and MasRegionZ and clears their handles.
void FreeRegions();

}  // namespace Модуль1
