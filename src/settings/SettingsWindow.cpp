/*
 * Registers an attacher with the session's main-window commands. Once the main window hands itself
 * over, a click on its CMD_EMU_INI control opens the client settings window modally through that
 * window's session.
 */
#include "settings/SettingsWindow.h"

#include "app/MainWindow.h"
#include "app/MainWindowCommands.h"
#include "settings/Agdara.h"

namespace zorbiut::settings {

void attachSettingsWindow(forms::Session& session) {
    session.shared<app::MainWindowCommands>().attachers.push_back([](app::Phafprm& main) {
        main.control(QStringLiteral("CMD_EMU_INI")).onClick = [&main] {
            forms::Session& running = main.session();
            running.showModal(running.form<frmAgdara>());
        };
    });
}

} // namespace zorbiut::settings
