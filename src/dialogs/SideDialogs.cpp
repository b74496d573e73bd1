/*
 * Registers one attacher with the session's settings-window commands; when it runs on a client
 * settings window it wires three buttons to open the SQL, all-users and actuarial windows modally.
 */
#include "dialogs/SideDialogs.h"

#include "dialogs/Actuaria.h"
#include "dialogs/AllUsers.h"
#include "dialogs/OpenModal.h"
#include "dialogs/Sqlhgd.h"
#include "settings/Agdara.h"
#include "settings/SettingsWindowCommands.h"

namespace zorbiut::dialogs {

void attachSideDialogs(forms::Session& session) {
    session.shared<settings::SettingsWindowCommands>().attachers.push_back([](settings::frmAgdara& window) {
        forms::Session& running = window.session();
        // CMDEMU_SQL and Cmd_Actu are looked up by name, while the all-users button has its own
        // member.
        window.control(QStringLiteral("CMDEMU_SQL")).onClick = [&running] { openModal<Sqlhgd>(running); };
        window.cmdAllUsers.onClick = [&running] { openModal<AllUsers>(running); };
        window.control(QStringLiteral("Cmd_Actu")).onClick = [&running] { openModal<Actuaria>(running); };
    });
}

} // namespace zorbiut::dialogs
