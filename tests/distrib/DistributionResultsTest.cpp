/*
 * Checks the CMD_TEST_HAFAZA button, which looks for CALC1.EXE in the package folder. The program
 * counts as arrived only when it is larger than 10000 bytes; then an information message is shown
 * and the program is started in a normal window. Otherwise an exclamation message says it has not
 * arrived and nothing starts. Other tests cover an existing package folder without the program, a
 * missing package folder, and how the package folder follows NEWTREE.DAT and a DISTRIB field
 * beginning with "#".
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString title = u"בדיקת תוצאות ניסוי הפצה"_s;
// The flags of both messages say right alignment without right-to-left reading, unlike the
// download completion messages.
const Shown notArrived{title, u"תוכנת הניסוי טרם הגיע אל תיקיית ההפצה"_s, u"exclamation"_s, u"ok"_s, false,
                       true};
const Shown arrived{title,
                    u"תוכנת הניסוי הגיעה בשלום אל תיקיית ההפצה. \nלאחר לחיצה על לחצן האישור יוצג מחשבון"_s,
                    u"information"_s,
                    u"ok"_s,
                    false,
                    true};

TEST(DistributionResults, TestProgramCountsAsArrivedOnlyAbove10000Bytes) {
    // The 10000 and 10001 pair pins the boundary: exactly 10000 bytes has not arrived and 10001
    // has. Zero covers an empty file.
    for (const int size : {0, 9999, 10000, 10001, 250000}) {
        AppWorkstation ws;
        prepare(ws);
        const QString program = u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s;
        ws.builder().file(program, QByteArray(size, 'x'));
        const AppRun run = ws.run(u"click CMD_TEST_HAFAZA\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << size << run.transcript();
        const bool came = size > 10000;
        // The list has exactly one message in both cases, chosen by size.
        EXPECT_EQ(messagesOf(run), QList<Shown>{came ? arrived : notArrived}) << size;
        const auto starts = run.events(u"start"_s);
        ASSERT_EQ(starts.size(), came ? 1 : 0) << size << run.transcript();
        if (came) {
            EXPECT_EQ(textOf(starts[0], "command"), program);
            EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s);
            EXPECT_FALSE(starts[0].contains(u"error"_s)) << "the program is there";
        }
        // The check never changes the program's size, whether it starts the program or not.
        EXPECT_EQ(ws.bytes(program).size(), size);
    }
}

TEST(DistributionResults, CheckingBeforeAnyDistributionLeavesAnEmptyTestProgram) {
    AppWorkstation ws;
    prepare(ws);
    // With the package folder present but no program, the check leaves an empty CALC1.EXE behind,
    // which the last two lines require.
    ws.builder().folder(u"P:\\GUI\\DISTRIB"_s);
    const AppRun run = ws.run(u"click CMD_TEST_HAFAZA\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), QList<Shown>{notArrived});
    EXPECT_TRUE(ws.exists(u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s));
    EXPECT_EQ(ws.bytes(u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s), QByteArray());
}

TEST(DistributionResults, MissingPackageFolderMeansTheProgramHasNotArrived) {
    AppWorkstation ws;
    prepare(ws);
    // Without the package folder, nothing is created there.
    const AppRun run = ws.run(u"click CMD_TEST_HAFAZA\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), QList<Shown>{notArrived});
    EXPECT_FALSE(ws.exists(u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s));
}

TEST(DistributionResults, PackageFolderFollowsTheLayoutAndTheHashConvention) {
    // A DISTRIB of "#" or "#P" takes the folder from NETUSE and adds DISTRIB, whether or not the
    // share ends in a backslash. NEWTREE.DAT replaces DISTRIB with NEWDLPIR.
    const struct {
        const char* what;
        Parameters parameters;
        bool newTree;
        QString program;
    } cases[] = {
        {"new tree", {}, true, u"P:\\GUI\\NEWDLPIR\\CALC1.EXE"_s},
        {"hash, share without final backslash", Parameters().withDistrib(u"#"_s, u"\\\\SERVER\\SHARE"_s),
         false, u"\\\\SERVER\\SHARE\\DISTRIB\\CALC1.EXE"_s},
        {"hash, share with final backslash", Parameters().withDistrib(u"#P"_s, u"\\\\SERVER\\SHARE\\GUI\\"_s),
         false, u"\\\\SERVER\\SHARE\\GUI\\DISTRIB\\CALC1.EXE"_s},
        {"folder without final backslash", Parameters().withDistrib(u"P:\\GUI"_s), false,
         u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws, c.parameters);
        if (c.newTree)
            ws.builder().file(clientFolder + u"NEWTREE.DAT"_s, "12345");
        // 10001 bytes is the smallest size that counts as arrived.
        ws.builder().file(c.program, QByteArray(10001, 'x'));
        const AppRun run = ws.run(u"click CMD_TEST_HAFAZA\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run), QList<Shown>{arrived}) << c.what << run.transcript();
        const auto starts = run.events(u"start"_s);
        ASSERT_EQ(starts.size(), 1) << c.what;
        EXPECT_EQ(textOf(starts[0], "command"), c.program) << c.what;
    }
}

} // namespace
