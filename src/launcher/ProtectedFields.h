#pragma once

#include "forms/Prompts.h"

// The two modem lists that only change with a change code: disconnecting the
// modem and saving the dial-up password. A change asks for the code; a wrong
// code is refused, and a change never confirmed is switched back.
namespace zorbiut::launcher {

class frmAgdara2;

// Switches back every protected list whose change waits for its code.
void CancSavePass(frmAgdara2& window);
// Tells the user that a protected change was not confirmed.
void warnUnconfirmedChange(forms::Prompts& prompts);

void wireProtectedFields(frmAgdara2& window);

} // namespace zorbiut::launcher
