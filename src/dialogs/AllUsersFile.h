#pragma once

#include <QString>

// AllUsers.ini: the settings every user of a terminal server shares, kept
// once for the server in the installation that the users' own trees
// (...\ZRBTSR\<user>\) sit beside.
namespace zorbiut::dialogs {

inline constexpr char16_t allUsersSection[] = u"Global";

// The file for the installation root folder name (the group path) and the
// main window's drive text: on a network path the path up to ZRBTSR and the
// character after it, else the drive text and that part upper-cased; then
// "ZRBGROUP\Startup\AllUsers.ini". Empty when the group path holds no ZRBTSR:
// the workstation is no terminal server.
QString allUsersFile(const QString& groupPath, const QString& driveText);

} // namespace zorbiut::dialogs
