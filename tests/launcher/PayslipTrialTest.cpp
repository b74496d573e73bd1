/*
 * Checks where payslip files are rooted, and checks the payslip trial. Opening the panel as
 * cmdOpen(0) and clicking cmdTlush either writes a trial file and starts Tlus.exe or reports the
 * missing program. trial() places any answers between those clicks and the closing ones. The last
 * test confirms the window and checks the bytes of the rewritten tlus.ini.
 */
#include "launcher/PayslipTrial.h"

#include "program/WholeProgram.h"
#include "support/AppWorkstation.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// One payslipRoot input, made of a group path and a root drive, together with the root expected
// back.
struct RootCase {
    QString groupPath;
    QString rootDrive;
    QString root;
};

TEST(PayslipRoot, TerminalServersShareOneGroupFolder) {
    const RootCase cases[] = {
        {u"ZRBGROUP\\"_s, u"C:\\"_s, u"C:\\ZRBGROUP\\"_s},
        {u"NEWDLPIR\\"_s, u"C:\\"_s, u"C:\\NEWDLPIR\\"_s},
        {u"ZRBTSR\\USER1\\ZRBGROUP\\"_s, u"D:\\"_s, u"D:\\ZRBTSR\\ZrbGroup\\"_s},
        {u"Apps\\zrbtsr\\user1\\"_s, u"E:\\"_s, u"E:\\Apps\\zrbtsr\\ZrbGroup\\"_s},
        {u"\\\\SRV\\ZRBTSR\\USER1\\ZRBGROUP\\"_s, QString(), u"\\\\SRV\\ZRBTSR\\ZRBGROUP\\"_s},
        {u"\\\\SRV\\GROUPS\\ZRBGROUP\\"_s, QString(), u"\\\\SRV\\GROUPS\\ZRBGROUP\\"_s},
    };
    for (const RootCase& c : cases)
        EXPECT_EQ(launcher::payslipRoot(c.groupPath, c.rootDrive), c.root) << c.groupPath.toStdString();
}

class PayslipTrial : public ::testing::Test {
protected:
    void SetUp() override {
        ws.installOn('C');
        ws.builder()
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"startup\\Emu.ini"_s, ansiLines({u"[Emulation]"_s, QString()}))
            .file(client + u"tlus\\tlus.ini"_s, ansiLines({u"TRACE=1"_s}));
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    AppRun trial(const QString& answers = {}) {
        const AppRun run = ws.run(u"click CMD_EMU_INI\nclick cmdOpen(0)\nclick cmdTlush\n"_s + answers +
                                  u"click cmdClose(0)\nclick cmdBitul\n"_s);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }
    // Declared before trialFile, which is built from it. Members initialise in declaration order,
    // so swapping the two would build trialFile from a client not yet constructed.
    const QString client = u"C:\\ZRBGROUP\\"_s;
    const QString trialFile = client + u"Tlus\\TmpFileTlusGui"_s;
    AppWorkstation ws;
};

// With Tlus.exe present there is no message and exactly one start, in a normal window, and the
// trial file holds three CRLF-ended lines in ANSI.
TEST_F(PayslipTrial, WritesTheTrialFileAndStartsThePayslipProgram) {
    ws.builder().file(client + u"Tlus\\Tlus.exe"_s, "MZ");
    const AppRun run = trial();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    const QList<QJsonObject> starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    EXPECT_EQ(starts[0].value(u"command"_s).toString(), client + u"Tlus\\Tlus.exe"_s);
    EXPECT_EQ(starts[0].value(u"window"_s).toString(), u"normal"_s);
    EXPECT_EQ(ws.bytes(trialFile),
              text::encodeAnsi(u"הפצת תלושים ל: ניסיון הפעלת תלוש\r\nעובד סתמי\r\n"
                               u"קובץ זה נוצר לצורך הפעלה אוטמטית של תוכנית התלוש\r\n"_s));
}

// The program is checked before anything is written, so a missing Tlus.exe gives one critical
// message and produces neither a start nor a trial file.
TEST_F(PayslipTrial, AMissingProgramIsSaidAndNothingIsWrittenOrStarted) {
    const AppRun run = trial(u"answer ok\n"_s);
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    const QJsonObject message = run.messages()[0];
    EXPECT_EQ(message.value(u"title"_s).toString(), u"תלוש"_s);
    EXPECT_EQ(message.value(u"text"_s).toString(), u"שים לב, חסר קובץ \r\nC:\\ZRBGROUP\\Tlus\\Tlus.exe"_s);
    EXPECT_EQ(message.value(u"icon"_s).toString(), u"critical"_s);
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
    EXPECT_FALSE(ws.exists(trialFile));
}

// Choosing Orient 0 and confirming rewrites tlus.ini to exact bytes. TRACE keeps its spelling, the
// absent keys follow with defaults and an empty Device, lines end in CRLF, and the temporary file
// is gone.
TEST_F(PayslipTrial, ConfirmingTheWindowRewritesTheParametersByteForByte) {
    const AppRun run = ws.run(u"click CMD_EMU_INI\nclick cmdOpen(0)\nselect ComboOrient 0\nclick cmdIshur\n"
                              u"answer ok\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(ws.bytes(client + u"tlus\\tlus.ini"_s),
              QByteArray("TRACE     = 1\r\nDevice    = \r\nPicture   = 0\r\nQuality   = 4\r\n"
                         "Monochrome= B&W\r\nOrient    = 0\r\n"));
    EXPECT_FALSE(ws.exists(client + u"tlus\\iniTlusTEMP.ini"_s));
}

} // namespace
