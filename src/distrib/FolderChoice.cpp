/*
 * Asks the folder browser for a folder and adds a final "\" unless the folder already ends in one
 * or the browser was cancelled.
 */
#include "distrib/FolderChoice.h"

#include "app/SharedHelpers.h"

namespace zorbiut::distrib {

QString chooseFolder(app::Phafprm& main) {
    QString folder = app::BrowseForFolder(main.prompts(), QStringLiteral("Choose Application directory: "));
    if (!folder.isEmpty() && !folder.endsWith(u'\\'))
        folder += u'\\';
    return folder;
}

} // namespace zorbiut::distrib
