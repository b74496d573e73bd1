// Start-up as the technician's tools meet it: the whole program started
// headless on the demo workstation, loading its main window and dumping it,
// against a bare Qt program that starts and ends; and the program's main
// window on screen against a bare Qt Widgets program showing an empty dialog.
#include "BenchWorkstation.h"
#include "ChildRun.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace zorbiut::bench {
namespace {

constexpr int runs = 30;

// Any exitStatus other than 0 fails the benchmark; for a runChildUntil run, 0 means the awaited
// text came. peak_MB is the highest peak over the runs and cpu_ms is the mean processor time per
// run.
template <typename Run> void reportChild(benchmark::State& state, Run runOnce) {
    long peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ChildRun run = runOnce();
        if (run.exitStatus != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["cpu_ms"] =
        cpu * 1000.0 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void headlessMainWindow(benchmark::State& state) {
    BenchWorkstation& workstation = BenchWorkstation::instance();
    const QString script = workstation.folder() + QStringLiteral("/dump.txt");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("dump\nclick CMD_BITUL\n") < 0)
        return state.SkipWithError("cannot write the script");
    file.close();
    const std::vector<std::string> argv = {programPath().toStdString(), "--workstation",
                                           workstation.profile().toStdString(), "--script",
                                           script.toStdString()};
    // Capturing argv by reference holds because reportChild returns before argv goes away.
    reportChild(state, [&] { return runChild(argv); });
}
BENCHMARK(headlessMainWindow)
    ->Name("Startup/HeadlessMainWindow")
    ->UseManualTime()
    ->Iterations(runs)
    ->Unit(benchmark::kMillisecond);

void bareCoreApplication(benchmark::State& state) {
    reportChild(state, [] { return runChild({bareCoreProgramPath().toStdString()}); });
}
BENCHMARK(bareCoreApplication)
    ->Name("Startup/BareQCoreApplication")
    ->UseManualTime()
    ->Iterations(runs)
    ->Unit(benchmark::kMillisecond);

// The offscreen platform needs no display, and the preloaded probe prints "shown" after the first
// window. The list is built once for the whole run.
const std::vector<std::string>& offscreenWithProbe() {
    static const std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                                         "LD_PRELOAD=" + shownProbePath().toStdString()};
    return environment;
}

void mainWindowOnScreen(benchmark::State& state) {
    const std::vector<std::string> argv = {programPath().toStdString(), "--workstation",
                                           BenchWorkstation::instance().profile().toStdString()};
    // Each run ends when the probe's line comes, and the child is then killed. No run waits for
    // the window to be closed, and exitStatus 0 means the line came.
    reportChild(state, [&] { return runChildUntil(argv, offscreenWithProbe(), "shown"); });
}
BENCHMARK(mainWindowOnScreen)
    ->Name("Window/MainWindowShown")
    ->UseManualTime()
    ->Iterations(runs)
    ->Unit(benchmark::kMillisecond);

// The bare dialog runs under the same environment and the same probe, so the two window figures
// compare like with like.
void bareDialogOnScreen(benchmark::State& state) {
    const std::vector<std::string> argv = {bareDialogProgramPath().toStdString()};
    reportChild(state, [&] { return runChildUntil(argv, offscreenWithProbe(), "shown"); });
}
BENCHMARK(bareDialogOnScreen)
    ->Name("Window/BareQApplicationDialog")
    ->UseManualTime()
    ->Iterations(runs)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbiut::bench
