#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

// How a maintenance command says that a file or a program start failed where
// the system has no message of its own: one box naming the file and the reason.
namespace zorbiut::distrib {

void reportUnwritable(app::Phafprm& main, const QString& title, const QString& path, const QString& reason);
void reportUnreadable(app::Phafprm& main, const QString& title, const QString& path, const QString& reason);
// The system's error number of a program start (53: the program file is missing).
void reportStartFailure(app::Phafprm& main, const QString& title, const QString& commandLine, int error);

} // namespace zorbiut::distrib
