/*
 * Runs the whole program through scripts to check how the Pardo 2000 panel starts its
 * administration program from the drive in the stored database path. Each test lays files in with
 * installed() and runs its steps through administer(), which opens the panel before them and
 * closes it after. It then checks the messages, the files, the setting and the start commands that
 * starts() gathers. SetUp must run first, since it installs the module and attaches the program
 * parts.
 */
#include "program/WholeProgram.h"
#include "settings/EmuBinding.h"
#include "support/AppWorkstation.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString client = u"C:\\ZRBGROUP\\"_s;
// This is the folder installed() fills. Lookups ignore case, so the first test starts the program
// from here under the spelling C:\ZRBGROUP\PARDO2000.
const QString source = u"C:\\ZrbGroup\\pardo2000\\"_s;
const QString application = u"Optibit\\Document Manager"_s;

// The Pardo 2000 panel, the module installed on drive C and a second drive E.
class Pardo : public ::testing::Test {
protected:
    void SetUp() override {
        ws.installOn('C');
        ws.builder()
            .drive('E', platform::DriveType::Fixed)
            .setting(application, u"Database"_s, u"SharedConnect"_s,
                     client + u"Pardo2000\\DB\\Departaments.mdb"_s)
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"startup\\Emu.ini"_s,
                  ansiLines({u"[Application]"_s, settings::emuLine(u"Pardo2000"_s, u"1"_s), QString()}))
            .file(client + u"tlus\\tlus.ini"_s, ansiLines({u"TRACE=0"_s}));
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    // Puts a placeholder file under source for each name, with .mdb names going into its DB
    // subfolder; for example, "Departaments.mdb" lands at
    // C:\ZrbGroup\pardo2000\DB\Departaments.mdb.
    void installed(const QStringList& names) {
        for (const QString& name : names)
            ws.builder().file(source + (name.endsWith(u".mdb") ? u"DB\\"_s : QString()) + name, "x");
    }
    // Opens the panel as cmdOpen(3), runs the steps, then closes with cmdClose(2) and cmdBitul. A
    // nonzero exit status fails the test, but the run is still returned so the later checks report
    // too.
    AppRun administer(const QString& steps) {
        const AppRun run = ws.run(u"click CMD_EMU_INI\nclick cmdOpen(3)\n"_s + steps +
                                  u"click cmdClose(2)\nclick cmdBitul\n"_s);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }
    QStringList starts(const AppRun& run) {
        QStringList commands;
        for (const QJsonObject& start : run.events(u"start"_s))
            commands << start.value(u"command"_s).toString();
        return commands;
    }
    AppWorkstation ws;
};

TEST_F(Pardo, TheStoredDriveStartsTheProgramInPlace) {
    installed({u"ZorbiAdmin.exe"_s, u"Departaments.mdb"_s, u"Pardo_Zorbi.mdb"_s});
    const AppRun run = administer(u"dump Txt_PardoDB\nclick cmdZorbiAdmin\n"_s);
    EXPECT_EQ(run.dumped(u"Txt_PardoDB"_s).value(u"text"_s).toString(), u"C"_s);
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    EXPECT_EQ(starts(run), QStringList{u"C:\\ZRBGROUP\\PARDO2000\\ZorbiAdmin.exe"_s});
}

// With E chosen, the files that exist are copied, the stored path moves to the E copy and the
// program starts there. Only the uninstalled Pardo_Zorbi.mdb is named in a message.
TEST_F(Pardo, AnotherDriveGetsTheFilesAndTheDatabasePath) {
    installed({u"ZorbiAdmin.exe"_s, u"Departaments.mdb"_s});
    const AppRun run = administer(u"set Txt_PardoDB E\nclick cmdZorbiAdmin\nanswer ok\n"_s);
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    EXPECT_EQ(run.messages()[0].value(u"text"_s).toString(),
              u" יש להעתיק את הקובץ הבא: Pardo_Zorbi.mdb :לנתיב הבא E:\\Pardo2000\\DB\\"_s);
    EXPECT_TRUE(ws.exists(u"E:\\Pardo2000\\ZorbiAdmin.exe"_s));
    EXPECT_TRUE(ws.exists(u"E:\\Pardo2000\\DB\\Departaments.mdb"_s));
    EXPECT_EQ(ws.platform().setting(application, u"Database"_s, u"SharedConnect"_s),
              u"E:\\Pardo2000\\DB\\Departaments.mdb"_s);
    EXPECT_EQ(starts(run), QStringList{u"E:\\Pardo2000\\ZorbiAdmin.exe"_s});
}

// The first message lists the missing files per target folder, with the two parts joined by CRLF
// and several files joined by ", ". The second message, an exclamation, says the program is
// absent, so nothing starts.
TEST_F(Pardo, NothingToCopyFromSaysEveryMissingFileAndStartsNothing) {
    const AppRun run = administer(u"set Txt_PardoDB E\nclick cmdZorbiAdmin\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_EQ(
        run.messages()[0].value(u"text"_s).toString(),
        u":לנתיב הבא ZorbiAdmin.exe יש להעתיק את הקובץ E:\\Pardo2000\\\r\n"
        u" יש להעתיק את הקבצים הבאים: Departaments.mdb, Pardo_Zorbi.mdb :לנתיב הבא E:\\Pardo2000\\DB\\"_s);
    EXPECT_EQ(run.messages()[1].value(u"text"_s).toString(),
              u":אינו קיים בנתיב הבא ZorbiAdmin.exe הקובץ E:\\Pardo2000\\"_s);
    EXPECT_EQ(run.messages()[1].value(u"icon"_s).toString(), u"exclamation"_s);
    EXPECT_TRUE(starts(run).isEmpty());
}

// The stored path under C:\Other lacks the program. The yes/no message names that folder in upper
// case, and answering yes starts the program from C:\ZrbGroup\Pardo2000.
TEST_F(Pardo, AMissingProgramOnTheStoredDriveIsOfferedForCopying) {
    installed({u"ZorbiAdmin.exe"_s, u"Departaments.mdb"_s, u"Pardo_Zorbi.mdb"_s});
    ws.builder().setting(application, u"Database"_s, u"SharedConnect"_s,
                         u"C:\\Other\\DB\\Departaments.mdb"_s);
    const AppRun copied = administer(u"click cmdZorbiAdmin\nanswer yes\n"_s);
    ASSERT_EQ(copied.messages().size(), 1) << copied.transcript();
    EXPECT_EQ(
        copied.messages()[0].value(u"text"_s).toString(),
        u"הקובץ ZorbiAdmin.exe אינו קיים בנתיב הבא: C:\\OTHER\\\r\nהאם ברצונך להעתיק את הקבצים לנתיב זה"_s);
    EXPECT_EQ(copied.messages()[0].value(u"buttons"_s).toString(), u"yesno"_s);
    EXPECT_EQ(starts(copied), QStringList{u"C:\\ZrbGroup\\Pardo2000\\ZorbiAdmin.exe"_s});
}

// Answering no starts nothing and leaves the DB folder under client uncreated.
TEST_F(Pardo, RefusingTheCopyStartsNothing) {
    const AppRun refused = administer(u"click cmdZorbiAdmin\nanswer no\n"_s);
    ASSERT_EQ(refused.messages().size(), 1) << refused.transcript();
    EXPECT_TRUE(starts(refused).isEmpty());
    EXPECT_FALSE(ws.exists(client + u"Pardo2000\\DB"_s));
}

} // namespace
