/*
 * Wires the troubleshooting panel's buttons to their repairs and makes the Java repair the
 * unattended run. attachRepairs queues attachToMainWindow on the session's shared commands, so the
 * wiring is done once for a main window. The panel's open handler is wrapped so that each opening
 * rechecks whether the BTL batch file is present.
 */
#include "app/MainWindow.h"
#include "app/MainWindowCommands.h"
#include "app/params/Blanks.h"
#include "distrib/JavaRepair.h"
#include "distrib/Repairs.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

QString btlBatchOf(const app::Phafprm& main) {
    // The trimmed current-folder field is used as it stands and is expected to end in a backslash.
    return app::params::trimBlanks(main.TXT_CURRENT_DIR.text()) +
           QStringLiteral("WS\\Zorbi.BTL.Services\\RunBTLReg.Bat");
}

void attachToMainWindow(app::Phafprm& main) {
    // The panel offers the BTL registration only where its batch file is.
    auto openPanel = std::move(main.CmdProblems.onClick);
    main.CmdProblems.onClick = [&main, openPanel] {
        if (openPanel)
            openPanel();
        // Refreshed on every opening, so a batch file added or removed since is noticed the next
        // time the panel opens.
        main.control(QStringLiteral("cmdBtlReg")).setEnabled(main.platform().fileExists(btlBatchOf(main)));
    };
    main.control(QStringLiteral("cmdJavaCorrection")).onClick = [&main] { repairJava(main); };
    main.control(QStringLiteral("cmdNovellCorrection")).onClick = [&main] { repairNovell(main); };
    main.control(QStringLiteral("cmdCleanReg")).onClick = [&main] { resetDownloadSettings(main); };
    main.control(QStringLiteral("cmdDelSecure")).onClick = [&main] { deleteStoredLogin(main); };
    main.control(QStringLiteral("CMD_BKUP_REGISTRY")).onClick = [&main] { backUpRegistryFiles(main); };
    main.control(QStringLiteral("cmdBtlReg")).onClick = [&main] { runBtlRegistration(main); };
}

// Only the Java repair runs unattended; its failure text is passed on in the outcome.
app::UnattendedOutcome repairUnattended(app::Phafprm& main) {
    const platform::IoResult repaired = repairJava(main);
    return repaired
               ? app::UnattendedOutcome::succeeded()
               : app::UnattendedOutcome::failed(QStringLiteral("the Java repair failed: ") + repaired.error);
}

} // namespace

void runBtlRegistration(app::Phafprm& main) {
    const QString batch = btlBatchOf(main);
    if (main.platform().fileExists(batch)) {
        // The start's result is not checked; the batch runs without taking the focus and is not
        // waited for.
        main.platform().startProgram(batch, platform::WindowStyle::NormalNoFocus);
        return;
    }
    // The whole path, so that the technician knows where the file was looked for.
    main.prompts().message({QString(), QStringLiteral("לא נמצא הקובץ") + QStringLiteral("\r\n") + batch,
                            MessageIcon::Critical, MessageButtons::Ok, true, false});
}

void attachRepairs(forms::Session& session) {
    auto& commands = session.shared<app::MainWindowCommands>();
    commands.attachers.push_back(attachToMainWindow);
    commands.unattendedRun = repairUnattended;
}

} // namespace zorbiut::distrib
