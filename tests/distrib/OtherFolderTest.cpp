/*
 * Checks the switch to maintaining another folder: after TXT_CURRENT_DIR is set and
 * Cmd_Change_Directory is clicked, a yes/no question is shown, and on yes the program found for
 * that folder is started with the folder as its argument. Each test installs that program on a
 * fixed drive D, runs a script, and reads the start, quit and dump records. A yes that finds no
 * program reports the failure and keeps this program running with the field untouched, and a no
 * starts nothing.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString title = u"מעבר לתחזוקת תיקייה אחרת"_s;
const QString question = u"האם להפעיל את התחזוקה עבור תיקייה הרשומה כעת בסעיף 9/ד"_s;

// A second fixed drive D with the maintenance program installed where the
// switch looks for it.
void installOtherProgram(AppWorkstation& ws, const QString& program) {
    // Drive D is declared fixed before the file is added, so a program path on D has a drive to be
    // placed on.
    ws.builder().drive('D', platform::DriveType::Fixed).file(program, "MZ");
}

TEST(OtherFolder, StartsThisProgramForTheChosenFolderAndEnds) {
    // Cases vary this program's command line, the folder typed and where the other program sits;
    // started is the exact command expected.
    const struct {
        const char* what;
        QString commandLine; // this program's own
        QString chosen;      // typed into TXT_CURRENT_DIR
        QString program;     // where the other one is installed
        QString started;
    } cases[] = {
        {"terminal-server user folder",
         {},
         u"D:\\ZRBTSR\\USER1\\"_s,
         u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE"_s,
         u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE D:\\ZRBTSR\\USER1"_s},
        {"user folder typed in lower case and without its backslash",
         {},
         u"d:\\zrbtsr\\user2"_s,
         u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE"_s,
         u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE d:\\zrbtsr\\user2"_s},
        {"another installation: the program beside this one's root",
         {},
         u"D:\\ZRBGROUP\\"_s,
         u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE"_s,
         u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE D:\\ZRBGROUP"_s},
        {"started for a folder below the drive", u"D:\\SITE\\ZRBGROUP"_s, u"D:\\SITE\\OTHER\\"_s,
         u"D:\\SITE\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE"_s,
         u"D:\\SITE\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE D:\\SITE\\OTHER"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        installOtherProgram(ws, c.program);
        // Made in every case so that the last case's command line D:\SITE\ZRBGROUP names an
        // existing folder.
        ws.builder().folder(u"D:\\SITE\\ZRBGROUP\\GUIZORBI"_s);
        const AppRun run =
            ws.run(u"set TXT_CURRENT_DIR "_s + c.chosen + u"\nclick Cmd_Change_Directory\nanswer yes\n"_s,
                   c.commandLine);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run), (QList<Shown>{{title, question, u"question"_s, u"yesno"_s, true, false}}))
            << c.what;
        const auto starts = run.events(u"start"_s);
        ASSERT_EQ(starts.size(), 1) << c.what << run.transcript();
        EXPECT_EQ(textOf(starts[0], "command"), c.started) << c.what;
        EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s) << c.what;
        // A start record without an error key marks a successful start, unlike the missing-program
        // test where error is 53.
        EXPECT_FALSE(starts[0].contains(u"error"_s)) << c.what;
        // The running program ends at once: the script's end is all that follows.
        ASSERT_GE(run.lines.size(), 2);
        EXPECT_EQ(textOf(run.lines[run.lines.size() - 2], "event"), u"quit"_s) << c.what << run.transcript();
    }
}

TEST(OtherFolder, AnythingButYesChangesNothing) {
    AppWorkstation ws;
    prepare(ws);
    installOtherProgram(ws, u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE"_s);
    const AppRun run = ws.run(
        u"set TXT_CURRENT_DIR D:\\ZRBTSR\\USER1\\\nclick Cmd_Change_Directory\nanswer no\ndump TXT_CURRENT_DIR\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
    EXPECT_TRUE(run.events(u"quit"_s).isEmpty());
}

// Ending this program when the other one could not start would leave the
// technician with no maintenance program at all.
TEST(OtherFolder, ProgramMissingThereIsToldAndThisOneGoesOn) {
    AppWorkstation ws;
    prepare(ws);
    // Only the user folder is made on D, so D:\ZRBTSR\ZRBGROUP\GUIZORBI\ZORBIUT.EXE is absent and
    // the start fails.
    ws.builder().drive('D', platform::DriveType::Fixed).folder(u"D:\\ZRBTSR\\USER1"_s);
    const AppRun run =
        ws.run(u"set TXT_CURRENT_DIR D:\\ZRBTSR\\USER1\\\nclick Cmd_Change_Directory\nanswer yes\n"
               u"answer ok\ndump TXT_CURRENT_DIR\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    // The start is still attempted and recorded, carrying error 53, which the second box pairs
    // with File not found.
    EXPECT_EQ(starts[0].value(u"error"_s).toInt(), 53);
    // The first box is the yes/no question and the second the failure report closed by answer ok.
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_EQ(Shown::of(run.messages()[1]),
              (Shown{title,
                     u"לא ניתן להפעיל את\nD:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE D:\\ZRBTSR\\USER1\n\n"
                     u"File not found (53)"_s,
                     u"exclamation"_s, u"ok"_s, true, true}));
    EXPECT_TRUE(run.events(u"quit"_s).isEmpty());
    // The field still ends in its backslash, so it was not rewritten after the failed start.
    EXPECT_EQ(textOf(run.dumped(u"TXT_CURRENT_DIR"_s), "text"), u"D:\\ZRBTSR\\USER1\\"_s);
}

} // namespace
