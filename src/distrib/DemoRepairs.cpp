#include "distrib/DemoRepairs.h"

#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

namespace {

QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

QByteArray policy(const QString& note) {
    return ansi({QStringLiteral("// ") + note, QStringLiteral("grant codeBase \"http://zorbi.co.il/-\" {"),
                 QStringLiteral("    permission java.security.AllPermission;"), QStringLiteral("};")});
}

const QString pluginKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Plug-in");
const QString settingsRoot = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\");

} // namespace

void addRepairDemo(platform::WorkstationBuilder& builder) {
    const QDateTime delivered(QDate(2026, 11, 20), QTime(9, 30, 0));
    const QString jre6 = QStringLiteral("C:\\Program Files\\Java\\jre6");
    const QString jre8 = QStringLiteral("C:\\Program Files\\Java\\jre1.8.0_351");
    builder
        // The Java files as the last distribution delivered them.
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\CKIT.JAR"), QByteArray("PK\x03\x04 client kit classes"),
              delivered)
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\java1.jav"), policy(QStringLiteral("client policy 2026.11")),
              delivered)
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\java2.jav"), policy(QStringLiteral("original policy")),
              delivered)
        // Two plug-in versions: the older one still has the policy of an
        // earlier edition, the newer one already has today's files, put
        // there later the same day.
        .registryValue(pluginKey + QStringLiteral("\\1.6.0_45"), QStringLiteral("JavaHome"), jre6)
        .registryValue(pluginKey + QStringLiteral("\\1.8.0_351"), QStringLiteral("JavaHome"), jre8)
        .folder(jre6 + QStringLiteral("\\lib\\ext"))
        .file(jre6 + QStringLiteral("\\lib\\security\\java.policy"),
              policy(QStringLiteral("client policy 2025.03")), QDateTime(QDate(2025, 3, 2), QTime(8, 0, 0)))
        .file(jre8 + QStringLiteral("\\lib\\ext\\CKIT.JAR"), QByteArray("PK\x03\x04 client kit classes"),
              QDateTime(QDate(2026, 11, 20), QTime(17, 45, 0)))
        .file(jre8 + QStringLiteral("\\lib\\security\\java.policy"),
              policy(QStringLiteral("client policy 2026.11")),
              QDateTime(QDate(2026, 11, 20), QTime(17, 45, 0)))
        .folder(jre8 + QStringLiteral("\\lib\\security"))
        // Two of the four Novell placeholders; the repair adds the others.
        .file(QStringLiteral("C:\\ZRBGROUP\\NWWS2SLP.DLL"), QByteArray())
        .file(QStringLiteral("C:\\ZRBGROUP\\zorbiapp.exe.local"), QByteArray())
        // A download that stopped half way, and the login the client stored.
        .setting(QStringLiteral("ZrbGroup\\Applications"), QStringLiteral("DownLoad"),
                 QStringLiteral("Status"), QStringLiteral("Downloading"))
        .setting(QStringLiteral("ZrbGroup\\Applications"), QStringLiteral("DownLoad"),
                 QStringLiteral("BytesMax"), QStringLiteral("1331200"))
        .setting(QStringLiteral("ZrbGroup\\Applications"), QStringLiteral("DownLoad"),
                 QStringLiteral("BytesRead"), QStringLiteral("655360"))
        .registryValue(settingsRoot + QStringLiteral("ZrbGroup\\Secure\\Login"), QStringLiteral("User"),
                       QStringLiteral("IDP12345"))
        // Windows keeps its registry files in the folder the window shows.
        .file(QStringLiteral("C:\\WINDOWS\\SYSTEM32\\USER.DAT"), QByteArray("CREG user hive"))
        .file(QStringLiteral("C:\\WINDOWS\\SYSTEM32\\SYSTEM.DAT"), QByteArray("CREG system hive"))
        .file(QStringLiteral("C:\\ZRBGROUP\\WS\\Zorbi.BTL.Services\\RunBTLReg.Bat"),
              ansi({QStringLiteral("@echo off"), QStringLiteral("rem Registers the BTL services"),
                    QStringLiteral("regsvr32 /s Zorbi.BTL.Services.dll")}));
}

} // namespace zorbiut::distrib
