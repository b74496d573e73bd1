#include "app/MainWindow.h"
#include "distrib/InstallationPaths.h"
#include "distrib/SystemError.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

namespace {

// Deletes every file the pattern matches, as the system's delete by pattern
// does: a pattern that matches nothing is an error, and so is a file that
// will not go (the others still go). The first error comes back.
std::optional<SystemError> deleteMatching(platform::Platform& platform, const QString& folder,
                                          const QString& pattern) {
    if (!platform.folderExists(folder))
        return SystemError{pathNotFound, QStringLiteral("Path not found")};
    const QStringList names = platform.list(folder + pattern);
    if (names.isEmpty())
        return SystemError{fileNotFound, QStringLiteral("File not found")};
    std::optional<SystemError> first;
    for (const QString& name : names) {
        const platform::IoResult deleted = platform.deleteFile(folder + name);
        if (!deleted && !first)
            first = SystemError{fileAccessError, deleted.error};
    }
    return first;
}

} // namespace

void deleteOrganisationTree(app::Phafprm& main) {
    // The tree's files lie in the client folder of the installation drive.
    const QString folder = installationClientFolder(main);
    platform::Platform& platform = main.platform();
    // TREE2 files are there on some workstations only; whether the tree is
    // gone is told by its XTREE files.
    deleteMatching(platform, folder, QStringLiteral("TREE2*.*"));
    const auto failed = deleteMatching(platform, folder, QStringLiteral("XTREE*.*"));
    const QString text = failed ? QStringLiteral("המחיקה נכשלה") + QStringLiteral("\n\n") + failed->text
                                : QStringLiteral("נמחק");
    main.prompts().message({QStringLiteral("מחיקת עץ ארגוני"), text, forms::MessageIcon::Information,
                            forms::MessageButtons::Ok, false, false});
}

} // namespace zorbiut::distrib
