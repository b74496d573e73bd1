#pragma once

#include <QDate>
#include <QString>

// The client settings window's tools that act on the workstation rather
// than on a settings file.
namespace zorbiut::settings {

class frmAgdara;

// Copies the system files backed up before the last update back over the
// files that replaced them, as FileList.dat lists them.
void RestoreSystemFiles(frmAgdara& settings);
// Checks that no two bound fields of the settings windows share a slot.
void CheckControls(frmAgdara& settings);
// Starts the port-fix program below the client root.
void StartPortFix(frmAgdara& settings);

// Turns on the secure sign-in: with the day's service code, writes the
// user's secure file and has the cipher component encipher it.
void TurnOnSecureSignIn(frmAgdara& settings);
// The day's service code is the date as an eight-digit decimal number
// (20261212), typed as a hexadecimal one (135295C).
bool CheckServiceCode(const QString& entered, const QDate& today);
// "Success" or "Error".
QString EncryptSecureFile(frmAgdara& settings, const QString& source, const QString& target);

} // namespace zorbiut::settings
