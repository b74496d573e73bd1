#pragma once

#include <QString>

// Where a component from the package folder is put on the workstation.
namespace zorbiut::distrib {

struct WorkstationFolders {
    QString systemFolder;  // the system's own, with or without a final "\"
    QString currentFolder; // TXT_CURRENT_DIR: stands for the installation's ZRBGROUP folder
    QString windowsFolder; // TXT_WINDOWS, with a final "\"
};

// The target path for a component whose ZORBIVER.DAT entry installs it at
// installedPath (upper-cased): into the system folder for a path under
// WINDOWS\SYSTEM, into the same folder below the current installation for a
// path under ZRBGROUP, else into the Windows folder; named as in the entry, or
// by its own upper-cased name when the entry gives no file name.
QString componentTargetPath(const QString& installedPath, const QString& componentName,
                            const WorkstationFolders& folders);

} // namespace zorbiut::distrib
