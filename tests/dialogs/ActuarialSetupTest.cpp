/*
 * Drives the actuarial setup dialog through scripted steps and checks what it shows and writes.
 * Each test installs a fresh workstation and runs inSettings with a script that opens the dialog
 * through Cmd_Actu. It then inspects the messages shown, the dumped controls, the events, and the
 * files and folders left in the client folder.
 */
#include "DialogsFixture.h"
#include "text/TextFile.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Script step that opens the actuarial dialog from the settings window.
const QString openActuarial = u"click Cmd_Actu\n"_s;
// Text of the message expected after a successful save.
const QString saved = u"ההגדרות נשמרו"_s;

// Decodes a file's ANSI bytes and splits them into lines.
QStringList linesOf(AppWorkstation& ws, const QString& path) {
    return text::splitLines(text::decodeAnsi(bytesOf(ws, path)));
}

// The first line of a preference file is padded with spaces to 80 characters.
QString preferences(const QString& start) {
    return start.leftJustified(80, u' ');
}

TEST(ActuarialSetup, ConfirmingWritesEveryFileForTheCompaniesTyped) {
    AppWorkstation ws;
    install(ws);
    // Row 1 is "12"; row 2 is "12345" with column 2 ticked; row 3 has no usable number and is left
    // out; row 4 is "7" with no name.
    const AppRun run = inSettings(ws, openActuarial + u"cell Vs 1 0 12\ncell Vs 1 1 זורבי תעשיות\n"
                                                      u"cell Vs 2 0 12345\ncell Vs 2 1 צפון\ntick Vs 2 2 1\n"
                                                      u"cell Vs 3 0 abc\ncell Vs 3 1 בלי מספר\n"
                                                      u"cell Vs 4 0 7\n"
                                                      u"click Cmd_Ishur\nanswer ok\nclick cmdBitul\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{saved}) << run.transcript();
    EXPECT_EQ(run.messages()[0].value(u"title"_s).toString(), u"הגדרת מודול אקטואריה"_s);
    EXPECT_EQ(linesOf(ws, clientFolder + u"MIFALIM.DAT"_s),
              (QStringList{u"0012 זורבי תעשיות"_s, u"12345 צפון"_s, u"0007 ."_s}));
    // The preference line begins "  0" or "  1" according to the tick in column 2; 12345 uses the
    // four-digit 1234.
    EXPECT_EQ(linesOf(ws, clientFolder + u"ACTUPREF.0012"_s), QStringList{preferences(u"  0"_s)});
    EXPECT_EQ(linesOf(ws, clientFolder + u"ACTUPREF.1234"_s), QStringList{preferences(u"  1"_s)});
    EXPECT_EQ(linesOf(ws, clientFolder + u"ACTUPREF.0007"_s), QStringList{preferences(u"  0"_s)});
    // USER holds the default user and MIFAL the first company written.
    EXPECT_EQ(linesOf(ws, clientFolder + u"ACTU.INI"_s), (QStringList{u"USER=IDP12345"_s, u"MIFAL=0012"_s}));
    EXPECT_EQ(linesOf(ws, clientFolder + u"BKUPACTU.INI"_s),
              QStringList{u"bkupdir=P:\\GUI\\BKUP\\ACTUARIA\\"_s});
    EXPECT_EQ(linesOf(ws, clientFolder + u"UPLOAD.INI"_s),
              (QStringList{u"HTTP=http"_s, u"INTERNET=internet"_s, u"SERVERCO=testim/upfiles2.asp"_s}));
    EXPECT_EQ(
        bytesOf(ws, clientFolder + u"ACTUARIA.BAT"_s),
        ansiLines({u"@Echo off"_s, u"cd C:\\ZRBGROUP\\GUIZORBI"_s,
                   u"C:\\ZRBGROUP\\GUIZORBI\\ACTUTBL.EXE 810256349017C:\\ZRBGROUP\\GUIZORBI\\,LOCAL=YES"_s,
                   u"Exit"_s}));
    // Each company gets folders under ACTU and ACTUSIMU named by its four-digit number.
    for (const QString& folder : {u"ACTU\\0012\\REP"_s, u"ACTU\\1234\\TBL"_s, u"ACTU\\0007\\LETTERS"_s,
                                  u"ACTUSIMU\\0012"_s, u"ACTUSIMU\\1234"_s})
        EXPECT_TRUE(ws.platform().folderExists(clientFolder + folder)) << folder.toStdString();
    // No folder is made for a zero number.
    EXPECT_FALSE(ws.exists(clientFolder + u"ACTU\\0000"_s));
}

TEST(ActuarialSetup, LoadingShowsTheCompaniesAndCarriesTheirPreferencesThrough) {
    AppWorkstation ws;
    install(ws);
    // The third character of this line is read as the tick in column 2; unticking row 1 rewrites
    // it as "P10" and keeps the rest.
    const QString moduleLine = u"P11 RATES=2026 SIM"_s;
    ws.builder()
        .file(clientFolder + u"MIFALIM.DAT"_s,
              ansiLines({u"0012 זורבי תעשיות בע\"מ"_s, u"  "_s, u"0047 צפון"_s}))
        .file(clientFolder + u"ACTUPREF.0012"_s, ansiLines({moduleLine, u"second line of the module"_s}))
        .file(clientFolder + u"ACTU.INI"_s, ansiLines({u"user=tech01"_s, u"MIFAL=0012"_s, u"TRACE=1"_s}));
    const AppRun run = inSettings(ws, openActuarial + u"dump\ntick Vs 1 2 0\nclick Cmd_Ishur\nanswer ok\n"
                                                      u"click cmdBitul\n"_s);
    const QJsonArray cells = cellsOf(run, u"Vs"_s);
    // A header row and 49 rows; the blank "  " line of the list is skipped, so 0047 is the second
    // company.
    ASSERT_EQ(cells.size(), 50) << run.transcript();
    EXPECT_EQ(cells[0], (QJsonArray{u"מספר\nמפעל"_s, u"שם מפעל"_s, u"בלי SQL\nקלט מ-Excel בלבד"_s}));
    EXPECT_EQ(cells[1], (QJsonArray{u"0012"_s, u"זורבי תעשיות בע\"מ"_s, u"1"_s}));
    EXPECT_EQ(cells[2], (QJsonArray{u"0047"_s, u"צפון"_s, u"0"_s}));
    // The user read from ACTU.INI is shown and saved in upper case, and the other keys, TRACE
    // among them, are kept.
    EXPECT_EQ(dumpedText(run, u"Txt_User"_s), u"TECH01"_s);
    EXPECT_EQ(run.dumped(u"CHK_Local"_s).value(u"value"_s).toInt(), 1);
    EXPECT_EQ(linesOf(ws, clientFolder + u"ACTUPREF.0012"_s),
              (QStringList{preferences(u"P10 RATES=2026 SIM"_s), u"second line of the module"_s}));
    EXPECT_EQ(linesOf(ws, clientFolder + u"ACTU.INI"_s),
              (QStringList{u"USER=TECH01"_s, u"MIFAL=0012"_s, u"TRACE=1"_s}));
}

TEST(ActuarialSetup, OpeningCreatesTheTwoEmptyFilesEvenWhenCancelled) {
    AppWorkstation ws;
    install(ws);
    const AppRun run = inSettings(ws, openActuarial + u"dump\nclick Cmd_Bitul\nclick cmdBitul\n"_s);
    // Cancelling still leaves both files, and both are empty.
    EXPECT_EQ(bytesOf(ws, clientFolder + u"BKUPACTU.INI"_s), QByteArray());
    EXPECT_EQ(bytesOf(ws, clientFolder + u"UPLOAD.INI"_s), QByteArray());
    EXPECT_FALSE(ws.exists(clientFolder + u"ACTU.INI"_s));
    EXPECT_FALSE(ws.exists(clientFolder + u"MIFALIM.DAT"_s));
    // An empty setup shows the default backup folder and user.
    EXPECT_EQ(dumpedText(run, u"TXT_BKUP"_s), u"P:\\GUI\\BKUP\\ACTUARIA\\"_s);
    EXPECT_EQ(dumpedText(run, u"Txt_User"_s), u"IDP12345"_s);
}

TEST(ActuarialSetup, OnATerminalServerTheTableProgramIsTheServersOwn) {
    AppWorkstation ws;
    install(ws);
    ws.builder().drive('D', platform::DriveType::Fixed);
    // Installs a terminal user whose folder is on the fixed D drive.
    installTerminalUser(ws, u"D:\\ZRBTSR\\TECH01\\"_s);
    const AppRun run = inSettings(ws,
                                  openActuarial + u"cell Vs 1 0 12\ncell Vs 1 1 זורבי\nclick Cmd_Ishur\n"
                                                  u"answer ok\nclick cmdBitul\n"_s,
                                  u"d:\\zrbtsr\\tech01"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{saved}) << run.transcript();
    // The batch file changes to the user's own folder but runs the table program from the server's
    // ZRBGROUP folder.
    EXPECT_EQ(
        linesOf(ws, u"D:\\ZRBTSR\\TECH01\\GUIZORBI\\ACTUARIA.BAT"_s),
        (QStringList{u"@Echo off"_s, u"cd D:\\ZRBTSR\\TECH01\\GUIZORBI"_s,
                     u"D:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\ACTUTBL.EXE 810256349017D:\\ZRBTSR\\TECH01\\GUIZORBI\\"
                     u",LOCAL=YES"_s,
                     u"Exit"_s}));
}

TEST(ActuarialSetup, MissingDetailsAreAskedForAndNothingIsWritten) {
    struct Case {
        QString steps;
        QString message;
    };
    // Each case leaves one detail out: a blank user, a blank backup path, or a number in row 1 and
    // a name only in row 2.
    const Case cases[] = {
        {u"type Txt_User  \ncell Vs 1 0 12\ncell Vs 1 1 א\n"_s, u"נא למלא זיהוי משתמש"_s},
        {u"type TXT_BKUP  \ncell Vs 1 0 12\ncell Vs 1 1 א\n"_s, u"נא למלא את הנתיב המלא של תיקיית הגיבוי"_s},
        {u"cell Vs 1 0 12\ncell Vs 2 1 א\n"_s, u"נא למלא מספר ושם מפעל"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        AppWorkstation ws;
        install(ws);
        const AppRun run = inSettings(
            ws, openActuarial + c.steps + u"click Cmd_Ishur\nanswer ok\nclick Cmd_Bitul\nclick cmdBitul\n"_s);
        // Exactly one message is shown, and cancelling then leaves without writing.
        ASSERT_EQ(run.messages().size(), 1) << run.transcript();
        EXPECT_EQ(run.messageTexts()[0], c.message);
        EXPECT_EQ(run.messages()[0].value(u"title"_s).toString(), u"פרטים חסרים"_s);
        EXPECT_FALSE(ws.exists(clientFolder + u"MIFALIM.DAT"_s));
        EXPECT_FALSE(ws.exists(clientFolder + u"ACTU.INI"_s));
    }
}

TEST(ActuarialSetup, AReadOnlyCompanyListIsNamedAndNothingIsSaid) {
    AppWorkstation ws;
    install(ws);
    const QByteArray companies = ansiLines({u"0012 זורבי"_s});
    ws.builder().file(clientFolder + u"MIFALIM.DAT"_s, companies);
    ASSERT_TRUE(ws.platform().setReadOnly(clientFolder + u"MIFALIM.DAT"_s, true));
    const AppRun run = inSettings(ws, openActuarial + u"cell Vs 2 0 47\ncell Vs 2 1 צפון\nclick Cmd_Ishur\n"
                                                      u"answer ok\nclick Cmd_Bitul\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.messageTexts().size(), 1) << run.transcript();
    // The message names the file that could not be written; the list stays as it was, and neither
    // ACTU.INI nor the ACTU folder is made.
    EXPECT_TRUE(
        run.messageTexts()[0].startsWith(u"לא ניתן לכתוב את הקובץ\n"_s + clientFolder + u"MIFALIM.DAT"_s));
    EXPECT_EQ(bytesOf(ws, clientFolder + u"MIFALIM.DAT"_s), companies);
    EXPECT_FALSE(ws.exists(clientFolder + u"ACTU.INI"_s));
    EXPECT_FALSE(ws.exists(clientFolder + u"ACTU"_s));
}

TEST(ActuarialSetup, TheNameColumnSwitchesTheKeyboardToHebrew) {
    AppWorkstation ws;
    install(ws);
    const AppRun run = inSettings(ws, openActuarial + u"cell Vs 1 0 12\ncell Vs 1 1 א\nclick Cmd_Bitul\n"
                                                      u"click cmdBitul\n"_s);
    // Editing the name column switches the keyboard layout exactly once.
    const auto layouts = run.events(u"keyboard"_s);
    ASSERT_EQ(layouts.size(), 1) << run.transcript();
    EXPECT_EQ(layouts[0].value(u"layout"_s).toString(), u"0000040D"_s);
}

} // namespace

namespace {

// Sixty companies, more than the grid shows; confirming without edits must write all sixty back in
// order.
TEST(ActuarialSetup, AListLongerThanTheGridLoadsAndIsWrittenBackWhole) {
    AppWorkstation ws;
    install(ws);
    QStringList companies;
    for (int number = 1; number <= 60; ++number)
        companies << u"%1 מפעל %2"_s.arg(number, 4, 10, QChar(u'0')).arg(number);
    ws.builder().file(clientFolder + u"MIFALIM.DAT"_s, ansiLines(companies));
    const AppRun run = inSettings(ws, openActuarial + u"click Cmd_Ishur\nanswer ok\nclick cmdBitul\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{saved});
    EXPECT_EQ(linesOf(ws, clientFolder + u"MIFALIM.DAT"_s), companies);
}

} // namespace
