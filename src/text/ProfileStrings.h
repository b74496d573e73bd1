#pragma once

#include "platform/Platform.h"

#include <QString>

namespace zorbiut::text {

// The platform's profile-string operations in text: names and values go to the
// file as ANSI (windows-1255) and come back from it losslessly.

// The value of a key of a profile (INI) file, at most bufferSize - 1
// characters; the default without its trailing blanks when the key is missing.
QString profileString(const platform::Platform& platform, const QString& file, const QString& section,
                      const QString& key, const QString& defaultValue, int bufferSize = 500);
// Sets a key, creating the file and the section when they are missing.
platform::IoResult writeProfileString(platform::Platform& platform, const QString& file,
                                      const QString& section, const QString& key, const QString& value);
platform::IoResult deleteProfileKey(platform::Platform& platform, const QString& file, const QString& section,
                                    const QString& key);

} // namespace zorbiut::text
