#pragma once

// The modem, VPN and Java part of the project 33 panel: which fields show or
// are open by the VPN and Java provider choices, the Java download page, the
// path pickers and the ping test.
namespace zorbiut::launcher {

class frmAgdara2;

void wireConnectivity(frmAgdara2& window);
// The two protected modem lists are open only when a connection is named.
void showModemAccess(frmAgdara2& window);

} // namespace zorbiut::launcher
