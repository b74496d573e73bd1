/*
 * Checks the programs and windows that the version program buttons start, and the read-only log
 * viewer. startsOf turns each recorded start event into "command | window", so StartLines compares
 * launches as plain strings; a case with no files present expects no start at all. The log tests
 * put known bytes in the log file, drive the viewer by script, and read the outcome back from the
 * open, control, close and dump events in the transcript.
 */
#include "DistribFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString log = clientFolder + u"ZORBIVER.LOG"_s;

// Keeps transcript order, so comparing with a case's starts checks the order as well as the
// content.
QStringList startsOf(const AppRun& run) {
    QStringList lines;
    for (const auto& start : run.events(u"start"_s))
        lines.append(textOf(start, "command") + u" | "_s + textOf(start, "window"));
    return lines;
}

TEST(VersionProgramStarts, StartLines) {
    const struct {
        const char* what;
        QStringList files;
        QString script;
        QStringList starts;
        QStringList messages;
    } cases[] = {
        {"notepad on the log", {}, u"click CMD_NOTE_PAD\n"_s, {u"NOTEPAD.EXE "_s + log + u" | normal"_s}, {}},
        {"version program installed",
         {clientFolder + u"ZORBIVER.EXE"_s},
         u"click Command3\n"_s,
         {u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe | normal"_s},
         {}},
        {"version program missing: nothing happens", {}, u"click Command3\n"_s, {}, {}},
        {"version program of a drive typed without backslash",
         {u"D:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE"_s},
         u"set TXT_ZRBGROUP  D: \nclick Command3\n"_s,
         {u"D:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe | normal"_s},
         {}},
        {"PrintNow installed",
         {clientFolder + u"PRINTNOW.EXE"_s},
         u"click CMD_PRINT_NOW\n"_s,
         {u"C:\\ZrbGroup\\GuiZorbi\\PrintNow.exe | minimized"_s},
         {}},
        {"PrintNow missing",
         {},
         u"click CMD_PRINT_NOW\nanswer ok\n"_s,
         {},
         {u"C:\\ZrbGroup\\GuiZorbi\\PrintNow.exe לא קיים בנתיב Printnow.exe הקובץ "_s}},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        // Drive D exists in every case so that the case typing "D:" can find a program there; the
        // other cases never touch it.
        ws.builder().drive('D', platform::DriveType::Fixed);
        // Only the files' presence is tested here; their content is never checked.
        for (const QString& file : c.files)
            ws.builder().file(file, "MZ");
        const AppRun run = ws.run(c.script);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(startsOf(run), c.starts) << c.what;
        EXPECT_EQ(run.messageTexts(), c.messages) << c.what;
        // A start event that carries an error field fails the case even when the command line
        // matches.
        for (const auto& start : run.events(u"start"_s))
            EXPECT_FALSE(start.contains(u"error"_s)) << c.what;
    }
}

TEST(VersionProgramStarts, LogIsShownReadOnlyFromItsEnd) {
    AppWorkstation ws;
    prepare(ws);
    // The log mixes ANSI-encoded text with a raw 0xFF byte and CRLF ends. The dumped text must
    // equal decodeAnsi of exactly these bytes, and the file must still hold them unchanged after
    // the viewer closes.
    const QByteArray bytes =
        text::encodeAnsi(u"12/12/2026 09:00 העתקה ZRBGRID.OCX\r\n"_s) + char(0xFF) + "\r\nEND\r\n";
    ws.builder().file(log, bytes);
    const AppRun run =
        ws.run(u"click CMD_VIEW_ZORBIVERLOG\ndump\ntype txtLog changed\ndump txtLog\nclick cmdClose\n"
               u"dump TXT_USERNAME\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto opened = run.events(u"open"_s);
    // With the log present two forms open, while a missing log opens only one, so the second open
    // belongs to the log window.
    ASSERT_EQ(opened.size(), 2) << run.transcript();
    EXPECT_EQ(textOf(opened[1], "form"), u"frmZorbiverLog"_s);
    const auto controls = run.events(u"control"_s);
    ASSERT_FALSE(controls.isEmpty());
    EXPECT_EQ(textOf(controls[0], "caption"), u"ZORBIVER.LOG - "_s + log);
    // Typing changes nothing: the text stays the log's, every byte of it.
    EXPECT_EQ(textOf(run.dumped(u"txtLog"_s), "text"), text::decodeAnsi(bytes));
    EXPECT_EQ(run.events(u"close"_s).size(), 1);
    // The dump after cmdClose reports the form that holds TXT_USERNAME, showing the script is back
    // on that form once the viewer has closed.
    EXPECT_EQ(textOf(run.dumped(u"TXT_USERNAME"_s), "form"), u"Phafprm"_s);
    EXPECT_EQ(ws.bytes(log), bytes);
}

TEST(VersionProgramStarts, MissingLogIsSaid) {
    AppWorkstation ws;
    prepare(ws);
    const AppRun run = ws.run(u"click CMD_VIEW_ZORBIVERLOG\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{u"ZORBIVER.LOG"_s, u"הקובץ "_s + log + u" לא קיים"_s,
                                              u"exclamation"_s, u"ok"_s, true, false}}));
    // Only one form is open, so a missing log shows its message without opening the viewer.
    EXPECT_TRUE(run.events(u"open"_s).size() == 1);
}

} // namespace
