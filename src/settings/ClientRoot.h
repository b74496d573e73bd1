#pragma once

#include "platform/Platform.h"

#include <QString>

// Where the client applications' settings files lie.
namespace zorbiut::settings {

inline constexpr char16_t emuFileName[] = u"startup\\Emu.ini";
inline constexpr char16_t emuTempName[] = u"EmuTEMP.ini";
inline constexpr char16_t appFileName[] = u"ZorbiApp.ini";

// The client root, from the main window's root-drive text ("C:\") and the
// installation root folder name ("ZRBGROUP\"). A network root names the
// installation folder by itself, unless no Emu.ini lies below it.
QString formClientRoot(const platform::Platform& platform, const QString& rootDrive, const QString& rootName);

// ZorbiApp.ini is read below the client root; it is written there too,
// except that a drive text without its final backslash gets one.
QString appLoadPath(const QString& clientRoot);
QString appSavePath(const QString& clientRoot, const QString& rootDrive, const QString& rootName);

} // namespace zorbiut::settings
