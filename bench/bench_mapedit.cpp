// The map editor's zone table: building it from the delivered 1.txt (35 zones read key by key,
// as the window does at its first activation) and one "Авто Опр." lookup.
#include "mapedit/zones.h"

#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
