#pragma once

#include "distrib/DistribFixture.h"
#include "runas/RunAsCommand.h"

#include <QJsonArray>

// Workstations for the Run-As windows: an installation on C with its version
// program, the distribution folder P:\GUI\ and the Run-As command attached.
namespace zorbiut::testing {

inline const QString storeFolder = QStringLiteral("P:\\GUI\\RUNAS");
inline const QString storeFile = QStringLiteral("P:\\GUI\\RUNAS\\RunAs.dat");
inline const QString versionProgram = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE");

// The client settings' startup\Emu.ini, naming the folder the client system is installed in.
inline QByteArray emuSettings(const QString& systemPath) {
    return ansiLines({QStringLiteral("[Application]"), QStringLiteral("SystemPath=") + systemPath});
}

inline void prepareRunAs(AppWorkstation& ws, const Parameters& p = {}) {
    ws.installOn('C');
    ws.builder()
        .share(share)
        .networkDrive('P', share)
        .domain(QStringLiteral("ZRB"))
        .folder(QStringLiteral("P:\\GUI"))
        .file(clientFolder + QStringLiteral("HAFAZA.INI"), parametersFile(p))
        .file(versionProgram, QByteArray("MZ version program"))
        .file(QStringLiteral("C:\\ZRBGROUP\\startup\\Emu.ini"),
              emuSettings(QStringLiteral("C:\\ZRBGROUP\\")));
    ws.beforeStart([](forms::Session& session) { runas::attachRunAsCommand(session); });
}

// The steps that pass the access code and open the settings window.
inline QString openSettings() {
    return QStringLiteral("click Cmd_RunAs\ntype Txt_Sisma 582604\nclick Cmd_Ishur\n");
}

inline QJsonArray row(std::initializer_list<QString> cells) {
    QJsonArray texts;
    for (const QString& cell : cells)
        texts.append(cell);
    return texts;
}

} // namespace zorbiut::testing
