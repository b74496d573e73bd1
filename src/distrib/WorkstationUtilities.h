#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

// The small tools of the main window: consoles, folders and files opened on
// the workstation, the client system's auxiliary programs, a few installation
// files copied, and the switch to another installation folder.
namespace zorbiut::distrib {

// cmdProcKill: the client system's leftover-process cleaner.
void cleanLeftovers(app::Phafprm& main);
// CmdDelTree: the organisation tree's files in the client folder.
void deleteOrganisationTree(app::Phafprm& main);
// CMD_DOS, CMD_DOS_DISTRIB: a console in the client or the distribution folder.
void consoleInClientFolder(app::Phafprm& main);
void consoleInDistributionFolder(app::Phafprm& main);
// CMD_SET: a console listing the environment.
void showEnvironment(app::Phafprm& main);
// Cmd_Tbl: the TBL tables program, copied from the distribution when missing.
void openTables(app::Phafprm& main);
// CMD_EXPLORER_*: a folder in Explorer.
void exploreDistribution(app::Phafprm& main);
void exploreClientFolder(app::Phafprm& main);
void exploreWindowsFolder(app::Phafprm& main);
void exploreArdoFolder(app::Phafprm& main);
// cmdOpentxt(index): the folder of TXT_RETRO (0), TXT_ARDO_PATH (1) or TXT_7XX_PATH (2).
void openConfiguredFolder(app::Phafprm& main, int index);
// CMD_FTP_TXT, CMD_FTP_OLD: the file-transfer history in Notepad.
void viewClientFile(app::Phafprm& main, const QString& name);
// Cmd_Change_Directory: this program for the folder in TXT_CURRENT_DIR.
void switchToOtherFolder(app::Phafprm& main);
// CMD_HASHLAMAT_HATKANT_ARDO: the files Ardo 2000 needs, into the client folder.
void completeArdoInstallation(app::Phafprm& main);

void attachWorkstationUtilities(app::Phafprm& main);

} // namespace zorbiut::distrib
