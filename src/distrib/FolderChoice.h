#pragma once

#include "app/MainWindow.h"

namespace zorbiut::distrib {

// The folder the technician picks in the folder browser, with a final "\";
// empty when the browser is cancelled.
QString chooseFolder(app::Phafprm& main);

} // namespace zorbiut::distrib
