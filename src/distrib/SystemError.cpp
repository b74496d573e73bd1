/*
 * Turns failed program starts and copies into an error number with words, and lays them out for
 * messages.
 */
#include "distrib/SystemError.h"

namespace zorbiut::distrib {

namespace {

SystemError fileNotFoundError() {
    return {fileNotFound, QStringLiteral("File not found")};
}

} // namespace

SystemError startError(int number) {
    // Only 53 gets words of its own; any other number reads "Error" followed by the number.
    if (number == fileNotFound)
        return fileNotFoundError();
    return {number, QStringLiteral("Error ") + QString::number(number)};
}

SystemError copyError(const platform::Platform& platform, const QString& from, const QString& to,
                      const platform::IoResult& result) {
    // Causes are tried in this order: missing source, missing target folder, then the system's
    // refusal; a target without a backslash has no folder and skips the second check.
    if (!platform.fileExists(from))
        return fileNotFoundError();
    if (const QString folder = folderOf(to); !folder.isEmpty() && !platform.folderExists(folder))
        return {pathNotFound, QStringLiteral("Path not found")};
    // An empty reason from the platform falls back to generic words.
    return {fileAccessError,
            result.error.isEmpty() ? QStringLiteral("Path/File access error") : result.error};
}

QString errorLines(const SystemError& error) {
    return QStringLiteral("שגיאה") + u'\n' + QString::number(error.number) + u'\n' + error.text;
}

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'\\');
    if (slash < 0)
        return {};
    // A drive's root keeps its "\": C: alone would be the drive's current folder.
    const bool driveRoot = slash == 2 && path.at(1) == u':';
    return path.left(driveRoot ? slash + 1 : slash);
}

} // namespace zorbiut::distrib
