// Completing a download of a large package, as the program does it on the
// demo workstation, against Debian's unzip extracting the same archive and
// against copying the extracted files.
#include "BenchWorkstation.h"
#include "ChildRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <zip.h>

namespace zorbiut::bench {
namespace {

// 200 MB over 3000 entries gives a mean of 209715200 / 3000 = 69905 bytes per entry.
constexpr qsizetype archiveBytes = 200 * 1024 * 1024;
constexpr int entryCount = 3000;

// Every other entry is text that compresses well, the rest random bytes
// that do not; sizes vary around the mean.
QByteArray entryData(int index, qsizetype size) {
    // Callers pass a multiple of 4, so fillRange fills every byte of a random entry and nothing
    // stays uninitialized.
    QByteArray data(size, Qt::Uninitialized);
    if (index % 2 == 0) {
        const QByteArray line = "PAYSLIP " + QByteArray::number(index) + " 4711 0000 ZRBGROUP GUIZORBI\r\n";
        for (qsizetype i = 0; i < size; ++i)
            data[i] = line[i % line.size()];
    } else {
        // Seeding with the index makes the same archive every run.
        QRandomGenerator random{quint32(index)};
        random.fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    }
    return data;
}

void writeArchive(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create the benchmark archive");
    const qsizetype mean = archiveBytes / entryCount;
    for (int i = 0; i < entryCount; ++i) {
        // Sizes range from half the mean to just under one and a half times the mean. 7919 is
        // prime and does not divide 3000, so i·7919 mod 3000 takes each residue once and spreads
        // the sizes evenly. For example, i = 1 gives 34952 + 2919·69905/3000 = 34952 + 68017 =
        // 102969, then 102968 after rounding down to a multiple of 4.
        const qsizetype size = mean / 2 + (qsizetype(i) * 7919 % entryCount) * mean / entryCount;
        const QByteArray data = entryData(i, size & ~qsizetype(3));
        // The buffer is malloc'ed because a nonzero last argument to zip_source_buffer makes
        // libzip free it with free once the source is done.
        void* copy = malloc(size_t(data.size()));
        memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(data.size()), 1);
        const QByteArray name = "PART" + QByteArray::number(i % 20) + "/F" + QByteArray::number(i) + ".DAT";
        // The new entry's index equals i, since the archive was truncated and entries are added in
        // order. The compression call below relies on that index.
        if (zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add to the benchmark archive");
        // Random data is stored, as a zip tool does when deflating gains nothing.
        if (i % 2 == 1)
            zip_set_file_compression(archive, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write the benchmark archive");
}

// The downloaded package in place, made once for the run.
const QString& downloadedArchive() {
    // Function-local static: the archive is written on first use only. If the writer throws, the
    // static stays unset, and the next call tries again.
    static const QString path = [] {
        BenchWorkstation& workstation = BenchWorkstation::instance();
        const QString archive = workstation.hostPath(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP"));
        writeArchive(archive);
        return archive;
    }();
    return path;
}

void emptyFolder(const QString& path) {
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

// peak_MB is the largest peak over iterations and cpu_ms is the mean per iteration. Bytes
// processed counts the archive's size per iteration, so the rate is archive bytes per second of
// child time.
void report(benchmark::State& state, long peakKilobytes, double cpuSeconds) {
    state.counters["peak_MB"] = double(peakKilobytes) / 1024.0;
    state.counters["cpu_ms"] =
        cpuSeconds * 1000.0 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetBytesProcessed(state.iterations() * QFileInfo(downloadedArchive()).size());
}

// Runs the command once per iteration, after an untimed `prepare`, and
// reports its wall time, processor time and peak memory; a run that
// `succeeded` refuses stops the benchmark with the failure.
void timeChildRuns(benchmark::State& state, const std::function<void()>& prepare,
                   const std::vector<std::string>& command,
                   const std::function<bool(const ChildRun&)>& succeeded, const char* failure) {
    long peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        // With manual time the reported time is the child's seconds anyway. The pause keeps
        // preparation out of the framework's own timing.
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const ChildRun run = runChild(command);
        if (!succeeded(run)) {
            // After SkipWithError the loop must not go on, so the function returns without
            // reporting.
            state.SkipWithError(failure);
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
        cpu += run.cpuSeconds;
    }
    report(state, peak, cpu);
}

bool exitedWell(const ChildRun& run) {
    return run.exitStatus == 0;
}

void completeDownload(benchmark::State& state) {
    BenchWorkstation& workstation = BenchWorkstation::instance();
    const QString archive = downloadedArchive();
    const QString script = workstation.folder() + QStringLiteral("/complete.txt");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("click CmdProblems\nclick CmdCompleteDownLoad\nanswer yes\nanswer ok\nclick CMD_BITUL\n") <
            0)
        return state.SkipWithError("cannot write the script");
    file.close();
    // Success requires exactly entryCount files directly in the package folder, which holds only
    // when the extraction is flat.
    const QString packageFolder = workstation.hostPath(QStringLiteral("P:\\GUI\\DISTRIB"));
    const QString previousEdition = workstation.hostPath(QStringLiteral("P:\\GUI\\Distrib1"));
    timeChildRuns(
        state,
        [&] {
            // Nothing to keep as the previous edition: the extraction alone is measured.
            emptyFolder(packageFolder);
            emptyFolder(previousEdition);
        },
        {programPath().toStdString(), "--workstation", workstation.profile().toStdString(), "--script",
         script.toStdString()},
        [&](const ChildRun& run) {
            return run.exitStatus == 0 && QDir(packageFolder).entryList(QDir::Files).size() == entryCount;
        },
        "the download was not completed");
}
// Manual time means each iteration's time is the child's wall time from runChild. There are three
// iterations, each extracting about 200 MB.
BENCHMARK(completeDownload)
    ->Name("Extraction/CompleteDownload")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// -j drops the PART folders so the result is flat like the download. -o overwrites without asking,
// since standard input is /dev/null.
void unzipQuietly(benchmark::State& state) {
    const QString archive = downloadedArchive();
    const QString target = BenchWorkstation::instance().folder() + QStringLiteral("/unzipped");
    // Flat, as the download is completed.
    timeChildRuns(
        state, [&] { emptyFolder(target); },
        {"unzip", "-q", "-o", "-j", archive.toStdString(), "-d", target.toStdString()}, exitedWell,
        "unzip failed (is Debian's unzip installed?)");
}
BENCHMARK(unzipQuietly)
    ->Name("Extraction/UnzipQ")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Relies on the folder UnzipQ leaves behind, and skips when it is missing, for example when UnzipQ
// was filtered out.
void copyExtracted(benchmark::State& state) {
    BenchWorkstation& workstation = BenchWorkstation::instance();
    const QString extracted = workstation.folder() + QStringLiteral("/unzipped");
    const QString copy = workstation.folder() + QStringLiteral("/copied");
    if (!QDir(extracted).exists()) {
        state.SkipWithError("run Extraction/UnzipQ first");
        return;
    }
    // The copy is removed before each run, because cp -r into an existing folder would make a
    // nested copy instead.
    timeChildRuns(
        state, [&] { QDir(copy).removeRecursively(); },
        {"cp", "-r", extracted.toStdString(), copy.toStdString()}, exitedWell, "cp failed");
}
BENCHMARK(copyExtracted)
    ->Name("Extraction/CopyR")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbiut::bench
