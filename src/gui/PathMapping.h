#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace zorbiut::gui {

// The file dialogs show the host's folders while the windows speak Windows
// paths; the platform supplies the translation both ways.
struct PathMapping {
    // The Windows path of a host file or folder; nullopt when it lies on no
    // drive or share of the workstation.
    std::function<std::optional<QString>(const QString& hostPath)> toWindowsPath;
    // The host folder or file behind a Windows path; empty when there is none.
    std::function<QString(const QString& windowsPath)> toHostPath;
};

} // namespace zorbiut::gui
