#pragma once

#include <QString>

// Where the Run-As settings and the version program they serve are found.
namespace zorbiut::runas {

// The version program's folder, ending in "GUIZORBI\", from the client
// system's folder (the client settings' system path) and the main window's
// current folder: on a terminal server (a current folder below ZRBTSR) the
// version program is the one of the server's ZRBGROUP installation.
QString versionFolderOf(const QString& systemPath, const QString& currentFolder);

// The folder that holds RunAs.dat: "RUNAS" below the distribution folder.
QString storeFolderOf(const QString& distributionFolder);

} // namespace zorbiut::runas
