#pragma once

namespace zorbiut::app {
class Phafprm;
}

// Looking after what a distribution leaves behind: the package files in the
// transfer folder, the edition number stamps and marker files, and the
// version program's own files and log.
namespace zorbiut::distrib {

// CMD_ERASE_PRTDSK: each PRTDSK.* of the transfer folder, shown and deleted on request.
void erasePackageFiles(app::Phafprm& main);
// CMD_RENAME_DISTRIB_OLD: DISTRIB.OLD copied to PRTDSK.888 for a repeated distribution.
void prepareRepeatedDistribution(app::Phafprm& main);
// CMD_ERASE_VERSION: the edition number of SCRINFO.DAT and LISTDLL.DAT blanked.
void eraseEditionNumbers(app::Phafprm& main);
// CMD_SHOW_VERSIONS: the *.VER markers of DISTRIB and NEWDLPIR, shown and deleted on request.
void showEditionMarkers(app::Phafprm& main);
// CMD_COPY_ZORBIVER: the version program's files from the package to the client folder.
void copyVersionProgramFiles(app::Phafprm& main);
// CMD_NOTE_PAD, CMD_VIEW_ZORBIVERLOG: the version program's log, in Notepad or here.
void openVersionLogInNotepad(app::Phafprm& main);
void viewVersionLog(app::Phafprm& main);
// Command3 and CMD_PRINT_NOW: the version program and PrintNow, when installed.
void startVersionProgram(app::Phafprm& main);
void startPrintNow(app::Phafprm& main);

void attachHousekeeping(app::Phafprm& main);

} // namespace zorbiut::distrib
