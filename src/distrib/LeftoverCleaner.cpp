/*
 * Runs ProcKill.exe from the program files with the argument Yes_PCSWS, after checking that the
 * file exists, and does not wait for it to finish. A missing file or a start error ends in an
 * error box; a successful start ends in a short confirmation.
 */
#include "app/MainWindow.h"
#include "distrib/CommandFailure.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

void cleanLeftovers(app::Phafprm& main) {
    const QString cleaner = programFile(main, QStringLiteral("ProcKill.exe"));
    if (!main.platform().fileExists(cleaner)) {
        main.prompts().message({QString(), QStringLiteral("לא נמצא הקובץ") + QStringLiteral("\r\n") + cleaner,
                                MessageIcon::Critical, MessageButtons::Ok, true, false});
        return;
    }
    const QString command = cleaner + QStringLiteral(" Yes_PCSWS");
    // startProgram answers a nonzero error number on failure; reportStartFailure shows that number
    // together with the command line.
    if (const int error = main.platform().startProgram(command, platform::WindowStyle::NormalNoFocus)) {
        reportStartFailure(main, QString(), command, error);
        return;
    }
    main.prompts().message(
        {QString(), QStringLiteral("הורץ"), MessageIcon::None, MessageButtons::Ok, false, false});
}

} // namespace zorbiut::distrib
