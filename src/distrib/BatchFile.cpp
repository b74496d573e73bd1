/*
 * Writes a console script through the text layer and shows the reason when writing fails.
 */
#include "distrib/BatchFile.h"

#include "app/MainWindow.h"
#include "distrib/CommandFailure.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

bool writeBatchFile(app::Phafprm& main, const QString& path, const QStringList& lines) {
    const platform::IoResult written = text::writeLines(main.platform(), path, lines);
    // The failure box carries a fixed title, the path and the platform's own reason.
    if (!written)
        reportUnwritable(main, QStringLiteral("תחזוקת מערכת"), path, written.error);
    return bool(written);
}

} // namespace zorbiut::distrib
