#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zorbiut::distrib {

// What the installation medium's setup.bat leaves open for the workstation.
struct SetupPlaceholders {
    QString distributionDrive; // %V%: a letter, or a network path under the "#" convention
    QString clientDrive;       // %W%: a letter
    QString updateFolder;      // %A%: e.g. E:\edcon\ .
};

// One line of setup.bat as the workstation's copy has it, or nullopt when the
// line is left out (the medium's own "set" lines and anything else spelling SET).
std::optional<QString> rewriteSetupLine(const QString& line, const SetupPlaceholders& values);

// The whole script, line by line, in one pass.
QStringList rewriteSetupScript(const QStringList& lines, const SetupPlaceholders& values);

} // namespace zorbiut::distrib
