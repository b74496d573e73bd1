#pragma once

#include "forms/Session.h"

namespace zorbiut::app {
class Phafprm;
}

// Repairs of a workstation on which the client applications misbehave, most
// of them on the troubleshooting panel of the main window.
namespace zorbiut::distrib {

// cmdNovellCorrection: the empty placeholder files a Novell network needs.
void repairNovell(app::Phafprm& main);
// cmdCleanReg: empties the download settings of the client applications.
void resetDownloadSettings(app::Phafprm& main);
// cmdDelSecure: deletes the login the client applications stored.
void deleteStoredLogin(app::Phafprm& main);
// CMD_BKUP_REGISTRY: copies USER.DAT and SYSTEM.DAT into the client folder.
void backUpRegistryFiles(app::Phafprm& main);
// cmdBtlReg: starts the national-insurance module's registration batch.
void runBtlRegistration(app::Phafprm& main);

// Attaches the repair commands, and the Java repair as the unattended run;
// call before the program starts.
void attachRepairs(forms::Session& session);

} // namespace zorbiut::distrib
