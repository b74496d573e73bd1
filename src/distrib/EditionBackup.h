#pragma once

namespace zorbiut::app {
class Phafprm;
}

// Keeping a copy of the edition in the package folder and putting an earlier
// one back, through FileTran.Bat in a console the technician watches.
namespace zorbiut::distrib {

// CMD_BKUP_CURRENT_VERSION: the package folder into the distribution root's BKUP.
void backUpCurrentEdition(app::Phafprm& main);
// CMD_OLD_VERSION: DISTRIB1, or a folder the technician names, over the package folder.
void restorePreviousEdition(app::Phafprm& main);

void attachEditionBackup(app::Phafprm& main);

} // namespace zorbiut::distrib
