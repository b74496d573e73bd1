#include "settings/ClientRoot.h"

namespace zorbiut::settings {

namespace {

bool isNetworkPath(const QString& text) {
    return text.startsWith(u"\\\\");
}

} // namespace

QString formClientRoot(const platform::Platform& platform, const QString& rootDrive,
                       const QString& rootName) {
    if (isNetworkPath(rootDrive)) {
        if (platform.fileExists(rootName + QString::fromUtf16(emuFileName)))
            return rootName;
    }
    return rootDrive + rootName;
}

QString appLoadPath(const QString& clientRoot) {
    return clientRoot + QString::fromUtf16(appFileName);
}

QString appSavePath(const QString& clientRoot, const QString& rootDrive, const QString& rootName) {
    // An empty drive text (an installation reached by a network path) and a
    // client root that is the network installation folder itself both save
    // where the file was read: anything else would write a second file that
    // no one reads.
    const bool joined = clientRoot == rootDrive + rootName;
    if (rootDrive.isEmpty() || !joined || rootDrive.endsWith(u'\\'))
        return appLoadPath(clientRoot);
    return rootDrive + u'\\' + rootName + QString::fromUtf16(appFileName);
}

} // namespace zorbiut::settings
