/*
 * Checks the buttons that open a folder in Explorer or a transfer history file in Notepad. Each
 * resolves its path from a field, the command line or a configured text, and starts exactly one
 * program in a normal window. Empty fields and missing or too-short files give a message instead
 * and start nothing.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The one program a script's clicks started, with its window.
QString startedBy(AppWorkstation& ws, const QString& script, const QString& commandLine = {}) {
    const AppRun run = ws.run(script, commandLine);
    EXPECT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    const auto starts = run.events(u"start"_s);
    // Uses ADD_FAILURE and returns an empty string instead of ASSERT. The caller's comparison then
    // also fails, and it names the case.
    if (starts.size() != 1) {
        ADD_FAILURE() << "expected one start: " << run.transcript();
        return {};
    }
    EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s);
    return textOf(starts[0], "command");
}

TEST(FolderCommands, ExplorerOpensTheFolderEachButtonNames) {
    const struct {
        const char* what;
        QString steps;
        QString commandLine;
        QString started;
    } cases[] = {
        {"package folder", u"click CMD_EXPLORER_DISTRIB\n"_s, {}, u"EXPLORER P:\\GUI\\DISTRIB"_s},
        {"package folder below a network path",
         u"set TXT_DISTRIB #\nset Txt_Map \\\\SERVER\\SHARE\nclick CMD_EXPLORER_DISTRIB\n"_s,
         {},
         u"EXPLORER \\\\SERVER\\SHARE\\DISTRIB"_s},
        {"client folder", u"click CMD_EXPLORER_GUIZORBI\n"_s, {}, u"EXPLORER C:\\ZRBGROUP\\GUIZORBI"_s},
        {"client folder on the drive typed",
         u"set TXT_ZRBGROUP D:\nclick CMD_EXPLORER_GUIZORBI\n"_s,
         {},
         u"EXPLORER D:\\ZRBGROUP\\GUIZORBI"_s},
        {"client folder of a network installation", u"click CMD_EXPLORER_GUIZORBI\n"_s,
         u"\\\\SERVER\\SHARE\\ZRBGROUP"_s, u"EXPLORER \\\\SERVER\\SHARE\\ZRBGROUP\\GUIZORBI"_s},
        {"system folder", u"click CMD_EXPLORER_WINDOWS\n"_s, {}, u"EXPLORER C:\\WINDOWS\\SYSTEM32"_s},
        {"Ardo folder",
         u"set TXT_RETRO  D:\\ARDO\\RETRO\\ \nclick CMD_EXPLORER_ARDO\n"_s,
         {},
         u"EXPLORER D:\\ARDO\\RETRO"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        // The system folder gives the Windows button a value, and the network GUIZORBI folder
        // exists for the command-line case.
        ws.builder()
            .systemFolder(u"C:\\WINDOWS\\SYSTEM32"_s)
            .folder(u"\\\\SERVER\\SHARE\\ZRBGROUP\\GUIZORBI"_s);
        EXPECT_EQ(startedBy(ws, c.steps, c.commandLine), c.started) << c.what;
    }
}

TEST(FolderCommands, EmptyFolderFieldsAreToldAndNothingStarts) {
    const struct {
        QString steps;
        Shown shown;
        bool windowsFocused;
    } cases[] = {
        {u"click CMD_EXPLORER_WINDOWS\n"_s,
         {u"העתקת ורישום קבצי מערכת"_s, u"יש למלא את שם תיקיית חלונות"_s, u"information"_s, u"ok"_s, false,
          false},
         true},
        {u"set TXT_RETRO   \nclick CMD_EXPLORER_ARDO\n"_s,
         {QString(), u"There is no directory of Ardo 2000"_s, u"none"_s, u"ok"_s, false, false},
         false},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        // A workstation whose system folder cannot be read leaves the field empty.
        ws.builder().systemFolder({});
        // dump TXT_WINDOWS records whether the field has the focus after the message is answered.
        const AppRun run = ws.run(c.steps + u"answer ok\ndump TXT_WINDOWS\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(messagesOf(run), QList<Shown>{c.shown});
        EXPECT_TRUE(run.events(u"start"_s).isEmpty());
        EXPECT_EQ(run.dumped(u"TXT_WINDOWS"_s).value(u"focused"_s).toBool(), c.windowsFocused);
    }
}

// The folders are opened from the Problems window with cmdOpentxt(index). The text is lower-cased,
// and "%mifal%\" is removed in any case together with its backslash. "%UserName%" becomes the
// workstation user, who keeps his capitals in "IDP12345", so the lower-casing happens before the
// substitution. Unlike the Explorer buttons, a final backslash is kept.
TEST(FolderCommands, ConfiguredFolderIsOpenedLowerCasedWithItsPlaceholdersResolved) {
    const struct {
        int index;
        QString field;
        QString text;
        QString started; // empty: nothing starts
    } cases[] = {
        {0, u"TXT_RETRO"_s, u"C:\\Data\\%MIFAL%\\Rep"_s, u"EXPLORER c:\\data\\rep"_s},
        {1, u"TXT_ARDO_PATH"_s, u"D:\\Users\\%UserName%\\Ardo\\%mifal%\\%MIFAL%\\"_s,
         u"EXPLORER d:\\users\\IDP12345\\ardo\\"_s},
        // Without its "\" the company level stays: only "%mifal%\" goes.
        {2, u"TXT_7XX_PATH"_s, u"R:\\REPORTS\\%MIFAL%"_s, u"EXPLORER r:\\reports\\%mifal%"_s},
        {2, u"TXT_7XX_PATH"_s, {}, {}},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        const QString script = u"set "_s + c.field + u" "_s + c.text +
                               u"\nclick CmdProblems\nclick cmdOpentxt("_s + QString::number(c.index) +
                               u")\n"_s;
        // An empty configured text starts nothing and, unlike the Explorer buttons, shows no
        // message either.
        if (c.started.isEmpty()) {
            const AppRun run = ws.run(script);
            ASSERT_EQ(run.status, 0) << run.transcript();
            EXPECT_TRUE(run.events(u"start"_s).isEmpty()) << run.transcript();
            EXPECT_TRUE(run.messages().isEmpty());
            continue;
        }
        EXPECT_EQ(startedBy(ws, script), c.started) << c.index;
    }
}

// Only the size decides: five bytes or more opens the file, whatever the bytes are. Four bytes, an
// empty file and a missing file all give the same not-found message.
TEST(FolderCommands, TransferHistoryOpensInNotepadFromFiveBytesOn) {
    const struct {
        const char* what;
        QString button;
        QString name;
        std::optional<QByteArray> bytes; // none: no such file
        bool opened;
    } cases[] = {
        {"missing", u"CMD_FTP_TXT"_s, u"ZORBIFTP.HISTORY.TXT"_s, std::nullopt, false},
        {"empty", u"CMD_FTP_OLD"_s, u"ZORBIFTP.HISTORY.OLD"_s, QByteArray(), false},
        {"4 bytes", u"CMD_FTP_TXT"_s, u"ZORBIFTP.HISTORY.TXT"_s, QByteArray("OK\r\n"), false},
        {"5 bytes", u"CMD_FTP_TXT"_s, u"ZORBIFTP.HISTORY.TXT"_s, QByteArray("OK.\r\n"), true},
        {"bytes outside the code page", u"CMD_FTP_OLD"_s, u"ZORBIFTP.HISTORY.OLD"_s,
         QByteArray("\xff\xfe\x00\x81\xfc\r\n", 8), true},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        const QString path = clientFolder + c.name;
        if (c.bytes)
            ws.builder().file(path, *c.bytes);
        // "answer ok" is added only when a message is expected, because an opened file shows none.
        const AppRun run = ws.run(u"click "_s + c.button + (c.opened ? u"\n"_s : u"\nanswer ok\n"_s));
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        const auto starts = run.events(u"start"_s);
        if (c.opened) {
            EXPECT_TRUE(run.messages().isEmpty()) << c.what;
            ASSERT_EQ(starts.size(), 1) << c.what;
            EXPECT_EQ(textOf(starts[0], "command"), u"NOTEPAD.EXE "_s + path) << c.what;
            EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s) << c.what;
        } else {
            EXPECT_TRUE(starts.isEmpty()) << c.what;
            EXPECT_EQ(messagesOf(run), (QList<Shown>{{u"תחזוקת מערכת זורבי פרו"_s, path + u" not found"_s,
                                                      u"exclamation"_s, u"ok"_s, false, false}}))
                << c.what;
        }
        // Looking does not create the file.
        EXPECT_EQ(ws.exists(path), c.bytes.has_value()) << c.what;
    }
}

} // namespace
