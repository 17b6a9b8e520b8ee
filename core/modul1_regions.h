#pragma once
// The map's region polygons (Data.txt) and the world's time-zone polygons (datchp.txt), each
// polygon with its platform region for painting and hit tests.
#include "platform/vb/types.h"

#include <QString>

namespace Модуль1 {

// Fills MasRegion and MasRegionZ from a Data.txt and remembers it as RegionsFile; the regions of
// the map opened before are deleted first, since nothing refers to them any more.
void LoadRegions(const QString& Path);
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
