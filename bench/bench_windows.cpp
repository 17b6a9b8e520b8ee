// Opening and closing each window of the main window a few hundred times, as the user does from
// the menu and closes it with its caption bar: what a window keeps after it is closed shows as
// growth per cycle, of the heap in use (what the program still holds) and of the resident memory.
// The program runs on the delivered data folder, offscreen, with the world map open.
#include "core/form11.h"
#include "core/form2.h"
#include "core/form3.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "settings/form8.h"
#include "shell/form1.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "tools/snapshot/world_map.h"
#include "tools/snapshot/world_map_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kWarmUp = 20;
constexpr int kCycles = 300;

Form1& Program()
{
    static Form1* main = [] {
        win::testing::SetEndHook([](int) {});
        worldmap::Open(QStringLiteral(ATLAS_SOURCE_DIR "/data"));
        worldmap::OpenThroughChooser();
        return &win::DefaultInstance<Form1>();
    }();
    return *main;
}

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double HeapInUse() { return double(mallinfo2().uordblks); }

double Resident()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

struct WindowCycle {
    std::function<void(Form1&)> open;
    std::function<win::Form*()> window;
};

void Cycle(const WindowCycle& w)
{
    w.open(Program());
    QApplication::processEvents();
    if (win::Form* form = w.window())
        form->close();  // the caption bar's close button
    Settle();
}

void BM_OpenAndCloseWindow(benchmark::State& state, WindowCycle w)
{
    Program();
    for (int i = 0; i < kWarmUp; ++i)
        Cycle(w);
    malloc_trim(0);
    const double heap0 = HeapInUse(), rss0 = Resident();
    for (auto _ : state)
        Cycle(w);
    malloc_trim(0);
    const double cycles = double(state.iterations());
    state.counters["heap_B_per_cycle"] = (HeapInUse() - heap0) / cycles;
    state.counters["rss_kB_per_cycle"] = (Resident() - rss0) / 1024.0 / cycles;
    // Put the window back as the program shows it, for the next benchmark.
    w.open(Program());
    QApplication::processEvents();
}

WindowCycle Menu(const char* word, std::function<win::Form*()> window)
{
    return {[word](Form1& f) { f.ShockwaveFlash1_FSCommand(QString::fromLatin1(word), QString()); }, std::move(window)};
}

template <class T>
win::Form* Loaded()
{
    return win::IsLoaded<T>() ? &win::DefaultInstance<T>() : nullptr;
}

}  // namespace

BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, search, Menu("keypoisk", Loaded<Form5>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, settings, Menu("keynastr", Loaded<Form8>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, clock, Menu("keyclok", Loaded<Form4>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, control_panel, Menu("keyproperties", Loaded<Form2>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, map_window, Menu("keykart", Loaded<Form3>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, side_panel, Menu("keyinfoplug", Loaded<Form10>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, about, Menu("keyoprog", Loaded<Form7>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, chooser, Menu("keyopen", Loaded<Form6>))->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, web_camera,
                  WindowCycle{[](Form1& f) { f.Command2_Click(); }, Loaded<Form12>})
    ->Iterations(kCycles);
BENCHMARK_CAPTURE(BM_OpenAndCloseWindow, new_city_wizard,
                  WindowCycle{[](Form1& f) {
                                  win::DefaultInstance<Form3>().MESTO = QStringLiteral("Место: Суша - Африка");
                                  f.NewGorod();
                              },
                              Loaded<Form11>})
    ->Iterations(kCycles);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    win::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Under heaptrack, BENCH_QUICK_EXIT=1 leaves without the static destructors, so that what the
    // program holds at the end (caches included) shows among the leaks.
    if (qEnvironmentVariableIsSet("BENCH_QUICK_EXIT"))
        _exit(0);
    return 0;
}
