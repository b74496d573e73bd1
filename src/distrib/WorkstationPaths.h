#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

// The paths the workstation utilities compose beyond the installation's own
// folders (InstallationPaths.h).
namespace zorbiut::distrib {

QString withFinalBackslash(const QString& path);
QString withoutFinalBackslash(const QString& path); // removes one

// The client folder found at start-up, which holds HAFAZA.INI and the
// console scripts.
QString settingsFolder(const app::Phafprm& main);

// A file in the folder the maintenance program runs from.
QString programFile(const app::Phafprm& main, const QString& name);

} // namespace zorbiut::distrib
