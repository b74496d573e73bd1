#include "runas/RunAsFolders.h"

#include "app/params/Blanks.h"

namespace zorbiut::runas {

QString versionFolderOf(const QString& systemPath, const QString& currentFolder) {
    QString folder = systemPath.toUpper();
    const QString current = app::params::trimBlanks(currentFolder).toUpper();
    if (current.contains(u"ZRBTSR"))
        folder = current;
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    folder = (folder + QStringLiteral("GUIZORBI\\")).toUpper();
    const QString server = QStringLiteral("ZRBTSR\\");
    const qsizetype at = folder.indexOf(server);
    if (at > 0)
        folder = folder.left(at + server.size()) + QStringLiteral("ZRBGROUP\\GUIZORBI\\");
    return folder;
}

QString storeFolderOf(const QString& distributionFolder) {
    // Blanks around the field are trimmed here as everywhere else it is used,
    // so that the main window finds the same file to colour its button by.
    QString folder = app::params::trimBlanks(distributionFolder);
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder + QStringLiteral("RUNAS");
}

} // namespace zorbiut::runas
