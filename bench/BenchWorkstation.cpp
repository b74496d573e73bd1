/*
 * Builds the demo workstation once per run inside a temporary folder and opens a host platform on
 * it. It also hands out the paths of the programs and the probe library that the benchmarks start.
 */
#include "BenchWorkstation.h"

#include "program/WholeProgram.h"

#include <QCoreApplication>
#include <stdexcept>

namespace zorbiut::bench {

BenchWorkstation& BenchWorkstation::instance() {
    static BenchWorkstation workstation;
    return workstation;
}

// folder_ is declared first, so it is constructed first and its path exists here. A failure throws
// instead of leaving an empty profile or a null platform behind for every later caller of
// instance().
BenchWorkstation::BenchWorkstation() {
    QString error;
    profile_ = program::writeDemoWorkstation(folder_.path() + QStringLiteral("/demo"), &error);
    if (profile_.isEmpty())
        throw std::runtime_error("cannot write the demo workstation: " + error.toStdString());
    platform_ = platform::HostPlatform::open(profile_, &error);
    if (!platform_)
        throw std::runtime_error("cannot open the demo workstation: " + error.toStdString());
}

// Each path is a string-literal macro given at build time.
QString programPath() {
    return QStringLiteral(ZORBIUT_PROGRAM);
}

QString bareCoreProgramPath() {
    return QStringLiteral(BARE_CORE_PROGRAM);
}

QString bareDialogProgramPath() {
    return QStringLiteral(BARE_DIALOG_PROGRAM);
}

QString shownProbePath() {
    return QStringLiteral(SHOWN_PROBE_LIBRARY);
}

} // namespace zorbiut::bench
