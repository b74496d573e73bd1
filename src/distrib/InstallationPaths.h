#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

// The installation's folders as the maintenance commands compose them from
// the client drive field TXT_ZRBGROUP and the installation root folder name.
namespace zorbiut::distrib {

// The trimmed TXT_ZRBGROUP with a final "\" (C:\).
QString clientDriveRoot(const app::Phafprm& main);
// The trimmed TXT_ZRBGROUP without one final "\" (C:).
QString installationDrive(const app::Phafprm& main);
// The installation root folder on the client drive (C:\ZRBGROUP\), or the
// root folder name itself when that is a network path (\\SERVER\SHARE\ZRBGROUP\):
// a drive in front of a network path would name no folder at all.
QString installationRoot(const app::Phafprm& main);
// The client folder GUIZORBI below it, with a final "\".
QString installationClientFolder(const app::Phafprm& main);

// The distribution root with a final "\" (P:\GUI\).
QString distributionRootFolder(const app::Phafprm& main);

} // namespace zorbiut::distrib
