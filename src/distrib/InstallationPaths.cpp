/*
 * Composes installation and distribution folder paths. Only distributionRootFolder uses the
 * distribution root; every other path is derived from the trimmed TXT_ZRBGROUP field and the
 * program's root folder name.
 */
#include "distrib/InstallationPaths.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"

namespace zorbiut::distrib {

namespace {

QString withFinalBackslash(const QString& path) {
    return path.endsWith(u'\\') ? path : path + u'\\';
}

bool isNetworkPath(const QString& folder) {
    // A leading "\" or "/" marks a network path; a drive letter does not.
    return folder.startsWith(u'\\') || folder.startsWith(u'/');
}

} // namespace

QString clientDriveRoot(const app::Phafprm& main) {
    return withFinalBackslash(app::params::trimBlanks(main.TXT_ZRBGROUP.text()));
}

QString installationDrive(const app::Phafprm& main) {
    const QString drive = app::params::trimBlanks(main.TXT_ZRBGROUP.text());
    return drive.endsWith(u'\\') ? drive.chopped(1) : drive;
}

QString installationRoot(const app::Phafprm& main) {
    const QString& rootName = main.program().rootFolderName;
    if (isNetworkPath(rootName))
        return rootName;
    // For example, TXT_ZRBGROUP "C:\" with root name "ZRBGROUP\" gives C:\ZRBGROUP\.
    // installationDrive removes the field's one trailing backslash first, so the separator is
    // never doubled.
    return installationDrive(main) + u'\\' + rootName;
}

QString installationClientFolder(const app::Phafprm& main) {
    return installationRoot(main) + QStringLiteral("GUIZORBI\\");
}

QString distributionRootFolder(const app::Phafprm& main) {
    return withFinalBackslash(distributionRoot(main));
}

} // namespace zorbiut::distrib
