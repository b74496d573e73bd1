/*
 * Finds the shared AllUsers.ini by locating ZRBTSR in the group path, the one place this path is
 * derived.
 */
#include "dialogs/AllUsersFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

QString allUsersFile(const QString& groupPath, const QString& driveText) {
    const qsizetype at = groupPath.indexOf(u"ZRBTSR", 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // ZRBTSR has six characters, so this keeps it and the next one: "\\SRV\ZRBTSR\U1" has ZRBTSR
    // at 6 and yields "\\SRV\ZRBTSR\".
    const QString server = groupPath.left(at + 7);
    const QString tail = u"ZRBGROUP\\Startup\\AllUsers.ini"_s;
    if (groupPath.startsWith(u"\\\\"))
        return server + tail;
    return driveText + server.toUpper() + tail;
}

} // namespace zorbiut::dialogs
