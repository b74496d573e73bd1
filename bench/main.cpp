// Runs the benchmarks, then sets each figure beside its reference and its goal.
#include "ChildRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// One benchmark's figures, in milliseconds, megabytes and megabytes per second, as read back from
// its run.
struct Figure {
    double milliseconds = 0;    // wall time per iteration
    double cpuMilliseconds = 0; // processor time: the fairer figure on a busy machine
    double peakMegabytes = 0;
    double megabytesPerSecond = 0;
};

// The console's report, and each run's figures kept for the comparison.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only successful per-iteration runs, not aggregates, keyed by the full benchmark name.
    // A later run with the same name overwrites an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            Figure& figure = figures[run.benchmark_name()];
            // GetTimeUnitMultiplier gives units per second, so kMillisecond's 1000 gives a factor
            // of 1, and kNanosecond's 1e9 gives 1e-6.
            const double toMilliseconds = 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            figure.milliseconds = run.GetAdjustedRealTime() * toMilliseconds;
            figure.cpuMilliseconds = run.GetAdjustedCPUTime() * toMilliseconds;
            // Only the benchmarks that start children set peak_MB; for the others it stays 0.
            if (const auto peak = run.counters.find("peak_MB"); peak != run.counters.end())
                figure.peakMegabytes = peak->second.value;
            // A child's processor time is its own, not the benchmark's.
            if (const auto cpu = run.counters.find("cpu_ms"); cpu != run.counters.end())
                figure.cpuMilliseconds = cpu->second.value;
            // bytes_per_second is the counter SetBytesProcessed produces. Dividing by 1e6 gives
            // decimal megabytes, while peak_MB uses 1024-based ones.
            if (const auto rate = run.counters.find("bytes_per_second"); rate != run.counters.end())
                figure.megabytesPerSecond = rate->second.value / 1e6;
        }
        // Passed on, so the console shows the usual report.
        ConsoleReporter::ReportRuns(runs);
    }

    // The figure whose name is `name` or begins with `name/`.
    const Figure* find(const std::string& name) const {
        // The prefix rule matches names that carry framework suffixes such as
        // "/iterations:30/manual_time". The map is sorted, so with several matches the first name
        // in order wins.
        for (const auto& [key, figure] : figures)
            if (key == name || key.rfind(name + "/", 0) == 0)
                return &figure;
        return nullptr;
    }

    std::map<std::string, Figure> figures;
};

// A ratio equal to the goal counts as met.
const char* verdict(double ratio, double goal) {
    return ratio <= goal ? "met" : "MISSED";
}

void compare(const CollectingReporter& reporter, const char* what, const std::string& measured,
             const std::string& reference, double goal) {
    const Figure* a = reporter.find(measured);
    const Figure* b = reporter.find(reference);
    // A missing figure or a zero reference prints "not measured" instead of dividing by zero.
    if (a == nullptr || b == nullptr || b->milliseconds <= 0 || b->cpuMilliseconds <= 0) {
        std::printf("%-48s not measured\n", what);
        return;
    }
    // For example, 60 ms against 30 ms gives 2.00x, which meets a goal of 2.0.
    const double wall = a->milliseconds / b->milliseconds;
    const double cpu = a->cpuMilliseconds / b->cpuMilliseconds;
    std::printf("%-48s wall %9.2f / %9.2f ms = %5.2fx (%s); processor %9.2f / %9.2f ms = %5.2fx (%s); "
                "goal <= %.1fx\n",
                what, a->milliseconds, b->milliseconds, wall, verdict(wall, goal), a->cpuMilliseconds,
                b->cpuMilliseconds, cpu, verdict(cpu, goal), goal);
}

void peak(const CollectingReporter& reporter, const char* what, const std::string& measured, double goal) {
    if (const Figure* a = reporter.find(measured))
        std::printf("%-48s %8.1f MB (goal under %.0f MB: %s)\n", what, a->peakMegabytes, goal,
                    a->peakMegabytes < goal ? "met" : "MISSED");
}

void peakBeside(const CollectingReporter& reporter, const char* what, const std::string& measured) {
    if (const Figure* a = reporter.find(measured))
        std::printf("%-48s %8.1f MB\n", what, a->peakMegabytes);
}

void rate(const CollectingReporter& reporter, const char* what, const std::string& measured) {
    if (const Figure* a = reporter.find(measured))
        std::printf("%-48s %8.1f MB/s\n", what, a->megabytesPerSecond);
}

} // namespace

int main(int argc, char** argv) {
    // Comes first, before the application object and the benchmarks' allocations, so the helper
    // stays small and its children inherit little peak memory.
    zorbiut::bench::startChildStarter();
    // An application object exists for the benchmarks that run Qt code in this process.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nAgainst the references of this run:\n");
    // Goals are ratios, e.g. the headless start-up may take at most twice the bare
    // QCoreApplication.
    compare(reporter, "start-up: headless window / bare QCoreApp", "Startup/HeadlessMainWindow",
            "Startup/BareQCoreApplication", 2.0);
    peak(reporter, "start-up: peak memory", "Startup/HeadlessMainWindow", 40);
    peakBeside(reporter, "  the bare QCoreApplication's peak memory", "Startup/BareQCoreApplication");
    compare(reporter, "window on screen: main window / bare dialog", "Window/MainWindowShown",
            "Window/BareQApplicationDialog", 1.5);
    peakBeside(reporter, "  the main window's peak memory", "Window/MainWindowShown");
    peakBeside(reporter, "  the bare dialog's peak memory", "Window/BareQApplicationDialog");
    compare(reporter, "extraction: complete download / unzip -q", "Extraction/CompleteDownload",
            "Extraction/UnzipQ", 1.0);
    compare(reporter, "extraction: complete download / cp -r", "Extraction/CompleteDownload",
            "Extraction/CopyR", 2.0);
    peak(reporter, "extraction: peak memory", "Extraction/CompleteDownload", 60);
    peakBeside(reporter, "  unzip -q's peak memory", "Extraction/UnzipQ");
    peakBeside(reporter, "  cp -r's peak memory", "Extraction/CopyR");
    rate(reporter, "decode windows-1255, 8 MB", "Text/DecodeAnsi/8");
    rate(reporter, "encode windows-1255, 8 MB", "Text/EncodeAnsi/8");
    // Doubling the input should about double the time; the goal of 2.2 allows ten percent beyond
    // linear.
    compare(reporter, "linear: decode windows-1255, 16 MB / 8 MB", "Text/DecodeAnsi/16", "Text/DecodeAnsi/8",
            2.2);
    compare(reporter, "linear: encode windows-1255, 16 MB / 8 MB", "Text/EncodeAnsi/16", "Text/EncodeAnsi/8",
            2.2);
    compare(reporter, "linear: decode windows-1255, 32 MB / 16 MB", "Text/DecodeAnsi/32",
            "Text/DecodeAnsi/16", 2.2);
    compare(reporter, "linear: encode windows-1255, 32 MB / 16 MB", "Text/EncodeAnsi/32",
            "Text/EncodeAnsi/16", 2.2);
    compare(reporter, "linear: read lines, 400k / 200k", "Text/ReadLines/400000", "Text/ReadLines/200000",
            2.2);
    compare(reporter, "linear: read lines, 200k / 100k", "Text/ReadLines/200000", "Text/ReadLines/100000",
            2.2);
    compare(reporter, "linear: HAFAZA.INI load+save, 100k / 50k lines", "Text/HafazaIniLoadSave/100000",
            "Text/HafazaIniLoadSave/50000", 2.2);
    // Shutdown comes after all figures are printed, since the reporter's data is read above.
    benchmark::Shutdown();
    return 0;
}
