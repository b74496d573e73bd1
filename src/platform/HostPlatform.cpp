#include "platform/HostPlatform.h"

#include "platform/ProgramCommand.h"
#include "platform/RegistryFile.h"

#include <QCoreApplication>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

std::unique_ptr<HostPlatform> HostPlatform::open(const QString& profilePath, QString* error) {
    auto profile = WorkstationProfile::load(profilePath, error);
    if (!profile)
        return nullptr;
    auto registry = RegistryFile::read(profile->registry, error);
    if (!registry)
        return nullptr;
    return std::unique_ptr<HostPlatform>(new HostPlatform(std::move(*profile), std::move(*registry)));
}

HostPlatform::HostPlatform(WorkstationProfile profile, RegistryTree registry)
    : profile_(std::move(profile)), registry_(std::move(registry)),
      savedRegistry_(RegistryFile::format(registry_)), current_(WindowsPath::parse(profile_.program)),
      launcher_([](const QString& program, const QStringList& arguments) {
          QProcess::startDetached(program, arguments);
      }) {}

std::optional<QString> HostPlatform::userName() const {
    return profile_.user;
}

std::optional<QString> HostPlatform::environmentVariable(const QString& name) const {
    // Only what the profile tells; the host's own environment is not the workstation's.
    if (name.compare(u"USERDOMAIN", Qt::CaseInsensitive) == 0)
        return profile_.domain;
    if (name.compare(u"USERNAME", Qt::CaseInsensitive) == 0)
        return profile_.user;
    return std::nullopt;
}

QString HostPlatform::systemFolder() const {
    return profile_.system;
}

int HostPlatform::platformId() const {
    return profile_.platformId;
}

QString HostPlatform::programFolder() const {
    return profile_.program;
}

QDateTime HostPlatform::now() const {
    // A fixed date without a fixed time stands at midnight, so that a test
    // that fixes only the date still sees one and the same moment.
    const QDateTime real = QDateTime::currentDateTime();
    const QDate date = profile_.today.value_or(real.date());
    const QTime time = profile_.now ? *profile_.now
                       : profile_.today
                           ? QTime(0, 0)
                           : QTime(real.time().hour(), real.time().minute(), real.time().second());
    return QDateTime(date, time);
}

QSize HostPlatform::screenTwips() const {
    return profile_.screen;
}

QStringList HostPlatform::printers() const {
    return profile_.printers;
}

QStringList HostPlatform::fonts() const {
    return profile_.fonts.value_or(QStringList());
}

int HostPlatform::startProgram(const QString& commandLine, WindowStyle style) {
    const int error = startError(ProgramCommand::split(commandLine));
    reportStart(commandLine, style, error);
    if (error != 0)
        return error;
    const bool launched = launches_ && launchOnHost(commandLine);
    if (!launched && recordedStart_)
        recordedStart_(commandLine);
    return error;
}

int HostPlatform::startError(const ProgramCommand& command) const {
    constexpr int fileNotFound = 53;
    if (command.program.isEmpty())
        return fileNotFound;
    // A bare name is looked for on the system's search path, where the system's
    // own programs (EXPLORER, NOTEPAD, REGSVR32, PING) always are.
    if (!command.namesPath())
        return 0;
    if (fileExists(command.program))
        return 0;
    // As the system does, a program named without an extension may be an .EXE.
    if (!command.programName().contains(u'.') && fileExists(command.program + u".EXE"_s))
        return 0;
    return fileNotFound;
}

bool HostPlatform::launchOnHost(const QString& commandLine) const {
    const ProgramCommand command = ProgramCommand::split(commandLine);
    if (command.runs(u"EXPLORER") || command.runs(u"NOTEPAD")) {
        const QString target = hostPath(command.argument);
        if (command.argument.isEmpty() || target.isEmpty())
            return false;
        launcher_(u"xdg-open"_s, {target});
        return true;
    }
    if (command.runs(u"ZORBIUT") && QCoreApplication::instance()) {
        QStringList arguments{u"--workstation"_s, profile_.path};
        if (!command.argument.isEmpty())
            arguments << command.argument;
        launcher_(QCoreApplication::applicationFilePath(), arguments);
        return true;
    }
    // Anything else (batch files, the client system's programs) cannot run here.
    return false;
}

void HostPlatform::activateKeyboardLayout(const QString& layout) {
    reportKeyboardLayout(layout);
}

} // namespace zorbiut::platform
