#include "core/modul1.h"

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/vb/convert.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"

#include <vector>

namespace Модуль1 {

namespace {

// Data.txt stores the points of the base-scale picture multiplied by this.
constexpr vb::Double kScale = 1.2;

bool Begins(const QString& line, const char* word) { return line.startsWith(QLatin1String(word)); }

// The text after the first "=" up to the next one; a line without "=" has none (error 9).
QString MarkerText(const QString& line)
{
    const QStringList parts = vb::Split(line, QStringLiteral("="));
    return vb::At(parts, 1);
}

vb::Long PolygonRegion(const std::vector<gdi::POINT>& points)
{
    return gdi::CreatePolygonRgn(points.data(), static_cast<int>(points.size()), gdi::ALTERNATE);
}

// The region of a polygon entry: its points without the spare entry.
vb::Long RegionOf(const RegionRec& entry)
{
    std::vector<gdi::POINT> points;
    const size_t count = entry.RegPoints.empty() ? 0 : entry.RegPoints.size() - 1;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i)
        points.push_back({entry.RegPoints[i].PX, entry.RegPoints[i].PY});
    return PolygonRegion(points);
}

// Schet is an Integer: counting past 32767 polygons overflows as it would in VB.
void NextEntry() { Schet = vb::CInt(static_cast<vb::Double>(Schet) + 1); }

void DeleteRegion(vb::Long& handle)
{
    if (handle != 0)
        gdi::DeleteObject(handle);
    handle = 0;
}

void DeleteMapRegions()
{
    for (RegionRec& r : MasRegion)
        DeleteRegion(r.RegHandle);
    for (RegionRec& r : MasRegionZ)
        DeleteRegion(r.RegHandle);
}

// One line of a Data.txt: a marker line closes the polygon being filled and opens the next
// entry; a point line adds its point to that entry.
void ReadRegionLine(const QString& line, QString& code, MapRegions& read)
{
    std::vector<RegionRec>& regions = read.regions;
    if (Begins(line, "END") || Begins(line, "NEW") || Begins(line, "NEXT")) {
        if (Begins(line, "NEW"))
            code = MarkerText(line);
        if (Schet != 0)
            regions[Schet].RegHandle = RegionOf(regions[Schet]);
        regions.push_back(RegionRec{QString(), {PointRec{}}, 0});
        read.painted.push_back(RegionRec{QString(), {PointRec{}}, 0});
        NextEntry();
        regions[Schet].RegKod = code;
        return;
    }
    const QStringList f = vb::Split(line, QStringLiteral("#"));
    const vb::Long x = vb::CLng(vb::Val(vb::At(f, 0)) / kScale);
    const vb::Long y = vb::CLng(vb::Val(vb::At(f, 1)) / kScale);
    // Entry 0 has no points: a point before the first marker line is out of range.
    if (Schet == 0)
        vb::Raise(9);
    std::vector<PointRec>& points = regions[Schet].RegPoints;
    points.back() = PointRec{x, y};
    points.push_back(PointRec{});
    read.painted[Schet].RegPoints.push_back(PointRec{});
}

QString Number(vb::Double value) { return vb::LTrim(vb::Str(value)); }

}  // namespace

MapRegions ReadRegions(const QString& Path)
{
    MapRegions read;
    read.regions.assign(1, RegionRec{});
    read.painted.assign(1, RegionRec{});
    read.file = Path;
    // A file that fails half-way leaves no region behind it.
    try {
        Schet = 0;
        QString code;
        vb::InputFile in(Path);
        while (!in.Eof()) {
            const QString line = in.LineInput();
            in.OnLastLine([&] { ReadRegionLine(line, code, read); });
        }
    } catch (...) {
        DeleteRegions(read);
        throw;
    }
    return read;
}

MapRegions UseRegions(MapRegions regions)
{
    MapRegions before{std::move(MasRegion), std::move(MasRegionZ), RegionsFile};
    MasRegion = std::move(regions.regions);
    MasRegionZ = std::move(regions.painted);
    RegionsFile = regions.file;
    return before;
}

void DeleteRegions(MapRegions& regions)
{
    for (RegionRec& r : regions.regions)
        DeleteRegion(r.RegHandle);
    for (RegionRec& r : regions.painted)
        DeleteRegion(r.RegHandle);
}

void LoadRegions(const QString& Path)
{
    MapRegions before = UseRegions(ReadRegions(Path));
    DeleteRegions(before);
}

void SaveRegions()
{
    // Back to the file the regions came from: written over the world map's file, another map's
    // coasts would show under the world's labels. Before a map is open there is nothing to save.
    if (RegionsFile.isEmpty())
        return;
    // A code is read back up to the next "=" and a line at a time: one holding either (typed in
    // the code box) would read back as another.
    for (size_t i = 1; i < MasRegion.size(); ++i) {
        const QString& code = MasRegion[i].RegKod;
        if (code.contains(QLatin1Char('=')) || code.contains(QLatin1Char('\r')) || code.contains(QLatin1Char('\n')))
            vb::Raise(5, QStringLiteral("Код области \"%1\" нельзя записать в Data.txt: в нём не может быть "
                                        "\"=\" и перевода строки.")
                             .arg(code));
    }
    vb::OutputFile out(RegionsFile);
    for (size_t i = 1; i < MasRegion.size(); ++i) {
        const RegionRec& r = MasRegion[i];
        out.Print(QStringLiteral("NEW=") + r.RegKod);
        for (size_t j = 0; j + 1 < r.RegPoints.size(); ++j)
            out.Print(Number(r.RegPoints[j].PX * kScale) + QLatin1Char('#') + Number(r.RegPoints[j].PY * kScale));
    }
    out.Close();
}

void LoadPoyasa(const QString& Path)
{
    // A second start-up (the chooser loaded again) must not keep the first one's zones.
    for (PoyasRec& p : MasPoyas)
        DeleteRegion(p.PoyasRgn);
    MasPoyas.assign(1, PoyasRec{});
    std::vector<gdi::POINT> points;
    QString zone;

    vb::InputFile in(Path);
    while (!in.Eof()) {
        const QString line = in.LineInput();
        in.OnLastLine([&] {
            if (Begins(line, "END") || Begins(line, "NEW")) {
                if (Begins(line, "NEW"))
                    zone = MarkerText(line);
                const size_t n = MasPoyas.size() - 1;
                if (n != 0)
                    MasPoyas[n].PoyasRgn = PolygonRegion(points);
                MasPoyas.push_back(PoyasRec{0, zone});
                points.clear();
                return;
            }
            const QStringList f = vb::Split(line, QStringLiteral("#"));
            const vb::Long x = vb::CLng(vb::At(f, 0));
            const vb::Long y = vb::CLng(vb::At(f, 1));
            points.push_back({x, y});
        });
    }
}

vb::Integer FindPoyas(vb::Single Lon, vb::Single Lat)
{
    // Single arithmetic up to the Double offset, then whole pixels, as the frame was measured.
    const vb::Long x = vb::CLng(static_cast<vb::Single>(Lon * 846.0f / 360.0f) + 405.4);
    const vb::Long y = vb::CLng(static_cast<vb::Single>(260.0f - Lat * 440.0f / 165.0f));
    if (MasPoyas.empty())
        vb::Raise(9);
    vb::Integer zone = 0;
    for (const PoyasRec& p : MasPoyas)
        if (gdi::PtInRegion(p.PoyasRgn, x, y) != 0)
            zone = vb::CInt(vb::Val(p.PoyasText));
    return zone;
}

void FreeRegions()
{
    for (PoyasRec& p : MasPoyas)
        DeleteRegion(p.PoyasRgn);
    DeleteMapRegions();
}

}  // namespace Модуль1
