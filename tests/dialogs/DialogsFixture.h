#pragma once

#include "program/WholeProgram.h"
#include "settings/EmuBinding.h"
#include "support/AppWorkstation.h"
#include "text/CodePage.h"

#include <QJsonArray>
#include <gtest/gtest.h>

// The whole program on an installation under C:\ZRBGROUP, run headless; the
// side windows are reached as a technician reaches them, through the client
// settings window.
namespace zorbiut::testing {

inline const QString clientFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");

// The user id of the parameters file; the system folder of the client
// settings (where the actuarial module lies).
inline void install(AppWorkstation& ws, const QString& user = QStringLiteral("IDP12345"),
                    const QString& systemPath = QStringLiteral("C:\\ZRBGROUP\\")) {
    ws.installOn('C');
    ws.builder()
        .file(clientFolder + QStringLiteral("HAFAZA.INI"),
              ansiLines({QStringLiteral("DISTRIB=P:\\GUI\\"), QStringLiteral("USERNAME=") + user,
                         QStringLiteral("ZRBGROUP=C:\\")}))
        .file(QStringLiteral("C:\\ZRBGROUP\\startup\\Emu.ini"),
              ansiLines({QStringLiteral("[Application]"),
                         settings::emuLine(QStringLiteral("SystemPath"), systemPath),
                         settings::emuLine(QStringLiteral("Emu_Sql"), QStringLiteral("1")), QString()}));
    ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
}

// Opens the client settings window, then runs the steps in it.
inline AppRun inSettings(AppWorkstation& ws, const QString& steps, const QString& commandLine = {}) {
    AppRun done = ws.run(QStringLiteral("click CMD_EMU_INI\n") + steps, commandLine);
    EXPECT_EQ(done.status, 0) << done.transcript();
    return done;
}

inline QByteArray bytesOf(AppWorkstation& ws, const QString& path) {
    return ws.exists(path) ? ws.bytes(path) : QByteArray("<missing>");
}

// The windows that opened, in order.
inline QStringList openedWindows(const AppRun& run) {
    QStringList names;
    for (const auto& line : run.events(QStringLiteral("open")))
        names << line.value(QStringLiteral("form")).toString();
    return names;
}

inline QJsonArray cellsOf(const AppRun& run, const QString& grid) {
    return run.dumped(grid).value(QStringLiteral("cells")).toArray();
}

inline QString dumpedText(const AppRun& run, const QString& control) {
    return run.dumped(control).value(QStringLiteral("text")).toString();
}

} // namespace zorbiut::testing

namespace zorbiut::testing {

// A terminal-server user's tree (its parameters and client settings) below
// the folder, which the program is started with.
inline void installTerminalUser(AppWorkstation& ws, const QString& userTree) {
    ws.builder()
        .file(userTree + QStringLiteral("GUIZORBI\\HAFAZA.INI"),
              ansiLines({QStringLiteral("DISTRIB=P:\\GUI\\"), QStringLiteral("USERNAME=TECH01")}))
        .file(userTree + QStringLiteral("startup\\Emu.ini"),
              ansiLines({QStringLiteral("[Application]"),
                         settings::emuLine(QStringLiteral("SystemPath"), userTree), QString()}));
}

} // namespace zorbiut::testing
