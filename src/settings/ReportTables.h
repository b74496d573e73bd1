#pragma once

#include "forms/GridSaveFile.h"

#include <QString>
#include <optional>

namespace zorbiut::settings {

// The plant's tables that report conversion reads, held by the client
// settings window: the data dictionary, read again on every run, and the
// 7XX event table, read at the first 7XX entry that needs it and kept while
// the window is open (read again only for another plant's table).
struct ReportTables {
    forms::CellTable dictionary;
    QString events7xxPath;
    std::optional<forms::CellTable> events7xx;
};

// A plant's table below the client root: "grd" the data dictionary, "vsf"
// the 7XX event table.
inline QString plantTablePath(const QString& clientRoot, const QString& plant, const QString& extension) {
    return clientRoot + QStringLiteral("GuiZorbi\\ml") + plant + u'.' + extension;
}

} // namespace zorbiut::settings
