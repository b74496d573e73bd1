/*
 * Checks how the main window fills its fields at start-up from HAFAZA.INI and its companion files
 * in the client folder on C:. Each test seeds files with the builder, runs dump commands and
 * compares the dumped text, listIndex or value with expectations. It also checks what start-up
 * left on disk. The rules covered are: size thresholds below which a file is not read, exact key
 * matching at the line start, the last value winning, trimming of blanks only, creation or
 * deletion of absent or short files, and tolerance of a FIFO or a very large file.
 */
#include "FieldChecks.h"

#include <QFile>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// A parameters file of exactly `size` bytes whose first line sets the company number.
QByteArray parametersOfSize(int size) {
    // The first line takes 12 bytes and the filler pads the rest, e.g. size 30 gives 12 + 16 'x' +
    // 2 = 30; size must be at least 14 for the filler count to be non-negative.
    QByteArray bytes = "MIFAL=4321\r\n";
    bytes += QByteArray(size - bytes.size() - 2, 'x') + "\r\n";
    return bytes;
}

// At 29 bytes the file is not read, so TXT_MIFAL keeps "0000" and CMB_ZORBIVER stays empty; at 30
// bytes the first line is read. Either way the file's bytes are unchanged.
TEST(ParametersLoad, FileShorterThan30BytesIsNotReadAndStaysAsItIs) {
    for (const int size : {29, 30}) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().file(parametersPath, parametersOfSize(size));
        const AppRun run = ws.run(u"dump TXT_MIFAL\ndump CMB_ZORBIVER\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        // 30 is the smallest size read, so the two sizes test both sides of the boundary.
        const bool read = size == 30;
        EXPECT_EQ(shown(run, u"TXT_MIFAL"_s), read ? u"4321"_s : u"0000"_s) << size;
        // The check mode becomes "DateTime" only once the file is long enough to read.
        EXPECT_EQ(shown(run, u"CMB_ZORBIVER"_s), read ? u"DateTime"_s : QString()) << size;
        // Comparing the whole file shows start-up neither rewrote nor truncated the short file.
        EXPECT_EQ(ws.bytes(parametersPath), parametersOfSize(size)) << size;
    }
}

// With no HAFAZA.INI, start-up creates it empty and no field is overwritten. cmbYesNo shows its
// text with no item selected (listIndex -1). CHK_HATRAOT is unchecked because there is no
// ALERTS.INI.
TEST(ParametersLoad, MissingFileIsCreatedEmptyAndEveryFieldKeepsItsDesignText) {
    AppWorkstation ws;
    ws.installOn('C');
    const AppRun run = ws.run(u"dump TXT_USERNAME\ndump TXT_HOST2\ndump cmbYesNo\ndump CHK_HATRAOT\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(ws.exists(parametersPath));
    EXPECT_EQ(ws.bytes(parametersPath), QByteArray());
    EXPECT_EQ(shown(run, u"TXT_USERNAME"_s), u"IDPXXXXX"_s);
    EXPECT_EQ(shown(run, u"TXT_HOST2"_s), u"ftp.zorbi.co.il"_s);
    EXPECT_EQ(shown(run, u"cmbYesNo"_s), u"לא"_s);
    EXPECT_EQ(run.dumped(u"cmbYesNo"_s).value("listIndex"_L1).toInt(), -1);
    EXPECT_EQ(run.dumped(u"CHK_HATRAOT"_s).value("value"_L1).toInt(), 0);
}

// Keys are case-sensitive and must start at column 0, so "distrib=" and " USERNAME=" are skipped.
// A repeated key keeps its last value (MIFAL becomes 2222), and values lose surrounding blanks
// (HOST2 becomes empty). ZRBGROUP is cut to its drive root. The WINDOWS line is not read; that
// field shows the system folder instead.
TEST(ParametersLoad, KeysMatchExactlyAtTheLineStartAndTheLastValueWins) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder()
        .systemFolder(u"C:\\WINDOWS\\SYSTEM32"_s)
        .file(parametersPath, ansiLines({
                                  u"distrib=D:\\LOWER\\"_s,
                                  u"DISTRIB=   E:\\GUI\\   "_s,
                                  u" USERNAME=IDPBLANK"_s,
                                  u"USERNAME=IDP00001"_s,
                                  u"HOST2=        "_s,
                                  u"HOST=10.0.0.1"_s,
                                  u"MIFAL=1111"_s,
                                  u"MIFAL=2222"_s,
                                  u"ZRBGROUP=D:\\ZRBGROUP\\"_s,
                                  u"SUGHAFAZA=4 - שיגור קבצים ועדכון תוכנה"_s,
                                  u"SUGBDIKA=DateOnly"_s,
                                  u"WINDOWS=Z:\\NOT\\READ\\"_s,
                                  u"PRINTER=\tמדפסת ראשית"_s,
                                  u"TRNPATH=C:\\TRN\\"_s,
                                  u"NETUSE=\\\\SERVER\\SHARE"_s,
                                  u"ZIP_FILE=\\\\SERVER\\ZIP\\"_s,
                                  u"TDIRUT=30"_s,
                                  u"HTTP=https"_s,
                                  u"INTERNET=web"_s,
                                  u"SERVERCO=up.asp"_s,
                              }));
    // Each field's position matches the expected text at the same index below; e.g. Txt_Map comes
    // from NETUSE, txt_HAFAZA_9 from ZIP_FILE, TXT_SERVER_NAME from INTERNET and TXT_COMPONENT
    // from SERVERCO.
    const QStringList fields = {
        u"TXT_DISTRIB"_s,     u"TXT_USERNAME"_s,  u"TXT_HOST2"_s,    u"TXT_HOST"_s,    u"TXT_MIFAL"_s,
        u"TXT_ZRBGROUP"_s,    u"CMB_SUGHAFAZA"_s, u"CMB_ZORBIVER"_s, u"TXT_WINDOWS"_s, u"TXT_MADPESET"_s,
        u"TXT_TrnPath"_s,     u"Txt_Map"_s,       u"txt_HAFAZA_9"_s, u"TXT_TDIRUT"_s,  u"TXT_HTTP"_s,
        u"TXT_SERVER_NAME"_s, u"TXT_COMPONENT"_s};
    QString script;
    for (const QString& field : fields)
        script += u"dump "_s + field + u'\n';
    const AppRun run = ws.run(script);
    ASSERT_EQ(run.status, 0) << run.transcript();

    // E.g. index 5, TXT_ZRBGROUP, shows "D:\" from the line "ZRBGROUP=D:\ZRBGROUP\", and index 8
    // shows the folder given to systemFolder, not "Z:\NOT\READ\".
    const QStringList expected = {u"E:\\GUI\\"_s,
                                  u"IDP00001"_s,
                                  QString(),
                                  u"10.0.0.1"_s,
                                  u"2222"_s,
                                  u"D:\\"_s,
                                  u"4 - שיגור קבצים ועדכון תוכנה"_s,
                                  u"DateOnly"_s,
                                  u"C:\\WINDOWS\\SYSTEM32"_s,
                                  u"\tמדפסת ראשית"_s, // blanks only are trimmed
                                  u"C:\\TRN\\"_s,
                                  u"\\\\SERVER\\SHARE"_s,
                                  u"\\\\SERVER\\ZIP\\"_s,
                                  u"30"_s,
                                  u"https"_s,
                                  u"web"_s,
                                  u"up.asp"_s};
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(shown(run, fields[i]), expected[i]) << fields[i].toStdString();
    EXPECT_TRUE(run.events(u"message"_s).isEmpty()) << "a DISTRIB= line means no reminder";
}

// cmbYesNo selects item 1 only when the value, after trimming blanks, is "TRUE" in upper case. Any
// other non-blank value selects item 0. A blank value or no line at all leaves nothing selected,
// showing the same text as item 0.
TEST(ParametersLoad, UpdateMessageChoosesYesOnlyForExactlyTrue) {
    struct Case {
        const char16_t* line; // nullptr: no MSGUPDATE= line
        int listIndex;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"MSGUPDATE=TRUE", 1, u"כן"},  {u"MSGUPDATE=  TRUE  ", 1, u"כן"}, {u"MSGUPDATE=true", 0, u"לא"},
        {u"MSGUPDATE=FALSE", 0, u"לא"}, {u"MSGUPDATE=   ", -1, u"לא"},     {nullptr, -1, u"לא"},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        // These two lines keep the file past the 30-byte threshold even in the case with no
        // MSGUPDATE line.
        QStringList lines = {u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s};
        if (c.line != nullptr)
            lines << QString::fromUtf16(c.line);
        ws.builder().file(parametersPath, ansiLines(lines));
        const AppRun run = ws.run(u"dump cmbYesNo\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        const std::string label = c.line ? QString::fromUtf16(c.line).toStdString() : "none";
        EXPECT_EQ(run.dumped(u"cmbYesNo"_s).value("listIndex"_L1).toInt(), c.listIndex) << label;
        EXPECT_EQ(shown(run, u"cmbYesNo"_s), QString::fromUtf16(c.text)) << label;
    }
}

// Only whether ALERTS.INI exists decides the box; an empty file still checks it.
TEST(ParametersLoad, AlertsBoxIsCheckedExactlyWhenItsFileExistsWhateverItHolds) {
    for (const bool present : {true, false}) {
        AppWorkstation ws;
        ws.installOn('C');
        if (present)
            ws.builder().file(clientFolder + u"ALERTS.INI"_s, QByteArray());
        const AppRun run = ws.run(u"dump CHK_HATRAOT\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(run.dumped(u"CHK_HATRAOT"_s).value("value"_L1).toInt(), present ? 1 : 0);
    }
}

TEST(ParametersLoad, CompanionFilesBelowTheirThresholdAreIgnoredAndAllButRetroDeleted) {
    struct Case {
        const char16_t* file;
        const char16_t* field;
        QByteArray bytes; // empty: no file
        const char16_t* shownText;
        bool remains;
    };
    const Case cases[] = {
        {u"RETRO.INI", u"TXT_RETRO", "  D:\\RET\\ \r\n", u"D:\\RET\\ ",
         true},                                                            // 12 bytes: leading blanks only
        {u"RETRO.INI", u"TXT_RETRO", "D:\\RETRO\r\n", u"D:\\RETRO", true}, // exactly 10
        {u"RETRO.INI", u"TXT_RETRO", "D:\\RETR\r\n", u"C:\\GUI\\RETRO\\", true}, // 9: kept unread
        {u"RETRO.INI", u"TXT_RETRO", {}, u"C:\\GUI\\RETRO\\", true},             // created empty
        {u"ARDOPATH.INI", u"TXT_ARDO_PATH", " D:\\A \r\n", u"D:\\A", true},
        {u"ARDOPATH.INI", u"TXT_ARDO_PATH", "D:\\A", u"", false},
        {u"VATEL.INI", u"TXT_7XX_PATH", "D:\\V7\r\nsecond\r\n", u"D:\\V7", true},
        {u"VATEL.INI", u"TXT_7XX_PATH", "V\r\n", u"", false},
        {u"TREEPATH.INI", u"Txt_TreePath", "D:\\TREE", u"D:\\TREE", true},
        {u"TREEPATH.INI", u"Txt_TreePath", {}, u"", false},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        const QString path = clientFolder + QString::fromUtf16(c.file);
        // Empty bytes stand for "no file seeded", so a case cannot seed a zero-byte file.
        if (!c.bytes.isEmpty())
            ws.builder().file(path, c.bytes);
        const QString field = QString::fromUtf16(c.field);
        const AppRun run = ws.run(u"dump "_s + field + u'\n');
        ASSERT_EQ(run.status, 0) << run.transcript();
        const std::string label = path.toStdString() + " " + c.bytes.toStdString();
        EXPECT_EQ(shown(run, field), QString::fromUtf16(c.shownText)) << label;
        EXPECT_EQ(ws.exists(path), c.remains) << label;
        if (c.remains) {
            // A file that remains must be exactly as seeded; for an absent RETRO.INI that means
            // created with no bytes.
            EXPECT_EQ(ws.bytes(path), c.bytes) << label;
        }
    }
}

// A FIFO or a device in the place of a file the window reads is no file:
// start-up goes on as for a file it cannot read, and leaves the thing alone.
TEST(ParametersLoad, AFifoInAFilesPlaceDoesNotHoldUpTheStart) {
    for (const QString& name : {u"HAFAZA.INI"_s, u"ARDOPATH.INI"_s}) {
        AppWorkstation ws;
        ws.installOn('C');
        // hostPath gives the host file behind the Windows path, so the FIFO can be made with POSIX
        // calls.
        const QString fifo = ws.hostPath(clientFolder + name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const AppRun run = ws.run(u"dump TXT_MIFAL\ndump TXT_ARDO_PATH\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        // Both fields show what they show when their file cannot be read, whichever of the two
        // names is the FIFO.
        EXPECT_EQ(shown(run, u"TXT_MIFAL"_s), u"0000"_s);
        EXPECT_EQ(shown(run, u"TXT_ARDO_PATH"_s), QString());
        // stat after the run shows the FIFO was neither removed nor replaced by a regular file.
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << name.toStdString();
    }
}

// The peak memory of the whole process grows by no more than a few times the
// size of a large parameters file while the window reads it. Measured in a
// child process, whose peak is its own.
TEST(ParametersLoad, ALargeFileIsReadInAFewTimesItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory and its own shadow of it";
#else
    // 40 MiB of 100-byte lines, with the MIFAL line placed last so it is found only after reading
    // the whole file.
    constexpr qint64 fileSize = 40 * 1024 * 1024;
    const QByteArray line = QByteArray(98, 'x') + "\r\n";
    QByteArray bytes;
    bytes.reserve(fileSize + 16);
    while (bytes.size() < fileSize)
        bytes += line;
    bytes += "MIFAL=4321\r\n";
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder().file(parametersPath, bytes);
    // platform() is called before the fork, so whatever it sets up is not counted in the child's
    // growth.
    ws.platform();
    // The test's own copy is released before forking, so the child does not start with it
    // resident.
    bytes = QByteArray();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        const AppRun run = ws.run(u"dump TXT_MIFAL\n"_s);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        // ru_maxrss is a peak in kilobytes on Linux. The difference of the two peaks is growth
        // past the level at the start of the run; e.g. 120 MiB of growth is exactly the limit of 3
        // × 40 MiB.
        const qint64 grownBytes = qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
        const bool read = run.status == 0 && shown(run, u"TXT_MIFAL"_s) == u"4321"_s;
        ::_exit(!read ? 2 : grownBytes > 3 * fileSize ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal fails here, before its exit code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "the file was not read";
    EXPECT_NE(WEXITSTATUS(status), 1) << "reading took more than three times the file's size";
#endif
}

} // namespace
