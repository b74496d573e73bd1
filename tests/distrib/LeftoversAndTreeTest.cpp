/*
 * Drives the maintenance program headlessly through scripted clicks and answers and checks two
 * troubleshooting-panel actions: starting the leftover-process cleaner and deleting the
 * organisation-tree files. Each test builds a fresh AppWorkstation, calls prepare, adds files or
 * read-only flags, runs a script, and then inspects the recorded start events, the message boxes
 * shown and which files still exist.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Expected path of the cleaner: the first test creates a file here and the second leaves it
// absent, so the two tests cover both outcomes of the existence check.
const QString cleaner = u"C:\\ZRBGROUP\\GUIZORBI\\ProcKill.exe"_s;

TEST(LeftoverCleaner, StartsTheCleanerFromTheProgramFolderWithoutFocus) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().file(cleaner, "MZ");
    // The script opens the panel, presses the cleaner button and acknowledges the single box shown
    // afterwards.
    const AppRun run = ws.run(u"click CmdProblems\nclick cmdProcKill\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    // The cleaner gets the single argument Yes_PCSWS after one space.
    EXPECT_EQ(textOf(starts[0], "command"), cleaner + u" Yes_PCSWS"_s);
    EXPECT_EQ(textOf(starts[0], "window"), u"normal-nofocus"_s);
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{QString(), u"הורץ"_s, u"none"_s, u"ok"_s, false, false}}));
}

TEST(LeftoverCleaner, MissingCleanerIsNamed) {
    AppWorkstation ws;
    prepare(ws);
    const AppRun run = ws.run(u"click CmdProblems\nclick cmdProcKill\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
    // The critical box puts the full path after a CR LF, so the missing file's exact location is
    // named.
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{QString(), u"לא נמצא הקובץ\r\n"_s + cleaner, u"critical"_s,
                                              u"ok"_s, true, false}}));
}

TEST(OrganisationTree, DeletesTheTreesFilesAndSaysWhetherTheXtreeFilesWent) {
    // Each case gives the files made in the client folder, one file optionally made read-only,
    // script lines run before the panel opens, the expected text (empty meaning any system reason
    // after the fixed prefix) and the files that must remain.
    const struct {
        const char* what;
        QStringList files;
        QString readOnly;
        QString steps;
        QString said;
        QStringList left;
    } cases[] = {
        {"both kinds",
         {u"XTREE.DAT"_s, u"xtree1.idx"_s, u"TREE2.DAT"_s, u"TREE.DAT"_s},
         {},
         {},
         u"נמחק"_s,
         {u"TREE.DAT"_s}},
        {"no TREE2 files", {u"XTREE.DAT"_s}, {}, {}, u"נמחק"_s, {}},
        {"no XTREE file", {u"TREE2.DAT"_s}, {}, {}, u"המחיקה נכשלה\n\nFile not found"_s, {}},
        // The other files still go; the one that stayed is the failure.
        {"a read-only XTREE file",
         {u"XTREE.DAT"_s, u"XTREE.IDX"_s},
         u"XTREE.DAT"_s,
         {},
         {},
         {u"XTREE.DAT"_s}},
        {"installation drive without the client folder",
         {u"XTREE.DAT"_s},
         {},
         u"set TXT_ZRBGROUP E:\\\n"_s,
         u"המחיקה נכשלה\n\nPath not found"_s,
         {u"XTREE.DAT"_s}},
    };
    // A new workstation per case keeps files and read-only flags of one case out of the next.
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        for (const QString& name : c.files)
            ws.builder().file(clientFolder + name, "tree");
        if (!c.readOnly.isEmpty())
            ws.platform().setReadOnly(clientFolder + c.readOnly, true);
        // c.steps runs first, so the last case points TXT_ZRBGROUP at a drive without the client
        // folder before the delete is pressed.
        const AppRun run = ws.run(c.steps + u"click CmdProblems\nclick CmdDelTree\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_EQ(run.messages().size(), 1) << c.what;
        const Shown shown = Shown::of(run.messages()[0]);
        EXPECT_EQ(shown.title, u"מחיקת עץ ארגוני"_s);
        EXPECT_EQ(shown.icon, u"information"_s);
        // The prefix is 12 letters plus two newlines, 14 characters, so a size above 14 proves
        // some reason text follows it.
        if (c.said.isEmpty()) { // the system's own reason follows
            EXPECT_TRUE(shown.text.startsWith(u"המחיקה נכשלה\n\n"_s) && shown.text.size() > 14)
                << c.what << shown.text.toStdString();
        } else {
            EXPECT_EQ(shown.text, c.said) << c.what;
        }
        // A file must exist exactly when it is listed in left: in the first case TREE.DAT stays
        // while the XTREE and TREE2 files are gone.
        for (const QString& name : c.files)
            EXPECT_EQ(ws.exists(clientFolder + name), c.left.contains(name)) << c.what << name.toStdString();
    }
}

} // namespace
