/*
 * Checks the two edition buttons: one backs up the current package folder, the other restores an
 * earlier edition. Each success writes a DOS batch script into the client folder and starts it.
 * Each test builds a fresh workstation with prepare and runs a script of clicks and dialog
 * answers. It then compares the written script byte for byte with backupScript or restoreScript
 * and inspects the start events and the message boxes. A restore first asks whether to delete the
 * current files, then whether to use the edition from before the last distribution, and otherwise
 * asks for a folder, offering a retry while the answer is empty. Every refused, abandoned or
 * failing path must leave no script behind and start nothing.
 */
#include "DistribFixture.h"
#include "text/CodePage.h"

#include <algorithm>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Both buttons write their script to this path, and it is the command each successful run is
// expected to start. The network installation test shows that the folder follows the client folder
// rather than always being on C.
const QString batch = u"C:\\ZRBGROUP\\GUIZORBI\\FileTran.Bat"_s;
const QString restoreTitle = u"שחזור מהדורת תוכנה קודמת"_s;
const QString deleteQuestion = u"האם למחוק את קבצי מהדורה נוכחית"_s;
const QString lastDistributionQuestion = u"האם לשחזר את המהדורה מלפני הפצת התוכנה האחרונה"_s;
const QString folderPrompt = u"רשום את שם התיקיה שממנה יש להעתיק את קבצי התוכנה"_s;
// The text ends with a blank, and messages are compared exactly, so the blank is part of the
// expected wording.
const QString tryAgain = u"לא רשמת את התיקיה שממנה יש להעתיק את קבצי התוכנה\n\nהאם ברצונך לנסות שוב "_s;

// A Hebrew phrase as a left-to-right DOS console needs it: characters
// reversed, in code page 862.
QByteArray console(const QString& phrase) {
    QString reversed = phrase;
    // The characters are reversed before encoding, so each character moves as a whole and the
    // encoder sees the phrase already in display order.
    std::reverse(reversed.begin(), reversed.end());
    return text::encodeOem(reversed);
}

// Expected backup script: copy every file of root+package into root+"bkup", print a rule of 75
// dashes, print a line naming both folders, then pause. For example, root "P:\GUI\" and package
// "DISTRIB" give "COPY P:\GUI\DISTRIB\*.* P:\GUI\bkup". The root always arrives with its final
// backslash.
QByteArray backupScript(const QByteArray& root, const QByteArray& package) {
    return "@Echo off\r\n"
           "COPY " +
           root + package + "\\*.* " + root +
           "bkup\r\n"
           "Echo " +
           QByteArray(75, '-') +
           "\r\n"
           "ECHO -----" +
           root + "bkup :" + console(u"הועתקה אל התיקיה"_s) + " " + root + package + " :" +
           console(u"התיקיה"_s) +
           "\r\n"
           "ECHO .\r\n"
           "Pause\r\n";
}

// Expected restore script. The source comes without a final backslash and the root with one, so
// "P:\OLD" and "P:\GUI\" give "COPY P:\OLD\*.* P:\GUI\DISTRIB".
QByteArray restoreScript(const QByteArray& source, const QByteArray& root, const QByteArray& package) {
    return "@Echo off\r\n"
           "DEL " +
           source +
           "\\ZORBIUT.EXE\r\n"
           "COPY " +
           source + "\\*.* " + root + package +
           "\r\n"
           "Echo " +
           QByteArray(75, '-') +
           "\r\n"
           "ECHO -------- ." +
           console(u"שחזור מהדורת התוכנה הקודמת הסתיים"_s) +
           "\r\n"
           "ECHO .\r\n"
           "Pause\r\n";
}

// Requires exactly one start: the batch path, in a normal window, with no error recorded.
// ASSERT_EQ here only leaves this helper, so the calling test goes on.
void expectBatchStarted(const AppRun& run) {
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    EXPECT_EQ(textOf(starts[0], "command"), batch);
    EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s);
    EXPECT_FALSE(starts[0].contains(u"error"_s));
}

// The cases show how the root is normalised before it is used: a final backslash is added,
// surrounding blanks are trimmed, and "#" is replaced by the mapped share. newTree puts
// NEWTREE.DAT in the client folder, which switches the package folder from DISTRIB to NEWDLPIR.
TEST(EditionBackup, ScriptCopiesThePackageFolderIntoBkupWhateverTheRootLooksLike) {
    const struct {
        const char* what;
        Parameters parameters;
        bool newTree;
        QByteArray root;
        QString backupFolder;
    } cases[] = {
        {"root with final backslash", {}, false, "P:\\GUI\\", u"P:\\GUI\\BKUP"_s},
        {"root without final backslash", Parameters().withDistrib(u"P:\\GUI"_s), false, "P:\\GUI\\",
         u"P:\\GUI\\BKUP"_s},
        {"blanks around the root", Parameters().withDistrib(u"  P:\\GUI  "_s), false, "P:\\GUI\\",
         u"P:\\GUI\\BKUP"_s},
        {"hash takes the mapped share", Parameters().withDistrib(u"#"_s, share), false, "\\\\SERVER\\SHARE\\",
         share + u"\\BKUP"_s},
        {"new tree layout", {}, true, "P:\\GUI\\", u"P:\\GUI\\BKUP"_s},
    };
    for (const auto& c : cases) {
        // A new workstation for each case, so no script or BKUP folder carries over from an
        // earlier case.
        AppWorkstation ws;
        prepare(ws, c.parameters);
        if (c.newTree)
            ws.builder().file(clientFolder + u"NEWTREE.DAT"_s, "12345");
        // DISTRIB exists even in the share case; the backup must not depend on the package folder
        // being present on the share.
        ws.builder().folder(u"P:\\GUI\\DISTRIB"_s);
        const AppRun run = ws.run(u"click CMD_BKUP_CURRENT_VERSION\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_TRUE(run.messages().isEmpty()) << c.what << run.transcript();
        EXPECT_EQ(ws.bytes(batch), backupScript(c.root, c.newTree ? "NEWDLPIR" : "DISTRIB")) << c.what;
        // The backup folder exists right after the click, so the button itself creates it instead
        // of leaving that to the script's COPY.
        EXPECT_TRUE(ws.platform().folderExists(c.backupFolder)) << c.what;
        expectBatchStarted(run);
    }
}

TEST(EditionBackup, SecondBackupOverwritesTheScriptAndReusesTheFolderSilently) {
    AppWorkstation ws;
    prepare(ws);
    // The old script and a file already in BKUP check that an existing script is replaced and an
    // existing backup folder is accepted without a question.
    ws.builder().file(batch, "an older script that ran long ago\r\n").file(u"P:\\GUI\\BKUP\\OLD.EXE"_s, "MZ");
    const AppRun run = ws.run(u"click CMD_BKUP_CURRENT_VERSION\nclick CMD_BKUP_CURRENT_VERSION\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // Two clicks give two starts and still no message, so the second backup neither asks nor
    // warns.
    EXPECT_EQ(run.events(u"start"_s).size(), 2);
    EXPECT_EQ(ws.bytes(batch), backupScript("P:\\GUI\\", "DISTRIB"));
    // The earlier file is still there: the folder is reused, not emptied.
    EXPECT_TRUE(ws.exists(u"P:\\GUI\\BKUP\\OLD.EXE"_s));
}

TEST(EditionBackup, RestoreScriptForEachWayOfNamingTheSource) {
    const struct {
        const char* what;
        Parameters parameters;
        QString script;
        QByteArray source;
        QByteArray root;
        // Counts message boxes and input boxes together. For "empty, then again" that is 4
        // questions (delete, last distribution, try again twice) plus 3 inputs (blank, cancel,
        // P:\OLD), which makes 7. A cancelled input is handled like a blank one.
        int prompts; // message and input boxes shown
    } cases[] = {
        {"the edition before the last distribution",
         {},
         u"answer yes\nanswer yes\n"_s,
         "P:\\GUI\\DISTRIB1",
         "P:\\GUI\\",
         2},
        {"DISTRIB1 below the mapped share", Parameters().withDistrib(u"#P"_s, share + u"\\"_s),
         u"answer yes\nanswer yes\n"_s, "\\\\SERVER\\SHARE\\DISTRIB1", "\\\\SERVER\\SHARE\\", 2},
        {"typed with final backslash",
         {},
         u"answer yes\nanswer no\nanswer text   P:\\OLD\\  \n"_s,
         "P:\\OLD",
         "P:\\GUI\\",
         3},
        {"typed without final backslash",
         {},
         u"answer yes\nanswer no\nanswer text P:\\OLD\n"_s,
         "P:\\OLD",
         "P:\\GUI\\",
         3},
        {"empty, then again",
         {},
         u"answer yes\nanswer no\nanswer text \nanswer yes\nanswer cancel\nanswer yes\nanswer text P:\\OLD\n"_s,
         "P:\\OLD",
         "P:\\GUI\\",
         7},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws, c.parameters);
        // All three candidate source folders exist, so every route passes the existence check and
        // reaches the script.
        ws.builder().folder(u"P:\\GUI\\DISTRIB1"_s).folder(u"P:\\OLD"_s).folder(share + u"\\DISTRIB1"_s);
        const AppRun run = ws.run(u"click CMD_OLD_VERSION\n"_s + c.script);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        // Adds the two kinds of prompt because the answers script mixes yes/no questions and text
        // inputs.
        EXPECT_EQ(run.messages().size() + run.events(u"input"_s).size(), c.prompts)
            << c.what << run.transcript();
        EXPECT_EQ(ws.bytes(batch), restoreScript(c.source, c.root, "DISTRIB")) << c.what;
        expectBatchStarted(run);
    }
}

TEST(EditionBackup, RestoreAsksThreeQuestionsWithTheirOwnWords) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().folder(u"P:\\OLD"_s);
    // The answers: yes to delete, no to the last distribution, a blank folder, yes to try again,
    // then a real folder. Each question therefore appears once, and the folder input appears
    // twice.
    const AppRun run = ws.run(u"click CMD_OLD_VERSION\nanswer yes\nanswer no\nanswer text \nanswer yes\n"
                              u"answer text P:\\OLD\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // A template for the shared parts of the three questions: the title, the question icon and the
    // yes/no buttons. asking fills in only the text.
    const Shown question{restoreTitle, {}, u"question"_s, u"yesno"_s, true, false};
    auto asking = [&](const QString& text) {
        Shown shown = question;
        shown.text = text;
        return shown;
    };
    EXPECT_EQ(messagesOf(run),
              (QList<Shown>{asking(deleteQuestion), asking(lastDistributionQuestion), asking(tryAgain)}));
    const auto inputs = run.events(u"input"_s);
    ASSERT_EQ(inputs.size(), 2);
    for (const auto& input : inputs) {
        // Neither input box has a title or a default value, including the second one shown after
        // the retry.
        EXPECT_EQ(textOf(input, "title"), QString());
        EXPECT_EQ(textOf(input, "prompt"), folderPrompt);
        EXPECT_EQ(textOf(input, "default"), QString());
    }
}

// Each case ends the restore before any script exists. The cases are: a no to deleting (followed
// by an information box), a no to the retry, and a source folder that does not exist.
TEST(EditionBackup, RestoreThatIsRefusedOrAbandonedWritesNothing) {
    const struct {
        const char* what;
        QString script;
        QList<Shown> messages;
    } cases[] = {
        {"no to deleting the current edition",
         u"answer no\nanswer ok\n"_s,
         {{restoreTitle, deleteQuestion, u"question"_s, u"yesno"_s, true, false},
          {u"שחזור מהדורת התוכנה הקודמת"_s,
           u"שחזור מהדורת התוכנה הקודמת לא בוצע לפי בקשתך.\n\nלפני ביצוע פעולה זו שוב כדאי לבצע גבוי המהדורה הנוכחית"_s,
           u"information"_s, u"ok"_s, true, false}}},
        {"empty folder, then no",
         u"answer yes\nanswer no\nanswer text  \nanswer no\n"_s,
         {{restoreTitle, deleteQuestion, u"question"_s, u"yesno"_s, true, false},
          {restoreTitle, lastDistributionQuestion, u"question"_s, u"yesno"_s, true, false},
          {restoreTitle, tryAgain, u"question"_s, u"yesno"_s, true, false}}},
        {"a folder that is not there",
         u"answer yes\nanswer no\nanswer text P:\\NOWHERE\\\nanswer ok\n"_s,
         {{restoreTitle, deleteQuestion, u"question"_s, u"yesno"_s, true, false},
          {restoreTitle, lastDistributionQuestion, u"question"_s, u"yesno"_s, true, false},
          {u"שחזור מהדורה קודמת"_s, u" התיקיה \n\nP:\\NOWHERE\n\nלא קיימת על הדיסק"_s, u"exclamation"_s,
           u"ok"_s, true, false}}},
        {"DISTRIB1 that was never filled",
         u"answer yes\nanswer yes\nanswer ok\n"_s,
         {{restoreTitle, deleteQuestion, u"question"_s, u"yesno"_s, true, false},
          {restoreTitle, lastDistributionQuestion, u"question"_s, u"yesno"_s, true, false},
          {u"שחזור מהדורה קודמת"_s, u" התיקיה \n\nP:\\GUI\\DISTRIB1\n\nלא קיימת על הדיסק"_s, u"exclamation"_s,
           u"ok"_s, true, false}}},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        // Only DISTRIB is built here, so DISTRIB1 and P:\NOWHERE both fail the existence check.
        // The message shows the typed "P:\NOWHERE\" without its final backslash.
        ws.builder().folder(u"P:\\GUI\\DISTRIB"_s);
        const AppRun run = ws.run(u"click CMD_OLD_VERSION\n"_s + c.script);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run), c.messages) << c.what << run.transcript();
        // No script file exists afterwards: the refusal comes before anything is written.
        EXPECT_FALSE(ws.exists(batch)) << c.what;
        EXPECT_TRUE(run.events(u"start"_s).isEmpty()) << c.what;
    }
}

TEST(EditionBackup, ScriptThatCannotBeWrittenIsReportedAndNeverStarted) {
    AppWorkstation ws;
    prepare(ws);
    // A folder where the script belongs: no file can take its place.
    ws.builder().folder(batch);
    const AppRun run = ws.run(u"click CMD_BKUP_CURRENT_VERSION\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // Exactly one message, the write error. No second message appears for the start, because
    // nothing is started.
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    EXPECT_EQ(textOf(run.messages()[0], "icon"), u"exclamation"_s);
    EXPECT_TRUE(textOf(run.messages()[0], "text").contains(batch)) << run.transcript();
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
}

TEST(EditionBackup, EmptyDistributionFolderIsAskedForBeforeAnythingIsWritten) {
    for (const QString& command : {u"CMD_BKUP_CURRENT_VERSION"_s, u"CMD_OLD_VERSION"_s}) {
        AppWorkstation ws;
        prepare(ws);
        // TXT_DISTRIB is set to blanks only, and blanks count as empty. Both buttons check it
        // before anything is written.
        const AppRun run = ws.run(u"set TXT_DISTRIB   \nclick "_s + command + u"\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        // Only this one message appears; neither button goes on to its own questions.
        EXPECT_EQ(run.messageTexts(), QStringList{u"יש למלא את שם תיקיית ההפצה"_s});
        EXPECT_FALSE(ws.exists(batch));
        EXPECT_TRUE(run.events(u"start"_s).isEmpty());
    }
}

TEST(EditionBackup, InstallationOnANetworkPathKeepsTheScriptInItsClientFolder) {
    AppWorkstation ws;
    prepare(ws);
    // Passing share+"\ZRBGROUP\" as the command line makes the client folder
    // share\ZRBGROUP\GUIZORBI, which is where HAFAZA.INI is read.
    const QString networkClient = share + u"\\ZRBGROUP\\GUIZORBI\\"_s;
    ws.builder().file(networkClient + u"HAFAZA.INI"_s, parametersFile({}));
    const AppRun run = ws.run(u"click CMD_BKUP_CURRENT_VERSION\n"_s, share + u"\\ZRBGROUP\\"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // The script is written and started in the network client folder instead of on C. The package
    // root still comes from the parameters file, so it stays P:\GUI\.
    EXPECT_EQ(ws.bytes(networkClient + u"FileTran.Bat"_s), backupScript("P:\\GUI\\", "DISTRIB"));
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    EXPECT_EQ(textOf(starts[0], "command"), networkClient + u"FileTran.Bat"_s);
}

} // namespace
