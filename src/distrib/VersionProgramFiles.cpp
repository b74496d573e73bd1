#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"
#include "distrib/ErrorReport.h"
#include "distrib/Housekeeping.h"
#include "distrib/InstallationPaths.h"

#include <optional>

namespace zorbiut::distrib {

namespace {

// The package folder the version program's files come from, with a final "\".
QString sourceFolder(const app::Phafprm& main) {
    const QString user = app::params::trimBlanks(main.TXT_USERNAME.text()).toUpper();
    // These users' workstations take their package from P:\GUI\ whatever the
    // distribution folder says.
    if (user.startsWith(u"VEV") || user.startsWith(u"IDH"))
        return QStringLiteral("P:\\GUI\\") + main.program().packageFolderName + u'\\';
    return below(distributionRoot(main), main.program().packageFolderName) + u'\\';
}

// Copies one file whole, written beside the target and renamed over it, so
// that a copy cut short never leaves a broken version program behind.
std::optional<CommandError> copyOne(platform::Platform& platform, const QString& from, const QString& to,
                                    const QString& name) {
    const QString failed = name + QStringLiteral(" not copied");
    const auto bytes = platform.readFile(from);
    if (!bytes)
        return CommandError{failed, 53, QStringLiteral("File not found: ") + from};
    if (const auto written = platform.replaceFile(to, *bytes); !written) {
        const QString folder = to.left(to.lastIndexOf(u'\\'));
        if (!platform.folderExists(folder))
            return CommandError{failed, 76, QStringLiteral("Path not found: ") + folder};
        return CommandError{failed, 75,
                            QStringLiteral("Path/File access error: ") + to + QStringLiteral(" (") +
                                written.error + u')'};
    }
    return std::nullopt;
}

} // namespace

void copyVersionProgramFiles(app::Phafprm& main) {
    const QString target = installationClientFolder(main);
    const QString source = sourceFolder(main);
    main.scratch = source;
    bool allCopied = true;
    for (const QString& name :
         {QStringLiteral("ZORBIVER.DAT"), QStringLiteral("ZORBIVER.EXE"), QStringLiteral("ZORBIREN.EXE")}) {
        if (const auto error = copyOne(main.platform(), source + name, target + name, name)) {
            showErrorReport(main, *error);
            allCopied = false;
        }
    }
    // Files that were not copied were each said; the summary would claim them.
    if (!allCopied)
        return;
    main.prompts().message({QStringLiteral("תחזוקת מערכת זורבי פרו"),
                            QStringLiteral("ZORBIVER") + QStringLiteral(" קבצי ") + QStringLiteral("\r\n") +
                                QStringLiteral("הועתקו מתיקיית ההפצה") + QStringLiteral("\r\n") + source +
                                QStringLiteral("\r\n") + QStringLiteral("אל ספריית העבודה") +
                                QStringLiteral("\r\n") + target,
                            forms::MessageIcon::Information, forms::MessageButtons::Ok, true, false});
}

} // namespace zorbiut::distrib
