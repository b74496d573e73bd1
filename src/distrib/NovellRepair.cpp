/*
 * Creates any missing empty placeholder files in the installation root, then tells the technician
 * that the files were registered.
 */
#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"
#include "distrib/Repairs.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

void repairNovell(app::Phafprm& main) {
    const QString root =
        below(app::params::trimBlanks(main.TXT_ZRBGROUP.text()), main.program().rootFolderName);
    const QString placeholders[] = {QStringLiteral("NWWS2SLP.DLL"), QStringLiteral("rpawinet.dll"),
                                    QStringLiteral("zorbiapp.exe.local"), QStringLiteral("NWWS2NDS.DLL")};
    platform::Platform& platform = main.platform();
    for (const QString& name : placeholders) {
        const QString path = root + name;
        // A file that is already there is left as it is, whatever it holds.
        if (platform.fileExists(path))
            continue;
        // Appending nothing creates the file empty and never touches one that is there.
        if (const auto created = platform.appendFile(path, {}); !created) {
            // The first file that cannot be created stops the loop: names after it are not tried,
            // files made before it stay, and no success message follows.
            main.prompts().message({QString(), path + QStringLiteral(": ") + created.error, MessageIcon::None,
                                    MessageButtons::Ok});
            return;
        }
    }
    // Reached only when every name either existed or was just created.
    main.prompts().message({QStringLiteral("תוכנית התחזוקה"), QStringLiteral(" קבצים נרשמו בהצלחה "),
                            MessageIcon::Information, MessageButtons::Ok});
}

} // namespace zorbiut::distrib
