/*
 * Entry point that reads the arguments and answers help, version and a demo-folder request at
 * once, then finds the workstation profile and picks one of three runs. Without a script or an
 * unattended command line it opens the window, and only when a display is present. With a script
 * it runs headless; otherwise it runs unattended with prompts printed to stderr. These last two
 * first open the host platform from the profile and a transcript sink, and every failure ends with
 * status 1 and a line on stderr.
 */
#include "GuiModeLoader.h"
#include "Options.h"
#include "app/Program.h"
#include "forms/HeadlessRun.h"
#include "forms/UnattendedPrompts.h"
#include "platform/HostPlatform.h"
#include "program/RunOutput.h"
#include "program/WholeProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <exception>
#include <memory>

using namespace zorbiut;

namespace {

using program::printLine;
using program::TranscriptSink;

// The workstation the program runs on: the option, else the environment,
// else the demo workstation in the user's data folder, made on first use.
QString workstationProfile(const Options& options, QString* error) {
    if (!options.workstation.isEmpty())
        return options.workstation;
    const QString fromEnvironment = qEnvironmentVariable("ZORBIUT_WORKSTATION");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/demo");
    const QString profile = folder + QStringLiteral("/workstation.ini");
    if (QFile::exists(profile))
        return profile;
    // An empty result with error set means the demo workstation could not be written; main reports
    // that and exits.
    return program::writeDemoWorkstation(folder, error);
}

void startProgram(forms::Session& session, const QString& commandLine) {
    program::start(session, commandLine);
}

// The unattended run answers 1, and says why, when it could not do its work:
// whoever scheduled it reads nothing else.
int unattendedStatus(forms::Session& session) {
    const auto failure = app::unattendedFailure(session);
    if (!failure)
        return 0;
    printLine(stderr, QStringLiteral("zorbiut: ") + *failure);
    return 1;
}

int runHeadless(platform::HostPlatform& host, const Options& options, TranscriptSink& sink) {
    QFile scriptFile(options.script);
    if (!scriptFile.open(QIODevice::ReadOnly)) {
        printLine(stderr, QStringLiteral("zorbiut: cannot read the script ") + options.script);
        return 1;
    }
    forms::HeadlessRun run(host, QString::fromUtf8(scriptFile.readAll()),
                           [&sink](const QByteArray& line) { sink.write(line); });
    const int status =
        run.run([&options](forms::Session& session) { startProgram(session, options.commandLine); });
    // A script run that failed keeps its own status; only a successful one is also checked for the
    // unattended run's recorded failure.
    if (status == 0 && app::isUnattendedRun(options.commandLine))
        return unattendedStatus(run.session());
    return status;
}

int runUnattended(platform::HostPlatform& host, const Options& options, TranscriptSink& sink) {
    // The audit is built on the sink and these stderr prompts, and its prompts are the ones the
    // session answers through.
    forms::UnattendedPrompts unattended([](const QString& line) { printLine(stderr, line); });
    program::Audit audit(sink, unattended);
    forms::Session session(host, audit.prompts());
    audit.attach(session, host);
    // ProgramEnded is the program's normal way out, so it is swallowed and the status comes from
    // the recorded failure alone.
    try {
        startProgram(session, options.commandLine);
    } catch (const forms::ProgramEnded&) {
    }
    return unattendedStatus(session);
}

bool hasDisplay() {
    // Any one of these variables being non-empty counts as a display; nothing checks that it can
    // be reached.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("zorbiut"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORBIUT_VERSION));
    QStringList arguments;
    // argv[0], the program's own path, is left out.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString error;
    const auto options = parseOptions(arguments, &error);
    if (!options) {
        printLine(stderr, QStringLiteral("zorbiut: ") + error);
        printLine(stderr, usageText());
        return 1;
    }
    if (options->help) {
        printLine(stdout, usageText());
        return 0;
    }
    if (options->version) {
        printLine(stdout, QStringLiteral("zorbiut " ZORBIUT_VERSION));
        return 0;
    }
    // The demo folder option writes a workstation there, prints its profile path and ends without
    // running anything.
    if (!options->demoFolder.isEmpty()) {
        const QString profile = program::writeDemoWorkstation(options->demoFolder, &error);
        if (profile.isEmpty()) {
            printLine(stderr, QStringLiteral("zorbiut: ") + error);
            return 1;
        }
        printLine(stdout, profile);
        return 0;
    }

    const QString profile = workstationProfile(*options, &error);
    if (profile.isEmpty()) {
        printLine(stderr, QStringLiteral("zorbiut: cannot create the demo workstation: ") + error);
        return 1;
    }
    const bool headless = !options->script.isEmpty();
    if (!headless && !app::isUnattendedRun(options->commandLine)) {
        if (!hasDisplay()) {
            printLine(stderr,
                      QStringLiteral("zorbiut: there is no display to show the window on; run it under "
                                     "xvfb-run and look at it with a screenshot, or on a desktop session"));
            return 1;
        }
        // The window run gets argc and argv and sets up its own application; the QCoreApplication
        // below is made only for the other two runs.
        return runGuiMode(argc, argv, *options, profile);
    }
    auto host = platform::HostPlatform::open(profile, &error);
    if (!host) {
        printLine(stderr, QStringLiteral("zorbiut: ") + error);
        return 1;
    }
    TranscriptSink sink;
    // The sink is opened before any run starts, so a transcript that cannot be written stops the
    // program before the session does anything.
    if (!sink.open(options->transcript, headless)) {
        printLine(stderr, QStringLiteral("zorbiut: cannot write the transcript ") + options->transcript);
        return 1;
    }
    QCoreApplication application(argc, argv);
    // A fault in a window's code ends the run as a failure, not as a crash.
    try {
        return headless ? runHeadless(*host, *options, sink) : runUnattended(*host, *options, sink);
    } catch (const std::exception& failure) {
        printLine(stderr, QStringLiteral("zorbiut: ") + QString::fromUtf8(failure.what()));
        return 1;
    }
}
