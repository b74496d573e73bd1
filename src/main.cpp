#include "Options.h"
#include "app/Program.h"
#include "forms/HeadlessRun.h"
#include "forms/TranscribingPrompts.h"
#include "forms/Transcript.h"
#include "forms/UnattendedPrompts.h"
#include "gui/Application.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/RecordedStartNotice.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>
#include <exception>
#include <memory>

using namespace zorbiut;

namespace {

void printLine(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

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

// Writes the transcript to the file given, or to standard output.
class TranscriptSink {
public:
    bool open(const QString& path, bool toStandardOutput) {
        if (path.isEmpty()) {
            if (toStandardOutput)
                return file_.open(stdout, QIODevice::WriteOnly);
            return true;
        }
        file_.setFileName(path);
        return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    bool isOpen() const { return file_.isOpen(); }
    void write(const QByteArray& line) {
        file_.write(line);
        file_.flush();
    }

private:
    QFile file_;
};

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
    if (status == 0 && app::isUnattendedRun(options.commandLine))
        return unattendedStatus(run.session());
    return status;
}

// The transcript of a run that a person (or nobody) answers: kept only when
// asked for, as an audit of what was shown and started.
class Audit {
public:
    Audit(TranscriptSink& sink, forms::Prompts& inner)
        : inner_(inner), transcript_([&sink](const QByteArray& line) { sink.write(line); }),
          transcribed_(inner, transcript_), enabled_(sink.isOpen()) {}

    forms::Prompts& prompts() { return enabled_ ? static_cast<forms::Prompts&>(transcribed_) : inner_; }
    void attach(forms::Session& session, platform::Platform& host) {
        if (!enabled_)
            return;
        transcript_.setSession(&session);
        session.setTranscript(&transcript_);
        host.setObserver(transcript_.platformObserver());
    }

private:
    forms::Prompts& inner_;
    forms::Transcript transcript_;
    forms::TranscribingPrompts transcribed_;
    bool enabled_;
};

int runUnattended(platform::HostPlatform& host, const Options& options, TranscriptSink& sink) {
    forms::UnattendedPrompts unattended([](const QString& line) { printLine(stderr, line); });
    Audit audit(sink, unattended);
    forms::Session session(host, audit.prompts());
    audit.attach(session, host);
    try {
        startProgram(session, options.commandLine);
    } catch (const forms::ProgramEnded&) {
    }
    return unattendedStatus(session);
}

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int runWindows(int argc, char** argv, platform::HostPlatform& host, const Options& options,
               TranscriptSink& sink) {
    if (!hasDisplay()) {
        printLine(stderr,
                  QStringLiteral("zorbiut: there is no display to show the window on; run it under "
                                 "xvfb-run and look at it with a screenshot, or on a desktop session"));
        return 1;
    }
    QApplication application(argc, argv);
    gui::configureApplication(application);
    host.setLaunchesHostPrograms(true);
    gui::announceRecordedStarts(host);
    gui::QtPrompts qtPrompts({[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                              [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
    Audit audit(sink, qtPrompts);
    forms::Session session(host, audit.prompts());
    audit.attach(session, host);
    gui::ViewFactory views;
    gui::registerViews(views);
    gui::GuiPresenter presenter(session, views);
    session.setPresenter(&presenter);
    presenter.call([&] { startProgram(session, options.commandLine); });
    return presenter.hasEnded() ? 0 : application.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("zorbiut"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORBIUT_VERSION));
    QStringList arguments;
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
    auto host = platform::HostPlatform::open(profile, &error);
    if (!host) {
        printLine(stderr, QStringLiteral("zorbiut: ") + error);
        return 1;
    }
    const bool headless = !options->script.isEmpty();
    TranscriptSink sink;
    if (!sink.open(options->transcript, headless)) {
        printLine(stderr, QStringLiteral("zorbiut: cannot write the transcript ") + options->transcript);
        return 1;
    }
    if (headless || app::isUnattendedRun(options->commandLine)) {
        QCoreApplication application(argc, argv);
        // A fault in a window's code ends the run as a failure, not as a crash.
        try {
            return headless ? runHeadless(*host, *options, sink) : runUnattended(*host, *options, sink);
        } catch (const std::exception& failure) {
            printLine(stderr, QStringLiteral("zorbiut: ") + QString::fromUtf8(failure.what()));
            return 1;
        }
    }
    return runWindows(argc, argv, *host, *options, sink);
}
