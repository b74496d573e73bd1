// The text routines every window's files go through: the code page, line
// reading and the parameters file, each at one and at twice the size, so
// that a routine that is not linear shows.
#include "BenchWorkstation.h"
#include "forms/HeadlessRun.h"
#include "program/WholeProgram.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace zorbiut::bench {
namespace {

constexpr qsizetype megabyte = 1024 * 1024;

// Hebrew and Latin text with digits, as the settings files hold.
QByteArray ansiText(qsizetype size) {
    const QByteArray line =
        text::encodeAnsi(QStringLiteral("תיקיית הפצה=P:\\GUI\\DISTRIB\\ מספר מפעל 4711 זורבי פרו\r\n"));
    QByteArray bytes;
    bytes.reserve(size + line.size());
    while (bytes.size() < size)
        bytes += line;
    bytes.truncate(size);
    return bytes;
}

void decodeAnsi(benchmark::State& state) {
    const QByteArray input = ansiText(state.range(0) * megabyte);
    for (auto _ : state)
        benchmark::DoNotOptimize(text::decodeAnsi(input));
    state.SetBytesProcessed(state.iterations() * input.size());
}
BENCHMARK(decodeAnsi)->Name("Text/DecodeAnsi")->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

void encodeAnsi(benchmark::State& state) {
    const QString input = text::decodeAnsi(ansiText(state.range(0) * megabyte));
    for (auto _ : state)
        benchmark::DoNotOptimize(text::encodeAnsi(input));
    state.SetBytesProcessed(state.iterations() * input.size());
}
BENCHMARK(encodeAnsi)->Name("Text/EncodeAnsi")->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

QByteArray numberedLines(qsizetype count, const char* prefix) {
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + " " + ansiText(40) + "\r\n";
    return bytes;
}

void readLines(benchmark::State& state) {
    BenchWorkstation& workstation = BenchWorkstation::instance();
    const QString path = QStringLiteral("C:\\BENCH\\LINES.TXT");
    workstation.platform().createFolder(QStringLiteral("C:\\BENCH"));
    if (!workstation.platform().writeFile(path, numberedLines(state.range(0), "LINE")))
        throw std::runtime_error("cannot write the lines file");
    for (auto _ : state)
        benchmark::DoNotOptimize(text::readLines(workstation.platform(), path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readLines)
    ->Name("Text/ReadLines")
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond);

// The main window loads HAFAZA.INI at start and saves it on "שמירת ההגדרות",
// run headless as the program does. The file is padded with lines the
// window does not know, which the load reads past.
void parametersLoadAndSave(benchmark::State& state) {
    BenchWorkstation& workstation = BenchWorkstation::instance();
    const QString path = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI");
    static const QByteArray demoFile = workstation.platform().readFile(path).value_or(QByteArray());
    const QByteArray padded = demoFile + numberedLines(state.range(0), "REMARK");
    for (auto _ : state) {
        state.PauseTiming();
        workstation.platform().writeFile(path, padded);
        state.ResumeTiming();
        forms::HeadlessRun run(workstation.platform(), QStringLiteral("click CMD_ISHUR\nclick CMD_BITUL\n"),
                               [](const QByteArray&) {});
        if (run.run([](forms::Session& session) { program::start(session, QString()); }) != 0)
            state.SkipWithError("the save did not pass");
    }
    workstation.platform().writeFile(path, demoFile);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parametersLoadAndSave)
    ->Name("Text/HafazaIniLoadSave")
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbiut::bench
