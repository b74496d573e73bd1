#include "app/DemoWorkstation.h"

#include "platform/WorkstationBuilder.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::app {

namespace {

QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

// A parameters file as a technician would have left it on a workstation
// that distributes over the network drive P.
QByteArray demoParameters() {
    return ansi({
        QStringLiteral("DISTRIB=P:\\GUI\\"),
        QStringLiteral("USERNAME=IDP12345"),
        QStringLiteral("PRINTER=HP LaserJet 4000"),
        QStringLiteral("SUGHAFAZA=4 - שיגור קבצים ועדכון תוכנה"),
        QStringLiteral("TRNPATH=C:\\ZRBGROUP\\GUIZORBI\\TRN\\"),
        QStringLiteral("ZRBGROUP=C:\\"),
        QStringLiteral("WINDOWS=C:\\WINDOWS\\SYSTEM32\\"),
        QStringLiteral("MIFAL=1234"),
        QStringLiteral("HOST=10.20.1.15"),
        QStringLiteral("HOST2=ftp.zorbi.co.il"),
        QStringLiteral("TDIRUT=60"),
        QStringLiteral("HTTP=http"),
        QStringLiteral("INTERNET=internet"),
        QStringLiteral("SERVERCO=testim/upfiles2.asp"),
        QStringLiteral("NETUSE=\\\\SERVER\\SHARE"),
        QStringLiteral("SUGBDIKA=DateTime"),
        QStringLiteral("MSGUPDATE=FALSE"),
    });
}

// The update script of the installation CD, with the placeholders the
// update-from-CD command fills in.
QByteArray demoSetupScript() {
    return ansi({
        QStringLiteral("@echo off"),
        QStringLiteral("rem Zorbi Pro update from CD"),
        QStringLiteral("set SOURCE=%CD%"),
        QStringLiteral("copy %V%\\edcon\\*.* %D%ZRBGROUP\\GUIZORBI"),
        QStringLiteral("xcopy %V%\\edcon\\distrib\\*.* %P% /s /y"),
        QStringLiteral("echo done"),
    });
}

} // namespace

QString writeDemoWorkstation(const QString& folder, QString* error) {
    const QString client = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");
    platform::WorkstationBuilder builder(folder);
    builder.user(QStringLiteral("IDP12345"))
        .domain(QStringLiteral("ZRB"))
        .systemFolder(QStringLiteral("C:\\WINDOWS\\SYSTEM32"))
        .platformId(2)
        .programFolder(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI"))
        .drive('A', platform::DriveType::Removable)
        .drive('C', platform::DriveType::Fixed)
        .cdrom('D')
        .drive('R', platform::DriveType::RamDisk)
        .share(QStringLiteral("\\\\SERVER\\SHARE"))
        .networkDrive('P', QStringLiteral("\\\\SERVER\\SHARE"))
        .printer(QStringLiteral("HP LaserJet 4000"))
        .printer(QStringLiteral("Canon iR2270 PCL6"))
        .folder(QStringLiteral("C:\\WINDOWS\\SYSTEM32"))
        .folder(client + QStringLiteral("TRN"))
        .file(client + QStringLiteral("ZORBIVER.DAT"),
              ansi({QStringLiteral("ZORBIVER 2026.11 build 4417 - edition file of the client system"),
                    QStringLiteral("ZrbCrypt.dll;C:\\ZRBGROUP\\GUIZORBI\\ZrbCrypt.dll")}))
        .file(client + QStringLiteral("HAFAZA.INI"), demoParameters())
        .file(client + QStringLiteral("RETRO.INI"), ansi({QStringLiteral("C:\\GUI\\RETRO\\")}))
        .file(client + QStringLiteral("ARDOPATH.INI"), ansi({QStringLiteral("C:\\ARDO2000\\RECHIVIM\\")}))
        .file(client + QStringLiteral("VATEL.INI"), ansi({QStringLiteral("C:\\VATEL\\REPORTS\\")}))
        .file(client + QStringLiteral("TREEPATH.INI"), ansi({QStringLiteral("P:\\GUI\\TREE\\")}))
        .file(client + QStringLiteral("ALERTS.INI"), ansi({QStringLiteral("Alerts are active")}))
        .file(client + QStringLiteral("unzip32.dll"), QByteArray("unzip library placeholder"))
        .file(QStringLiteral("C:\\ZRBGroup\\StartUp\\StartUp.exe"), QByteArray("MZ"),
              QDateTime(QDate(2026, 11, 3), QTime(10, 42, 0)))
        .folder(QStringLiteral("C:\\GUI\\RETRO"))
        .folder(QStringLiteral("P:\\GUI\\DISTRIB"))
        .folder(QStringLiteral("P:\\GUI\\TREE"))
        .file(QStringLiteral("D:\\edcon\\setup.bat"), demoSetupScript());
    return builder.write(error);
}

} // namespace zorbiut::app
