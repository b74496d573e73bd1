/*
 * Registers an attacher that hooks the main window's Run-As button. The button shows the
 * access-code window modally, then shows the settings window only when the code was accepted.
 */
#include "runas/RunAsCommand.h"

#include "app/MainWindow.h"
#include "app/MainWindowCommands.h"
#include "runas/PSisma.h"
#include "runas/PrmRunAs.h"
#include "runas/RunAsAccess.h"

namespace zorbiut::runas {

void attachRunAsCommand(forms::Session& session) {
    session.shared<app::MainWindowCommands>().attachers.push_back([](app::Phafprm& main) {
        main.Cmd_RunAs.onClick = [&main] {
            forms::Session& run = main.session();
            RunAsAccess& access = run.shared<RunAsAccess>();
            // The flag is cleared before the window is shown, so closing it by cancel reads as
            // refused.
            access.granted = false;
            run.showModal(run.form<PSisma>());
            if (access.granted)
                run.showModal(run.form<PrmRunAs>());
        };
    });
}

} // namespace zorbiut::runas
