#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace zorbiut::archive {

// A zip archive built in memory from (entry name, contents) pairs, in order;
// names use "/" between folders. Empty when the library fails.
QByteArray zipBytes(const QList<QPair<QString, QByteArray>>& entries);

} // namespace zorbiut::archive
