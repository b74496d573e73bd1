/*
 * Builds the demo workstation through one WorkstationBuilder chain: user and domain, system and
 * program folders, drives A, C, D (CD-ROM), R and network drive P on a share, two printers, and
 * the client installation under C:\ZRBGROUP\GUIZORBI with its parameter and path files. It also
 * lays out a distribution package on P and an update CD on D with a batch script and programs.
 * Text files go through ansi, which joins their lines and encodes them in the ANSI code page.
 * Other parts' additions run after the built-in content, and the builder writes everything in one
 * final write whose answer is returned.
 */
#include "app/DemoWorkstation.h"

#include "platform/WorkstationBuilder.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::app {

namespace {

// Joins the lines with text::joinLines and encodes the result with text::encodeAnsi, so non-Latin
// text such as the SUGHAFAZA value is stored as the ANSI code page holds it.
QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

// A parameters file as a technician would have left it on a workstation
// that distributes over the network drive P.
QByteArray demoParameters() {
    // Each entry is KEY=value; DISTRIB points at P:\GUI\, on the network drive mapped below to
    // \\SERVER\SHARE, and NETUSE names that same share.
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

// The update script of the installation CD: its own "set" lines take the
// three values from the command line, which the update-from-CD command
// fills in instead ("%V%" the distribution drive, "%W%" the client drive,
// "%A%" the update folder).
QByteArray demoSetupScript() {
    // The %1 to %3 lines set v, w and a only when given; the xcopy lines use %v% and %w% as drive
    // letters before ":\", and %a% as a folder prefix that must end in a separator for
    // "%a%distrib" to work.
    return ansi({
        QStringLiteral("@echo off"),
        QStringLiteral("rem Zorbi Pro update from CD - edition 2026.12"),
        QStringLiteral("if not [%1]==[]  set v=%1"),
        QStringLiteral("if not [%2]==[]  set w=%2"),
        QStringLiteral("if not [%3]==[]  set a=%3"),
        QStringLiteral("echo Updating Zorbi Pro from %a%"),
        QStringLiteral("pushd %a%distrib"),
        QStringLiteral("xcopy *.* %v%:\\GUI\\DISTRIB\\ /s /y"),
        QStringLiteral("popd"),
        QStringLiteral("pushd %a%guizorbi"),
        QStringLiteral("xcopy *.* %w%:\\ZRBGROUP\\GUIZORBI\\ /y"),
        QStringLiteral("popd"),
        QStringLiteral("echo Done"),
    });
}

// A program file of the given size, as far as anyone looking at it can tell.
QByteArray demoProgram(qsizetype size, char fill) {
    // Starts with "MZ" and pads with fill to exactly size bytes; size 12288 gives "MZ" followed by
    // 12286 'c' bytes.
    QByteArray bytes("MZ");
    bytes.append(size - bytes.size(), fill);
    return bytes;
}

} // namespace

QString writeDemoWorkstation(const QString& folder, QString* error,
                             const std::vector<DemoAddition>& additions) {
    // The client folder ends in a backslash, so names are appended directly: client + "TRN" gives
    // C:\ZRBGROUP\GUIZORBI\TRN.
    const QString client = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");
    platform::WorkstationBuilder builder(folder);
    // Each builder call returns the builder, so the whole installation is one chain; files on P:
    // and D: sit on the network and CD-ROM drives declared earlier in it.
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
        // The distribution package as the last distribution left it, with the
        // test program already arrived; Distrib1 holds an older edition.
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\CALC1.EXE"), demoProgram(12288, 'c'))
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\ZORBIPRO.EXE"), demoProgram(40960, 'z'))
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\ZORBIVER.DAT"),
              ansi({QStringLiteral("ZORBIVER 2026.11 build 4417 - edition file of the client system")}))
        .file(QStringLiteral("P:\\GUI\\Distrib1\\ZORBIPRO.EXE"), demoProgram(36864, 'o'))
        .folder(QStringLiteral("P:\\GUI\\TREE"))
        .file(QStringLiteral("D:\\edcon\\setup.bat"), demoSetupScript())
        .file(QStringLiteral("D:\\edcon\\distrib\\CALC1.EXE"), demoProgram(12288, 'c'))
        .file(QStringLiteral("D:\\edcon\\distrib\\ZORBIPRO.EXE"), demoProgram(45056, 'n'))
        .file(QStringLiteral("D:\\edcon\\guizorbi\\ZORBIVER.EXE"), demoProgram(20480, 'v'));
    // Additions run after the built-in content, on the same builder, before anything is written.
    for (const DemoAddition& add : additions)
        add(builder);
    // Nothing reaches the folder before this call.
    return builder.write(error);
}

} // namespace zorbiut::app
