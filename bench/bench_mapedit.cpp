// The map editor's zone table: building it from the delivered 1.txt (35 zones read key by key,
// as the window does at its first activation) and one "Авто Опр." lookup; beside it, its peer in
// plain Qt: the same file read with QSettings and each zone made a QRegion of the same points.
#include "mapedit/zones.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPolygon>
#include <QRegion>
#include <QSettings>

namespace {

const QString kZones = QStringLiteral(ATLAS_SOURCE_DIR "/data/1.txt");

void BM_BuildZoneTable(benchmark::State& state)
{
    mapedit::ZoneTable table;
    for (auto _ : state) {
        if (!table.Build(kZones)) {
            state.SkipWithError("data/1.txt is missing or incomplete");
            return;
        }
    }
}
BENCHMARK(BM_BuildZoneTable)->Unit(benchmark::kMillisecond);

// The peer: the file opened and parsed by QSettings, every key read as the editor reads it, the
// first n points of each zone an odd-even QRegion.
void BM_QRegionZoneTablePeer(benchmark::State& state)
{
    for (auto _ : state) {
        QSettings file(kZones, QSettings::IniFormat);
        std::vector<QRegion> zones;
        zones.reserve(mapedit::kZoneCount);
        for (int k = 0; k < mapedit::kZoneCount; ++k) {
            const QString section = QString::number(k);
            const QStringList entry = file.value(QStringLiteral("MAIN/") + section).toString().split(QLatin1Char('#'));
            const int n = entry.size() >= 2 ? entry[0].toInt() : -1;
            if (n < 0) {
                state.SkipWithError("data/1.txt is missing or incomplete");
                return;
            }
            QPolygon points;
            points.reserve(n + 1);
            for (int i = 0; i <= n; ++i)
                points.append(QPoint(file.value(section + QStringLiteral("/x") + QString::number(i)).toInt(),
                                     file.value(section + QStringLiteral("/y") + QString::number(i)).toInt()));
            points.resize(n);
            zones.emplace_back(points, Qt::OddEvenFill);
        }
        benchmark::DoNotOptimize(zones.data());
    }
}
BENCHMARK(BM_QRegionZoneTablePeer)->Unit(benchmark::kMillisecond);

void BM_FindZone(benchmark::State& state)
{
    mapedit::ZoneTable table;
    if (!table.Build(kZones)) {
        state.SkipWithError("data/1.txt is missing or incomplete");
        return;
    }
    // Wellington: the zone of +12 comes near the end of the table.
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Find(-41.29, 174.78));
}
BENCHMARK(BM_FindZone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // No window: regions and settings need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
