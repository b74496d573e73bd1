#pragma once

#include "forms/Form.h"

// Loading and saving startup\Emu.ini through the bound fields of the two
// settings windows.
namespace zorbiut::settings {

class frmAgdara;

// Forms the client root, warns when Emu.ini is missing and fills the
// window's bound fields; called by the load step of either window.
void OpenEmuSettings(frmAgdara& settings, forms::Form& window);
void LoadEmuSettings(frmAgdara& settings, forms::Form& window);
// Merges both windows' fields into Emu.ini and writes the payslip parameters.
// False when Emu.ini could not be read or written (the user was told).
bool SaveEmuSettings(frmAgdara& settings);
// The user id field is open only while the Ardo 2000 reports are on.
void UpdateUserIdAccess(frmAgdara& settings);
// A bound text field got the focus.
void SelectOnFocus(frmAgdara& settings, forms::Control& field);

} // namespace zorbiut::settings
