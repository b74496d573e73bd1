#pragma once

// The Pardo 2000 panel: the personnel-files module's two databases and its
// administration program, placed on the drive the technician names.
namespace zorbiut::launcher {

class frmAgdara2;

// The drive and folder of the database path the workstation keeps.
void showPardoDatabase(frmAgdara2& window);
// Copies the missing files into the Pardo folder of the drive in Txt_PardoDB,
// and says which ones must be copied by hand.
void CopyFiles(frmAgdara2& window);

void wirePardo(frmAgdara2& window);

} // namespace zorbiut::launcher
