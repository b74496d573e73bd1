/*
 * Wraps the platform's profile-string calls. Section, key and values cross as ANSI bytes that are
 * encoded and decoded here, while the file path goes to the platform unchanged.
 */
#include "text/ProfileStrings.h"

#include "text/CodePage.h"

namespace zorbiut::text {

QString profileString(const platform::Platform& platform, const QString& file, const QString& section,
                      const QString& key, const QString& defaultValue, int bufferSize) {
    return decodeAnsi(platform.profileString(file, encodeAnsi(section), encodeAnsi(key),
                                             encodeAnsi(defaultValue), bufferSize));
}

platform::IoResult writeProfileString(platform::Platform& platform, const QString& file,
                                      const QString& section, const QString& key, const QString& value) {
    return platform.writeProfileString(file, encodeAnsi(section), encodeAnsi(key), encodeAnsi(value));
}

platform::IoResult deleteProfileKey(platform::Platform& platform, const QString& file, const QString& section,
                                    const QString& key) {
    // Passing no value at all, rather than an empty one, is what sets this call apart from
    // writeProfileString.
    return platform.writeProfileString(file, encodeAnsi(section), encodeAnsi(key), std::nullopt);
}

} // namespace zorbiut::text
