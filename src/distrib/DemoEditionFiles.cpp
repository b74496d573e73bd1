/*
 * Seeds the demo workstation with the files the edition commands read. In the package folder these
 * are the edition list, its components, the version programs and stamped data files; on the client
 * side they are the version log, the transfer folder's package files and component copies. Small
 * helpers build ANSI text from joined lines, placeholder program bodies and stamped first lines,
 * and one builder chain adds them all.
 */
#include "distrib/DemoEditionFiles.h"

#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

namespace {

// Both roots end with a backslash, so file names are appended directly.
const QString package = QStringLiteral("P:\\GUI\\DISTRIB\\");
const QString client = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");

// The lines are joined first and then encoded as a whole, so the line endings come from joinLines.
QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

QByteArray program(qsizetype size, char fill) {
    QByteArray bytes("MZ");
    // The size counts the two "MZ" bytes, so program(4096, 'o') gives 2 header bytes and 4094 fill
    // bytes.
    bytes.append(size - bytes.size(), fill);
    return bytes;
}

// A first line with the edition number at positions 65 to 72, as the
// distribution stamps it.
QString stampLine(const QString& head, const QString& edition) {
    // leftJustified with truncation makes the head exactly 64 characters, padding short text with
    // spaces and cutting long text, so the edition always starts at position 65. An
    // eight-character edition therefore fills positions 65 to 72.
    return head.leftJustified(64, u' ', true) + edition + QStringLiteral(" 4417 ZRB");
}

// A distribution package file: a short header, then the long record that
// carries the version.
QByteArray packageFile(const QString& version, const QString& company) {
    // The second line is padded with 100 zeros before VER= and 60 nines after FILES=12, so the
    // version sits inside one long record rather than near its start.
    return ansi({QStringLiteral("PRTDSK ") + company,
                 QStringLiteral("HDR;MIFAL=") + company + QStringLiteral(";TYPE=4;") + QString(100, u'0') +
                     QStringLiteral(";VER=") + version + QStringLiteral(";FILES=12;") + QString(60, u'9'),
                 QStringLiteral("END")});
}

} // namespace

void addEditionDemoFiles(platform::WorkstationBuilder& builder) {
    // This one timestamp is shared by the current edition marker and the newest transfer package
    // file, so the two read as delivered together.
    const QDateTime distributed(QDate(2026, 11, 28), QTime(6, 30, 0));
    // In the edition list, lines starting with "*" are notes, and each other line gives an action,
    // an installed path and a version. Its paths under C:\WINDOWS\SYSTEM and C:\ZRBGROUP cover
    // both the system-folder and the ZRBGROUP placement of componentTargetPath. Each of the five
    // components it names has a matching file in the package. ZrbCrypt.dll keeps its lower-case
    // extension, which still counts as registered because the extension check ignores case.
    builder
        .file(package + QStringLiteral("ZORBIVER.DAT"),
              ansi({QStringLiteral("* ZORBIVER 2026.11 build 4417 - edition file of the client system"),
                    QStringLiteral("* action, installed path, version"),
                    QStringLiteral("COPY,C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX,6.0.84"),
                    QStringLiteral("COPY,C:\\WINDOWS\\SYSTEM\\ZRBCHART.OCX,2.1.0"),
                    QStringLiteral("MUST,C:\\ZRBGROUP\\GUIZORBI\\ZrbCrypt.dll,3.2.1"),
                    QStringLiteral("INIT,C:\\ZRBGROUP\\STARTUP\\ZRBPRINT.DLL,1.4.0"),
                    QStringLiteral("REGISTER,C:\\WINDOWS\\SYSTEM\\ZRBOLD.DLL,0.9")}))
        .file(package + QStringLiteral("ZRBGRID.OCX"), program(24576, 'g'))
        .file(package + QStringLiteral("ZRBCHART.OCX"), program(16384, 'h'))
        .file(package + QStringLiteral("ZrbCrypt.dll"), program(8192, 'k'))
        .file(package + QStringLiteral("ZRBPRINT.DLL"), program(12288, 'p'))
        .file(package + QStringLiteral("ZRBOLD.DLL"), program(4096, 'o'))
        .file(package + QStringLiteral("ZORBIVER.EXE"), program(20480, 'v'))
        .file(package + QStringLiteral("ZORBIREN.EXE"), program(6144, 'r'))
        .file(package + QStringLiteral("SCRINFO.DAT"),
              ansi({stampLine(QStringLiteral("SCRINFO ZORBI PRO SCREENS"), QStringLiteral("E2026.11")),
                    QStringLiteral("SCREENS=412"), QString(60, u'-')}))
        .file(package + QStringLiteral("LISTDLL.DAT"),
              ansi({stampLine(QStringLiteral("LISTDLL ZORBI PRO COMPONENTS"), QStringLiteral("E2026.11")),
                    QStringLiteral("ZRBGRID.OCX 6.0.84"), QStringLiteral("ZRBCHART.OCX 2.1.0"),
                    QStringLiteral("ZrbCrypt.dll 3.2.1")}))
        .file(package + QStringLiteral("E2026_11.VER"), "2026.11\r\n", distributed)
        .file(QStringLiteral("P:\\GUI\\NEWDLPIR\\E2026_09.VER"), "2026.09\r\n",
              QDateTime(QDate(2026, 9, 14), QTime(6, 30, 0)))
        .file(QStringLiteral("P:\\GUI\\BKUP\\ZORBIPRO.EXE"), program(36864, 'b'))
        .file(client + QStringLiteral("ZORBIVER.EXE"), program(20480, 'v'))
        .file(client + QStringLiteral("PRINTNOW.EXE"), program(10240, 'n'))
        .file(client + QStringLiteral("ZORBIVER.LOG"),
              ansi({QStringLiteral("28/11/2026 06:31:02 התחלת התקנת מהדורה 2026.11"),
                    QStringLiteral("28/11/2026 06:31:05 COPY ZRBGRID.OCX C:\\WINDOWS\\SYSTEM32\\ZRBGRID.OCX"),
                    QStringLiteral("28/11/2026 06:31:06 REGISTER ZRBGRID.OCX - הצליח"),
                    QStringLiteral(
                        "28/11/2026 06:31:09 COPY ZrbCrypt.dll C:\\ZRBGROUP\\GUIZORBI\\ZrbCrypt.dll"),
                    QStringLiteral("28/11/2026 06:31:12 סיום התקנת מהדורה 2026.11")}))
        .file(client + QStringLiteral("TRN\\PRTDSK.001"),
              packageFile(QStringLiteral("2026.11A"), QStringLiteral("1234")), distributed)
        .file(client + QStringLiteral("TRN\\PRTDSK.002"),
              packageFile(QStringLiteral("2026.10B"), QStringLiteral("1234")),
              QDateTime(QDate(2026, 10, 30), QTime(6, 30, 0)))
        .file(client + QStringLiteral("TRN\\DISTRIB.OLD"),
              packageFile(QStringLiteral("2026.10B"), QStringLiteral("1234")))
        .file(QStringLiteral("C:\\ZRBGROUP\\ZRBPRINT.DLL"), program(12288, 'p'))
        .file(client + QStringLiteral("ZrbCrypt.dll"), program(8192, 'k'));
}

} // namespace zorbiut::distrib
