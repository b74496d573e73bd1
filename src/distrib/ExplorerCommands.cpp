/*
 * Opens Explorer on folders the maintenance form knows: the package folder, the installation's
 * client folder, and folders typed into form fields. Each command builds a path and hands it to
 * explore, which starts "EXPLORER <folder>" without checking the folder or the start result.
 * Commands that read a field trim it first. When it is empty, they either stop with a box or stop
 * silently.
 */
#include "app/MainWindow.h"
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"
#include "distrib/InstallationPaths.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// Explorer is always there to start; what it cannot open it says itself.
void explore(app::Phafprm& main, const QString& folder) {
    main.platform().startProgram(QStringLiteral("EXPLORER ") + folder, platform::WindowStyle::Normal);
}

} // namespace

void exploreDistribution(app::Phafprm& main) {
    explore(main, packageFolder(main));
}

void exploreClientFolder(app::Phafprm& main) {
    // installationClientFolder ends in "\"; that trailing backslash is removed before the path
    // reaches Explorer.
    explore(main, withoutFinalBackslash(installationClientFolder(main)));
}

void exploreWindowsFolder(app::Phafprm& main) {
    const QString folder = app::params::trimBlanks(main.TXT_WINDOWS.text());
    if (folder.isEmpty()) {
        main.prompts().message({QStringLiteral("העתקת ורישום קבצי מערכת"),
                                QStringLiteral("יש למלא את שם תיקיית חלונות"), MessageIcon::Information,
                                MessageButtons::Ok, false, false});
        // Focus returns to the empty field so the technician can fill it in at once.
        main.setFocus(&main.TXT_WINDOWS);
        return;
    }
    explore(main, withoutFinalBackslash(folder));
}

void exploreArdoFolder(app::Phafprm& main) {
    const QString folder = app::params::trimBlanks(main.TXT_RETRO.text());
    if (folder.isEmpty()) {
        main.prompts().message({QString(), QStringLiteral("There is no directory of Ardo 2000"),
                                MessageIcon::None, MessageButtons::Ok, false, false});
        return;
    }
    explore(main, withoutFinalBackslash(folder));
}

void openConfiguredFolder(app::Phafprm& main, int index) {
    forms::Control* const fields[] = {&main.TXT_RETRO, &main.TXT_ARDO_PATH, &main.TXT_7XX_PATH};
    // An index outside 0 to 2 opens nothing.
    if (index < 0 || index >= int(std::size(fields)))
        return;
    const QString text = fields[index]->text();
    if (text.isEmpty())
        return;
    // The folders are written with placeholders: %username% for the
    // logged-on user's own folder, and %mifal%\ for a company's folder level
    // that this workstation's folders do not have.
    QString folder = text.toLower();
    folder.replace(QStringLiteral("%username%"), app::GetWindowsUserName(main.platform()));
    if (folder.contains(QStringLiteral("%mifal%")))
        folder.remove(QStringLiteral("%mifal%\\"));
    explore(main, folder);
}

} // namespace zorbiut::distrib
