/*
 * Gives a failed copy the system's runtime error number by checking what is missing once the copy
 * has failed.
 */
#include "distrib/CopyError.h"

namespace zorbiut::distrib {

namespace {
constexpr int fileNotFound = 53;
constexpr int pathFileAccessError = 75;
constexpr int pathNotFound = 76;

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'\\');
    if (slash < 0)
        return {};
    // The folder of C:\X is the drive's root, not the drive's current folder.
    return path.left(slash).endsWith(u':') ? path.left(slash + 1) : path.left(slash);
}
} // namespace

CopyError copyError(const platform::Platform& platform, const QString& from, const QString& to,
                    const platform::IoResult& failure) {
    // The checks run in order, so a missing source wins over a missing target folder, and 75
    // remains when both exist.
    int number = pathFileAccessError;
    if (!platform.fileExists(from))
        number = fileNotFound;
    else if (const QString folder = folderOf(to); !folder.isEmpty() && !platform.folderExists(folder))
        number = pathNotFound;
    return {number, failure.error};
}

} // namespace zorbiut::distrib
