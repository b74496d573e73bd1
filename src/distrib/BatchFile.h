#pragma once

#include <QStringList>

namespace zorbiut::app {
class Phafprm;
}

namespace zorbiut::distrib {

// Writes a console script whole (ANSI, CR LF, replacing any older one in one
// step). A script that cannot be written is named with the reason, and false
// comes back: an older copy must not be started in its place.
bool writeBatchFile(app::Phafprm& main, const QString& path, const QStringList& lines);

} // namespace zorbiut::distrib
