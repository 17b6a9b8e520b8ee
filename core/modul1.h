#pragma once
// Модуль1: the map data shared by the whole program for the run — the open map's header,
// regions and places, the world data, the time-zone polygons and the view state. The loaders,
// the repaint and the windows read and change these directly.
#include "core/labels.h"
#include "core/modul1_places.h"
#include "core/modul1_regions.h"
#include "core/modul1_time.h"
#include "core/redraw.h"
#include "core/transforms.h"
#include "platform/vb/types.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Модуль1 {

// The seven lines of a map header "Карта.velm"; KImage and KListGor made absolute.
struct KartaHeadRec {
    QString KName, KX1, KY1, KX2, KY2, KImage, KListGor;
};

// A point at base scale, laid out as the platform's POINT.
struct PointRec {
    vb::Long PX = 0;
    vb::Long PY = 0;
};

struct RegionRec {
    QString RegKod;
    std::vector<PointRec> RegPoints;  // the points and one spare entry
    vb::Long RegHandle = 0;
};

struct PoyasRec {
    vb::Long PoyasRgn = 0;
    QString PoyasText;
};

// One line of a places list.
struct GorodRec {
    vb::Boolean GorShow = false;
    QString GorName;
    vb::Single GorLat = 0;
    vb::Single GorLon = 0;
    vb::Integer GorPoyas = 0;
    QString GorTemper;
    vb::Integer GorRazmer = 0;
    QString GorText7;
};

struct TemperRec {
    QString TemGor;
    vb::Integer TemT1 = 0;
    vb::Integer TemT2 = 0;
};

struct WebCamRec {
    QString CamName;
    QStringList CamURL;
    QStringList CamText;
};

struct GorMiraRec {
    vb::Boolean MirAlways = false;
    QString MirName, MirGroup;
    vb::Single MirLon = 0;
    vb::Single MirLat = 0;
    QString MirNadpis, MirText5;
    vb::Integer MirInt6 = 0;
    vb::Integer MirWebCam = -1;
};

inline KartaHeadRec KartaHead;
inline std::vector<RegionRec> MasRegion;   // entry 0 unused
inline std::vector<RegionRec> MasRegionZ;  // same shape, the painted points
inline QString RegionsFile;                // the Data.txt the open map's regions came from
inline std::vector<PoyasRec> MasPoyas;     // entry 0 empty
inline std::vector<GorodRec> MasGor;
inline std::vector<TemperRec> MasTemper;   // 0 To 132 once loaded
inline QString TemperDate;
inline std::vector<WebCamRec> MasWebCam;
inline std::vector<GorMiraRec> MasGorMira;
inline vb::Integer Schet = 0;
inline vb::Integer SelGor = -1;

// View state of the map picture.
inline vb::Single Zoom = 1;
inline vb::Single ScrollX = 0;
inline vb::Single ScrollY = 0;

// Back to the state before anything was loaded (tests); the regions it drops are not deleted.
void ResetData();

}  // namespace Модуль1
