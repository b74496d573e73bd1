/*
 * Replaces the contents of a previous-edition folder with a copy of the package folder's files,
 * creating the folder when it is absent. Each step stops at its first failure and returns an
 * IoResult that names the path involved.
 */
#include "distrib/PreviousEdition.h"

namespace zorbiut::distrib {

using platform::IoResult;

namespace {

QString fileIn(const QString& folder, const QString& name) {
    // A backslash is always put between the two parts, so folders are expected without a final
    // one.
    return folder + u'\\' + name;
}

// Hidden and system files (on this host: names beginning with a dot) belong
// to the folder, not to the edition, and are not kept with it.
bool isEditionFile(const QString& name) {
    return !name.startsWith(u'.');
}

// Deletes the listed files one by one; the first file that will not go stops it and leaves the
// rest in place.
IoResult emptyFolder(platform::Platform& platform, const QString& folder) {
    const QStringList names = platform.list(fileIn(folder, QStringLiteral("*.*")));
    for (const QString& name : names) {
        const IoResult deleted = platform.deleteFile(fileIn(folder, name));
        if (!deleted)
            return IoResult::failure(fileIn(folder, name) + QStringLiteral(": ") + deleted.error);
    }
    return IoResult::success();
}

} // namespace

IoResult keepPreviousEdition(platform::Platform& platform, const QString& packageFolder,
                             const QString& previousEdition) {
    if (platform.folderExists(previousEdition)) {
        if (const IoResult emptied = emptyFolder(platform, previousEdition); !emptied)
            return emptied;
    } else if (const IoResult created = platform.createFolder(previousEdition); !created) {
        return IoResult::failure(previousEdition + QStringLiteral(": ") + created.error);
    }
    // Listed only after the target has been emptied or created, so a target that could not be
    // prepared receives no copies.
    const QStringList names = platform.list(fileIn(packageFolder, QStringLiteral("*.*")));
    for (const QString& name : names) {
        if (!isEditionFile(name))
            continue;
        // A failed copy returns at once, leaving the previous edition holding only the files
        // copied before it.
        const IoResult copied = platform.copyFile(fileIn(packageFolder, name), fileIn(previousEdition, name));
        if (!copied)
            return IoResult::failure(fileIn(packageFolder, name) + QStringLiteral(": ") + copied.error);
    }
    return IoResult::success();
}

} // namespace zorbiut::distrib
