/*
 * Checks the installation-completion button, which copies two files from the distribution package
 * folder into the client folder: LETTER.RTE as LETTER.RTF and ZCREATE.BAK as ZCREATE.INI. Each
 * copy shows its own success or failure message. A final message then says whether both copies
 * succeeded, so every run answers three messages. The Shown helpers build each expected message as
 * title, text, icon, buttons and two flags. Which package folder is used depends on NEWTREE.DAT
 * and the distribution fields.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString title = u"השלמת התקנת ארדו 2000"_s;
// The package folder used when no NEWTREE.DAT exists and the distribution fields are left as
// prepared; the last test replaces it case by case.
const QString package = u"P:\\GUI\\DISTRIB\\"_s;
const QString completed = u"הקבצים הדרושים להשלמת התקנת ארדו 2000 הועתקו בהצלחה"_s;
const QString notCompleted = u"התקנת ארדו 2000 לא הושלמה"_s;

// A successful copy names the source and the target, separated by blank lines, with the
// information icon and an OK button only.
Shown copied(const QString& from, const QString& to) {
    return {title, from + u"\n\nהועתק בהצלחה אל\n\n"_s + to, u"information"_s, u"ok"_s, false, false};
}

// A failed copy names only the source and carries the exclamation icon.
Shown notCopied(const QString& from) {
    return {title, u"העתקת\n\n"_s + from + u"\n\nנכשלה"_s, u"exclamation"_s, u"ok"_s, false, false};
}

// The last message depends only on whether both copies succeeded; one failure is enough to pick
// the not-completed text and the exclamation icon.
Shown finalMessage(bool allCopied) {
    return {title,
            allCopied ? completed : notCompleted,
            allCopied ? u"information"_s : u"exclamation"_s,
            u"ok"_s,
            false,
            false};
}

const QString letterFrom = package + u"LETTER.RTE"_s;
const QString letterTo = clientFolder + u"LETTER.RTF"_s;
const QString settingsFrom = package + u"ZCREATE.BAK"_s;
const QString settingsTo = clientFolder + u"ZCREATE.INI"_s;
// Three OK answers: one per copy message and one for the final message, which all appear even when
// copies fail.
const QString press = u"click CMD_HASHLAMAT_HATKANT_ARDO\nanswer ok\nanswer ok\nanswer ok\n"_s;

// An existing ZCREATE.INI is overwritten, and the messages come in the order letter, settings,
// final.
TEST(ArdoCompletion, BothFilesAreCopiedAndEachCopyIsTold) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().file(letterFrom, "{\\rtf1 letter}").file(settingsFrom, "[ZCREATE]\r\n");
    // An older settings file is replaced.
    ws.builder().file(settingsTo, "[OLD]\r\n");
    const AppRun run = ws.run(press);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{copied(letterFrom, letterTo), copied(settingsFrom, settingsTo),
                                             finalMessage(true)}));
    EXPECT_EQ(ws.bytes(letterTo), "{\\rtf1 letter}");
    EXPECT_EQ(ws.bytes(settingsTo), "[ZCREATE]\r\n");
}

// A missing source or a read-only target fails only its own copy. The other copy still runs, and
// any failure turns the final message into the not-completed one.
TEST(ArdoCompletion, AFailedCopyDoesNotStopTheOtherAndTheInstallationIsNotCompleted) {
    const struct {
        const char* what;
        bool letter;
        bool settings;
        bool settingsTargetReadOnly;
    } cases[] = {
        {"letter template missing", false, true, false},
        {"settings file missing", true, false, false},
        {"settings file on the workstation read-only", true, true, true},
        {"both missing", false, false, false},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        if (c.letter)
            ws.builder().file(letterFrom, "{\\rtf1 letter}");
        if (c.settings)
            ws.builder().file(settingsFrom, "[ZCREATE]\r\n");
        if (c.settingsTargetReadOnly) {
            ws.builder().file(settingsTo, "[OLD]\r\n");
            // The settings source exists here, yet the read-only target makes that copy fail;
            // settingsCopied below folds this into the expectation.
            ws.platform().setReadOnly(settingsTo, true);
        }
        const AppRun run = ws.run(press);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        const bool settingsCopied = c.settings && !c.settingsTargetReadOnly;
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{c.letter ? copied(letterFrom, letterTo) : notCopied(letterFrom),
                                settingsCopied ? copied(settingsFrom, settingsTo) : notCopied(settingsFrom),
                                finalMessage(false)}))
            << c.what;
        // A missing letter source leaves no LETTER.RTF behind.
        EXPECT_EQ(ws.exists(letterTo), c.letter) << c.what;
        if (settingsCopied) {
            EXPECT_EQ(ws.bytes(settingsTo), "[ZCREATE]\r\n") << c.what;
        }
        // The read-only target keeps its old content.
        if (c.settingsTargetReadOnly) {
            EXPECT_EQ(ws.bytes(settingsTo), "[OLD]\r\n") << c.what;
        }
    }
}

// A NEWTREE.DAT in the client folder switches the package to NEWDLPIR under the root. Setting
// TXT_DISTRIB to # and Txt_Map to a UNC path makes that path the root, with DISTRIB below it.
TEST(ArdoCompletion, PackageFolderFollowsTheDistributionRootAndLayout) {
    const struct {
        const char* what;
        QString steps;
        QString marker; // NEWTREE.DAT content, when present
        QString package;
    } cases[] = {
        {"new tree layout", {}, u"12345"_s, u"P:\\GUI\\NEWDLPIR\\"_s},
        {"network path",
         u"set TXT_DISTRIB #\nset Txt_Map \\\\SERVER\\SHARE\\GUI\n"_s,
         {},
         u"\\\\SERVER\\SHARE\\GUI\\DISTRIB\\"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        if (!c.marker.isEmpty())
            ws.builder().file(clientFolder + u"NEWTREE.DAT"_s, c.marker.toLatin1());
        ws.builder()
            .file(c.package + u"LETTER.RTE"_s, "letter")
            .file(c.package + u"ZCREATE.BAK"_s, "settings");
        // The case's field settings run before the button is pressed; the first case has none.
        const AppRun run = ws.run(c.steps + press);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_EQ(run.messages().size(), 3) << c.what;
        // The letter's source path shows which package folder was used; besides it, only the final
        // message is checked.
        EXPECT_EQ(Shown::of(run.messages()[0]), copied(c.package + u"LETTER.RTE"_s, letterTo)) << c.what;
        EXPECT_EQ(Shown::of(run.messages()[2]), finalMessage(true)) << c.what;
    }
}

} // namespace
