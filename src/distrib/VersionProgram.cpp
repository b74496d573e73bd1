/*
 * Builds the command lines that start the version program; the paths are joined as given, without
 * quotes or any check that they exist.
 */
#include "distrib/VersionProgram.h"

namespace zorbiut::distrib {

QString versionProgram(const QString& clientDriveRoot) {
    return clientDriveRoot + QStringLiteral("ZRBGROUP\\GUIZORBI\\Zorbiver.Exe");
}

QString copyAndRegisterCommand(const QString& clientDriveRoot, const QString& source, const QString& target) {
    return versionProgram(clientDriveRoot) + QStringLiteral(" COPY_AND_REGISTER,") + source + u',' + target;
}

QString checkRunAsCommand(const QString& versionFolder) {
    return versionFolder + QStringLiteral("ZORBIVER.EXE CHECK_RUNAS");
}

} // namespace zorbiut::distrib
