/*
 * Copies two files from the package folder into the client installation folder, with a box for
 * each copy and then one for the overall outcome. copyTold does one copy and reports it, and
 * completeArdoInstallation runs both copies and then decides the closing box from their two
 * results. The package folder, with a final backslash, is also left in main.scratch, replacing
 * whatever it held.
 */
#include "app/MainWindow.h"
#include "distrib/DistributionRoot.h"
#include "distrib/InstallationPaths.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// Every box of this command, whether for one file or for the whole outcome, carries this one
// title.
const QString title = QStringLiteral("השלמת התקנת ארדו 2000");

// Each copy is told on its own; a failed one does not keep the next from
// being tried. True when the file was copied.
bool copyTold(app::Phafprm& main, const QString& source, const QString& target) {
    // The box is chosen by the copy's own result: an information box naming the source and target
    // on success, an exclamation box naming only the source on failure.
    if (main.platform().copyFile(source, target)) {
        main.prompts().message({title,
                                source + QStringLiteral("\n\n") + QStringLiteral("הועתק בהצלחה אל") +
                                    QStringLiteral("\n\n") + target,
                                MessageIcon::Information, MessageButtons::Ok, false, false});
        return true;
    }
    main.prompts().message({title,
                            QStringLiteral("העתקת") + QStringLiteral("\n\n") + source +
                                QStringLiteral("\n\n") + QStringLiteral("נכשלה"),
                            MessageIcon::Exclamation, MessageButtons::Ok, false, false});
    return false;
}

} // namespace

void completeArdoInstallation(app::Phafprm& main) {
    const QString package = withFinalBackslash(packageFolder(main));
    main.scratch = package;
    const QString client = installationClientFolder(main);
    // Each copy is kept in its own constant rather than joined with &&, so the second copy is
    // still tried when the first one fails.
    const bool letterCopied =
        copyTold(main, package + QStringLiteral("LETTER.RTE"), client + QStringLiteral("LETTER.RTF"));
    const bool settingsCopied =
        copyTold(main, package + QStringLiteral("ZCREATE.BAK"), client + QStringLiteral("ZCREATE.INI"));
    // The closing success box appears only when both copies succeeded; one failure out of two
    // gives the exclamation box.
    if (letterCopied && settingsCopied)
        main.prompts().message({title, QStringLiteral("הקבצים הדרושים להשלמת התקנת ארדו 2000 הועתקו בהצלחה"),
                                MessageIcon::Information, MessageButtons::Ok, false, false});
    else
        main.prompts().message({title, QStringLiteral("התקנת ארדו 2000 לא הושלמה"), MessageIcon::Exclamation,
                                MessageButtons::Ok, false, false});
}

} // namespace zorbiut::distrib
