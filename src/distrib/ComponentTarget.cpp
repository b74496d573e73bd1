/*
 * Computes the workstation path for a package component from the installed path in its
 * edition-list entry. targetFolder picks the folder and componentTargetPath appends the file name.
 */
#include "distrib/ComponentTarget.h"

#include "distrib/DistributionRoot.h"

namespace zorbiut::distrib {

namespace {

QString withFinalBackslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

QString targetFolder(const QString& installedPath, const WorkstationFolders& folders) {
    // The check is case-sensitive, so it depends on the installed path already being upper-cased.
    if (installedPath.contains(u"WINDOWS\\SYSTEM"))
        return withFinalBackslash(folders.systemFolder);
    const QString installation = QStringLiteral("ZRBGROUP");
    // For "C:\ZRBGROUP\STARTUP\ZRBPRINT.DLL", at is 3 and the text after it is taken from index
    // 12, giving "STARTUP\ZRBPRINT.DLL".
    if (const qsizetype at = installedPath.indexOf(installation); at >= 0) {
        // What follows ZRBGROUP and its "\" lies the same way below the
        // current installation folder; only its folder part is kept.
        const QString below = installedPath.mid(at + installation.size() + 1);
        const QString placed = distrib::below(folders.currentFolder, below);
        return placed.left(placed.lastIndexOf(u'\\') + 1);
    }
    return folders.windowsFolder;
}

} // namespace

QString componentTargetPath(const QString& installedPath, const QString& componentName,
                            const WorkstationFolders& folders) {
    QString name = installedPath.mid(installedPath.lastIndexOf(u'\\') + 1);
    // A path with no backslash makes lastIndexOf answer -1, so mid(0) returns the whole path; the
    // contains check catches that case and falls back to the component's name.
    if (name.isEmpty() || !installedPath.contains(u'\\'))
        name = componentName.toUpper();
    return targetFolder(installedPath, folders) + name;
}

} // namespace zorbiut::distrib
