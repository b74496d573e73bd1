#pragma once

#include "support/AppWorkstation.h"

#include <QJsonObject>

// Reading a run's transcript the way the main window's tests need it.
namespace zorbiut::testing {

inline QString textOf(const QJsonObject& line, const char* key) {
    return line.value(QLatin1String(key)).toString();
}

// The text a control showed at its last dump.
inline QString shown(const AppRun& run, const QString& control) {
    return textOf(run.dumped(control), "text");
}

inline const QString clientFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");
inline const QString parametersPath = clientFolder + QStringLiteral("HAFAZA.INI");

} // namespace zorbiut::testing
