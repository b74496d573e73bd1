#pragma once

namespace zorbiut::settings {

class frmAgdara;

// Makes sure the process library folder named in its field exists: the
// field is completed to a folder called Process and the folder created.
void CreateProcessLib(frmAgdara& settings);

} // namespace zorbiut::settings
