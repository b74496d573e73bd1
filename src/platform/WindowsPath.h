#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zorbiut::platform {

// A Windows path taken apart: its root (a drive "C:" or a share
// "\\SERVER\SHARE") and the names below it, with "." and ".." already
// resolved. A path that climbs above its root has no meaning here.
struct WindowsPath {
    QString root;
    QStringList names;

    bool onDrive() const { return root.size() == 2; }
    QChar driveLetter() const { return onDrive() ? root.at(0).toUpper() : QChar(); }
    // "C:\A\B", "C:\" for a root, "\\SERVER\SHARE\A".
    QString toString() const;
    WindowsPath child(const QString& name) const;
    std::optional<WindowsPath> parent() const;

    // Resolves an absolute or relative path ("/" counts as "\"). Relative
    // paths, "\X" and "C:X" are taken from the current folder as Windows
    // does. Empty result: an empty or malformed path, or one escaping its root.
    static std::optional<WindowsPath> parse(const QString& path,
                                            const std::optional<WindowsPath>& current = {});
};

// A listing pattern taken apart: the folder to list and the pattern its names
// must match ("C:\X\*.INI": C:\X and "*.INI"; "C:\X\" and a root: every name).
struct PathPattern {
    WindowsPath folder;
    QString names;
    static std::optional<PathPattern> parse(const QString& pattern,
                                            const std::optional<WindowsPath>& current);
};

// True when a host file or folder of this name can stand on Windows: no
// character Windows refuses in a name, no wildcard, no final blank or dot.
bool isWindowsName(const QString& name);
// True when the text is a share root "\\SERVER\SHARE" (with an optional final backslash).
bool isShareName(const QString& text);
// "\\SERVER\SHARE" with the final backslash removed and "/" as "\".
QString normalizedShareName(const QString& text);

} // namespace zorbiut::platform
