/*
 * Checks the tables command, reached by clicking CmdProblems and then Cmd_Tbl. It copies the
 * tables program and its data file from NEWDLPIR under the distribution into the workstation's TBL
 * folder when they are missing, then starts the program maximized. A failed copy or start shows an
 * exclamation box with the system's error number and text. Nothing starts after a failed copy.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString title = u"תחזוקת מערכת"_s;
const QString source = u"P:\\GUI\\NEWDLPIR\\"_s;
const QString target = u"C:\\ZRBGROUP\\GUIZORBI\\TBL\\"_s;
// Opens the maintenance panel, runs the tables command and answers its one box.
const QString press = u"click CmdProblems\nclick Cmd_Tbl\nanswer ok\n"_s;

const QByteArray program = "MZ tables program";
const QByteArray tables = "001=TABLE\r\n";

// The tables program in the distribution, and the folder it goes to.
void distribute(AppWorkstation& ws) {
    ws.builder().file(source + u"TBL.EXE"_s, program).file(source + u"TBL.DAT"_s, tables).folder(target);
}

// Failure text: the source path and name, the target path and name, then the error number and text
// on separate lines.
QString copyFailure(const QString& name, const QString& from, const QString& error) {
    return u"תקלה בהעתקת\n"_s + from + name + u"\nאל\n"_s + target + name + u"\n\nשגיאה\n"_s + error;
}

TEST(TablesProgram, MissingFilesAreCopiedFromTheDistributionAndTheProgramStarts) {
    const struct {
        const char* what;
        QStringList present; // already on the workstation
    } cases[] = {
        {"neither", {}},
        {"the data file only", {u"TBL.DAT"_s}},
        {"both", {u"TBL.EXE"_s, u"TBL.DAT"_s}},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        distribute(ws);
        for (const QString& name : c.present)
            ws.builder().file(target + name, "the workstation's own");
        const AppRun run = ws.run(press);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{{title, u"בוצע"_s, u"information"_s, u"ok"_s, false, false}}))
            << c.what;
        // A file already on the workstation is left as it is; only a missing one is copied.
        EXPECT_EQ(ws.bytes(target + u"TBL.EXE"_s),
                  c.present.contains(u"TBL.EXE"_s) ? "the workstation's own" : program)
            << c.what;
        EXPECT_EQ(ws.bytes(target + u"TBL.DAT"_s),
                  c.present.contains(u"TBL.DAT"_s) ? "the workstation's own" : tables)
            << c.what;
        const auto starts = run.events(u"start"_s);
        ASSERT_EQ(starts.size(), 1) << c.what;
        EXPECT_EQ(textOf(starts[0], "command"), target + u"TBL.EXE"_s);
        EXPECT_EQ(textOf(starts[0], "window"), u"maximized"_s);
    }
}

TEST(TablesProgram, FailedCopyIsToldWithTheSystemsErrorAndNothingStarts) {
    const struct {
        const char* what;
        QStringList inDistribution;
        bool targetFolder;
        QString steps;
        QString from;
        QString message;
    } cases[] = {
        {"program missing in the distribution",
         {u"TBL.DAT"_s},
         true,
         {},
         source,
         copyFailure(u"TBL.EXE"_s, source, u"53\nFile not found"_s)},
        {"data file missing in the distribution",
         {u"TBL.EXE"_s},
         true,
         {},
         source,
         copyFailure(u"TBL.DAT"_s, source, u"53\nFile not found"_s)},
        {"no TBL folder on the workstation",
         {u"TBL.EXE"_s, u"TBL.DAT"_s},
         false,
         {},
         source,
         copyFailure(u"TBL.EXE"_s, source, u"76\nPath not found"_s)},
        // The distribution root under the # convention is the mapped network path.
        {"network distribution",
         {},
         true,
         u"set TXT_DISTRIB #\nset Txt_Map \\\\SERVER\\SHARE\\GUI\n"_s,
         u"\\\\SERVER\\SHARE\\GUI\\NEWDLPIR\\"_s,
         copyFailure(u"TBL.EXE"_s, u"\\\\SERVER\\SHARE\\GUI\\NEWDLPIR\\"_s, u"53\nFile not found"_s)},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws);
        for (const QString& name : c.inDistribution)
            ws.builder().file(source + name, program);
        if (c.targetFolder)
            ws.builder().folder(target);
        // The network case first sets the # convention and the mapped path; the source then
        // becomes that path plus NEWDLPIR.
        const AppRun run = ws.run(c.steps + press);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{{title, c.message, u"exclamation"_s, u"ok"_s, false, false}}))
            << c.what;
        // No start follows any failed copy.
        EXPECT_TRUE(run.events(u"start"_s).isEmpty()) << c.what;
    }
}

// The system takes the program up to the first blank of the command line; an
// installation folder with a blank in its name leaves that a path to nothing.
TEST(TablesProgram, FailedStartIsToldWithTheSystemsError) {
    AppWorkstation ws;
    ws.installOn('D');
    // Both files are already in TBL, so no copy is needed and only the start can fail.
    ws.builder()
        .share(share)
        .networkDrive('P', share)
        .file(u"D:\\ZRB GROUP\\GUIZORBI\\HAFAZA.INI"_s, parametersFile({}))
        .file(u"D:\\ZRB GROUP\\GUIZORBI\\TBL\\TBL.EXE"_s, program)
        .file(u"D:\\ZRB GROUP\\GUIZORBI\\TBL\\TBL.DAT"_s, tables);
    // Attaches the maintenance commands by hand, since this workstation is built without prepare.
    ws.beforeStart([](forms::Session& session) { distrib::attachMaintenanceCommands(session); });
    const AppRun run = ws.run(press, u"D:\\ZRB GROUP"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    EXPECT_EQ(textOf(starts[0], "command"), u"D:\\ZRB GROUP\\GUIZORBI\\TBL\\TBL.EXE"_s);
    // The start is recorded with error 53, and the box repeats it with the system's text.
    EXPECT_EQ(starts[0].value(u"error"_s).toInt(), 53);
    EXPECT_EQ(messagesOf(run),
              (QList<Shown>{{title, u"תקלה בפתיחת טבלאות\n\nTBL.EXE\nלא הופעל\n\nשגיאה\n53\nFile not found"_s,
                             u"exclamation"_s, u"ok"_s, false, false}}));
}

} // namespace
