#pragma once

#include "forms/Prompts.h"
#include "platform/Platform.h"

#include <QString>

// The routines more than one window needs. None keeps state; failures come
// back as empty results.
namespace zorbiut::app {

// The logged-on user's name, upper-cased; empty when it does not fit the
// system's 20-character buffer or cannot be read.
QString GetWindowsUserName(const platform::Platform& platform);
// Root of the first CD-ROM drive holding the file ("E:\"), or empty.
QString FindFileOnCdDrive(const platform::Platform& platform, const QString& relativePath);
// The chosen folder, or empty when the user cancels.
QString BrowseForFolder(forms::Prompts& prompts, const QString& prompt);
// A registry value (text, or a 32-bit number as decimal text); empty when missing.
QString ReadRegistryValue(const platform::Platform& platform, const QString& key, const QString& name);
// "Windows 32s", "Windows 95/98", "Windows NT", or empty.
QString GetWindowsVersionName(const platform::Platform& platform);
QString GetSystemFolder(const platform::Platform& platform);

} // namespace zorbiut::app
