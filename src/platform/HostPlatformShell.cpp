#include "platform/HostPlatform.h"

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

constexpr int fileNotFound = 2;
constexpr int noAssociation = 31;
// Any code above 32 means success; the system answers an instance handle.
constexpr int succeeded = 42;

// The program at the head of an open command: "C:\a b\x.exe" -p gives C:\a b\x.exe.
QString programOf(const QString& command) {
    const QString trimmed = command.trimmed();
    if (trimmed.startsWith(u'"')) {
        const qsizetype end = trimmed.indexOf(u'"', 1);
        return end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
    }
    return trimmed.section(u' ', 0, 0);
}

QString textValue(const std::optional<RegistryValue>& value) {
    const QString* text = value ? std::get_if<QString>(&*value) : nullptr;
    return text != nullptr ? *text : QString();
}

bool isWebAddress(const QString& text) {
    return text.startsWith(u"http://", Qt::CaseInsensitive) ||
           text.startsWith(u"https://", Qt::CaseInsensitive);
}

} // namespace

// The workstation's associations are its registry's, as on Windows: the
// extension's class, and the class's open command.
Platform::Executable HostPlatform::findExecutable(const QString& file) const {
    if (!fileExists(file))
        return {{}, fileNotFound};
    const QString name = file.section(u'\\', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {{}, noAssociation};
    const QString kind = textValue(registryValue(u"HKEY_CLASSES_ROOT\\"_s + name.mid(dot), QString()));
    if (kind.isEmpty())
        return {{}, noAssociation};
    const QString command =
        textValue(registryValue(u"HKEY_CLASSES_ROOT\\"_s + kind + u"\\shell\\open\\command"_s, QString()));
    const QString program = programOf(command);
    if (program.isEmpty())
        return {{}, noAssociation};
    return {program, succeeded};
}

int HostPlatform::shellExecute(const QString& program, const QString& parameters, WindowStyle style) {
    const QString shown = program.contains(u' ') ? u'"' + program + u'"' : program;
    const QString commandLine = parameters.isEmpty() ? shown : shown + u' ' + parameters;
    if (!fileExists(program)) {
        reportStart(commandLine, style, fileNotFound);
        return fileNotFound;
    }
    reportStart(commandLine, style, 0);
    if (launches_ && isWebAddress(parameters))
        launcher_(u"xdg-open"_s, {parameters});
    return succeeded;
}

} // namespace zorbiut::platform
