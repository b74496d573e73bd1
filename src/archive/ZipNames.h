#pragma once

#include "platform/Platform.h"
#include "platform/WindowsPath.h"

#include <QString>
#include <optional>

namespace zorbiut::archive {

// Where the names listed for a zip lie and what they are called inside it.
// Relative names are taken from the root directory (default "\", the root of
// the current drive), as the zip library changes to it before zipping.
class ZipNames {
public:
    ZipNames(const platform::Platform& platform, const QString& rootDirectory);

    std::optional<platform::WindowsPath> resolve(const QString& listedName) const;

    // The path below the root directory, or else the path without its drive
    // or share, with "/" between the names.
    QString entryName(const platform::WindowsPath& path) const;

private:
    std::optional<platform::WindowsPath> root_;
};

} // namespace zorbiut::archive
