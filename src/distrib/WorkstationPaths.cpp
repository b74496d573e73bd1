/*
 * Path helpers: adding or removing one trailing backslash, the client folder kept on the main
 * window, and a file below the program's own folder.
 */
#include "distrib/WorkstationPaths.h"

#include "app/MainWindow.h"
#include "distrib/DistributionRoot.h"

namespace zorbiut::distrib {

QString withFinalBackslash(const QString& path) {
    return path.endsWith(u'\\') ? path : path + u'\\';
}

QString withoutFinalBackslash(const QString& path) {
    return path.endsWith(u'\\') ? path.chopped(1) : path;
}

QString settingsFolder(const app::Phafprm& main) {
    return main.clientFolder;
}

QString programFile(const app::Phafprm& main, const QString& name) {
    return below(main.platform().programFolder(), name);
}

} // namespace zorbiut::distrib
