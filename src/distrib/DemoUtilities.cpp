/*
 * Fills the demo workstation with the files the utilities work on, through the builder's chained
 * file and folder calls. Text files are built from lists of lines and stored in the ANSI code
 * page. Programs are byte runs that begin with "MZ" and are padded to a chosen length. The client
 * folder gets helper programs, tree files and two transfer histories, the P:\GUI distribution gets
 * the tables program and the Ardo 2000 files, and a terminal-server installation is added last.
 */
#include "distrib/DemoUtilities.h"

#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

namespace {

// Joins the lines into one text and encodes it with the ANSI code page, the form every text file
// here takes.
QByteArray ansi(const QStringList& lines) {
    return text::encodeAnsi(text::joinLines(lines));
}

// Gives exactly size bytes whose first two are "MZ": for 32768 and 'u' that is "MZ" followed by
// 32766 bytes of 'u'.
QByteArray program(qsizetype size, char fill) {
    QByteArray bytes("MZ");
    bytes.append(size - bytes.size(), fill);
    return bytes;
}

// One logged session of four lines (connect, upload, download, disconnect), each prefixed with the
// given day; the current and old histories differ only in that day.
QByteArray transferHistory(const QString& day) {
    return ansi({
        day + QStringLiteral(" 06:00:02 CONNECT 10.20.1.15 user IDP12345"),
        day + QStringLiteral(" 06:00:03 PUT HAFAZA.INI 412 bytes OK"),
        day + QStringLiteral(" 06:00:05 GET DISTRIB/ZORBIVER.DAT 66 bytes OK"),
        day + QStringLiteral(" 06:00:06 DISCONNECT"),
    });
}

// A terminal server's user folder: its own parameters, and the one shared
// installation of the programs beside the users' folders.
void addTerminalServer(platform::WorkstationBuilder& builder) {
    // The user folder ends in "\", so each name is appended directly; the program itself sits in
    // the shared ZRBGROUP folder, not here.
    const QString user = QStringLiteral("C:\\ZRBTSR\\USER1\\GUIZORBI\\");
    builder.file(QStringLiteral("C:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE"), program(32768, 'u'))
        .file(user + QStringLiteral("ZORBIVER.DAT"),
              ansi({QStringLiteral("ZORBIVER 2026.11 build 4417 - edition file of the client system")}))
        .file(user + QStringLiteral("HAFAZA.INI"),
              ansi({
                  QStringLiteral("DISTRIB=P:\\GUI\\"),
                  QStringLiteral("USERNAME=IDP12345"),
                  QStringLiteral("PRINTER=HP LaserJet 4000"),
                  QStringLiteral("SUGHAFAZA=3 - טרמינל סרוור"),
                  QStringLiteral("TRNPATH=C:\\ZRBTSR\\USER1\\GUIZORBI\\TRN\\"),
                  QStringLiteral("ZRBGROUP=C:\\"),
                  QStringLiteral("MIFAL=1234"),
                  QStringLiteral("NETUSE=\\\\SERVER\\SHARE"),
              }))
        .folder(user + QStringLiteral("TRN"));
}

} // namespace

void addUtilityDemoFiles(platform::WorkstationBuilder& builder) {
    const QString client = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");
    // Every client file goes below the client folder, whose final "\" lets names be appended as
    // they stand; the tree index is 64 zero bytes.
    builder.file(client + QStringLiteral("ProcKill.exe"), program(24576, 'p'))
        .file(client + QStringLiteral("ZORBIUT.EXE"), program(32768, 'u'))
        .file(client + QStringLiteral("XTREE.DAT"),
              ansi({QStringLiteral("1;הנהלה"), QStringLiteral("2;כספים")}))
        .file(client + QStringLiteral("XTREE.IDX"), QByteArray(64, '\0'))
        .file(client + QStringLiteral("TREE2.DAT"), ansi({QStringLiteral("1;2;3")}))
        .file(client + QStringLiteral("ZORBIFTP.HISTORY.TXT"), transferHistory(QStringLiteral("2026-12-11")))
        .file(client + QStringLiteral("ZORBIFTP.HISTORY.OLD"), transferHistory(QStringLiteral("2026-12-04")))
        // The tables program, not yet on the workstation: the first press
        // of its button copies it from the distribution.
        .file(QStringLiteral("P:\\GUI\\NEWDLPIR\\TBL.EXE"), program(49152, 't'))
        .file(
            QStringLiteral("P:\\GUI\\NEWDLPIR\\TBL.DAT"),
            ansi({QStringLiteral("[TABLES]"), QStringLiteral("001=קודי סמל"), QStringLiteral("002=מחלקות")}))
        .folder(client + QStringLiteral("TBL"))
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\LETTER.RTE"),
              ansi({QStringLiteral("{\\rtf1\\ansi\\ansicpg1255 {\\fonttbl {\\f0 Arial;}}"),
                    QStringLiteral("\\f0\\fs24 Ardo 2000 letter template\\par }")}))
        .file(QStringLiteral("P:\\GUI\\DISTRIB\\ZCREATE.BAK"),
              ansi({QStringLiteral("[ZCREATE]"), QStringLiteral("Database=C:\\ARDO2000\\DATA"),
                    QStringLiteral("Letters=C:\\ZRBGROUP\\GUIZORBI\\LETTER.RTF")}))
        .folder(QStringLiteral("C:\\ARDO2000\\RECHIVIM"))
        .folder(QStringLiteral("C:\\VATEL\\REPORTS"));
    // The terminal-server files go in through the same builder, after everything above.
    addTerminalServer(builder);
}

} // namespace zorbiut::distrib
