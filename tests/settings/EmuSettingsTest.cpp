/*
 * Tests of the Emu.ini side of the settings window, built on SettingsFixture. A fixture test
 * writes Emu.ini from ANSI lines, starts the program and opens the settings window, then reads its
 * fields, or saves and reads the file back. Every save queues an Ok answer for its message and
 * then decodes the file into lines, so whole files can be compared. Parameterised suites cover how
 * the Emu_Sql switch is read per user and how CreateProcessLib completes and creates a folder.
 * Plain tests call GetEmuValue on raw bytes, OfficeVersionValue and CheckBindingSlots directly.
 */
#include "settings/EmuSettings.h"

#include "settings/EmuBinding.h"
#include "settings/EmuFile.h"
#include "settings/ProcessLibrary.h"
#include "settings/SettingsFixture.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Builds a line the way the program writes it: "Test" with "2" gives "Test", then 22 spaces, then
// "= 2". leftJustified does not truncate, so a key longer than 26 characters is kept whole and is
// followed directly by "= ".
QString padded(const QString& key, const QString& value) {
    return key.leftJustified(26, u' ') + u"= " + value;
}

class EmuSettings : public SettingsFixture {
protected:
    // The order matters: the workstation is installed for the user id, the file is put in place
    // and the program starts. Only then is the settings window opened, so it loads the file just
    // written. The user id defaults to IDP12345, and the Emu_Sql cases pass others.
    void startWith(const QStringList& emuLines, const QString& userId = u"IDP12345"_s) {
        install(userId);
        builder().file(emuPath, ansiLines(emuLines));
        start();
        settingsWindow();
    }
    // Saves and answers the "file updated" message; the file's lines after it.
    QStringList save() {
        // The answer must be queued before the call, because the message is shown during the save;
        // a failed save prints every message text shown, joined by "|".
        prompts.answer(forms::MessageAnswer::Ok);
        EXPECT_TRUE(settings::SaveEmuSettings(settingsWindow())) << messageTexts().join(u'|').toStdString();
        // The returned lines come from the file on disk after the save, decoded from ANSI.
        return text::splitLines(text::decodeAnsi(bytes(emuPath)));
    }
    forms::Control& field(const char16_t* name) { return settingsWindow().control(QString::fromUtf16(name)); }
};

// Each kind of field is read differently. The emulator and the name keep their case and trailing
// spaces, while "true", "1" and "2 - ..." become list positions. The system path is upper-cased,
// and the printer takes the spelling of its list entry. Missing keys give defaults, such as "A"
// for the session id and a single space for the file name.
TEST_F(EmuSettings, FieldsLoadByTheirKinds) {
    startWith({u"[Emulation]"_s, padded(u"Emulator"_s, u"hod"_s), padded(u"EmulName"_s, u"Zorbi Pro  "_s),
               padded(u"Terminal"_s, u"5250"_s), padded(u"RevHeb"_s, u"true"_s), padded(u"Flip"_s, u"1"_s),
               u"[Trace]"_s, padded(u"Test"_s, u"2 - פיתוח"_s), u"[Application]"_s,
               padded(u"SystemPath"_s, u"d:\\zrbgroup\\"_s), padded(u"Emu_OfficeVer"_s, u"11"_s),
               padded(u"DefPrinter"_s, u"canon ir2270 pcl6"_s), padded(u"ReportsM18"_s, u"0"_s)});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(field(u"cmbEmulator").text(), u"hod"_s) << "the emulator keeps its case";
    EXPECT_EQ(field(u"txtEmulName").text(), u"Zorbi Pro  "_s);
    EXPECT_EQ(field(u"cmbTerminal").listIndex(), 1);
    EXPECT_EQ(field(u"cmbPcommRevHeb").listIndex(), 1);
    EXPECT_EQ(field(u"cmbFlip").listIndex(), 1);
    EXPECT_EQ(field(u"cmbTest").listIndex(), 2);
    EXPECT_EQ(field(u"txtSystemPath").text(), u"D:\\ZRBGROUP\\"_s);
    EXPECT_EQ(field(u"cmbOfficeVer").text(), u"11"_s);
    EXPECT_EQ(field(u"cmbDefPrinter").text(), u"Canon iR2270 PCL6"_s);
    EXPECT_EQ(field(u"cmbSessionld").text(), u"A"_s) << "a missing key gives the default";
    EXPECT_EQ(field(u"txtFileName").text(), u" "_s);
    EXPECT_FALSE(field(u"txtUser_Id").isEnabled()) << "closed while the Ardo 2000 reports are off";
    EXPECT_FALSE(settingsWindow().cmdOpen(4).isVisible()) << "reminders off: no reminders button";
}

// name becomes the test's name through the lambda in INSTANTIATE_TEST_SUITE_P, and position is the
// expected list index of cmbEmuSql.
struct SqlCase {
    const char* name;
    QString user;
    QString line; // empty: no Emu_Sql line
    int position;
};

class EmuSql : public EmuSettings, public ::testing::WithParamInterface<SqlCase> {};

TEST_P(EmuSql, OldSwitchesAndMissingKeysReadByUser) {
    // Each case's file holds only an [Application] section with SystemPath, plus the case's
    // Emu_Sql line when it has one.
    QStringList lines{u"[Application]"_s, padded(u"SystemPath"_s, u"C:\\ZRBGROUP\\"_s)};
    if (!GetParam().line.isEmpty())
        lines << GetParam().line;
    startWith(lines, GetParam().user);
    EXPECT_EQ(field(u"cmbEmuSql").listIndex(), GetParam().position);
}

// "TRUE" for a VEV user gives 2. The lower-case, unpadded "EMU_SQL=false" is still read and gives
// 0 for another user. With no key at all, the lower-case user "vev0001" still gets 2, and a
// numeric 1 keeps position 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EmuSql,
    ::testing::Values(SqlCase{"TrueForVev", u"VEV4421"_s, padded(u"Emu_Sql"_s, u"TRUE"_s), 2},
                      SqlCase{"FalseForOthers", u"IDP00001"_s, u"EMU_SQL=false"_s, 0},
                      SqlCase{"MissingForVev", u"vev0001"_s, QString(), 2},
                      SqlCase{"PositionKept", u"VEV4421"_s, padded(u"Emu_Sql"_s, u"1"_s), 1}),
    [](const auto& test) { return std::string(test.param.name); });

// The unpadded TraceLevel=5 is written back padded, the unbound Debug=1 is dropped and Test stays
// as it was. Afterwards no EmuTEMP.ini is left in the startup folder.
TEST_F(EmuSettings, AHandWrittenShortLineGoesAndABoundKeyIsRewrittenPadded) {
    startWith({u"[Trace]"_s, u"TraceLevel=5"_s, u"Debug=1"_s, padded(u"Test"_s, u"2"_s), QString()});
    EXPECT_EQ(save(), (QStringList{u"[Trace]"_s, padded(u"TraceLevel"_s, u"5"_s), padded(u"Test"_s, u"2"_s),
                                   QString()}));
    EXPECT_EQ(prompts.messages.back().text, u".הקובץ עודכן"_s);
    EXPECT_FALSE(platform().fileExists(clientRoot + u"startup\\EmuTEMP.ini"_s));
}

// Test, missing from the first [Trace], is added just above that section's empty line, after the
// kept Remark. The second Owner line and the repeated [Trace] header are dropped.
TEST_F(EmuSettings, AMissingKeyIsAddedAtItsSectionsEmptyLineAndDuplicatesGo) {
    const QStringList file{u"[Trace]"_s,
                           padded(u"TraceLevel"_s, u"1"_s),
                           padded(u"Remark"_s, u"keep me"_s),
                           QString(),
                           u"[Custom]"_s,
                           padded(u"Owner"_s, u"IT department"_s),
                           padded(u"Owner"_s, u"IT department"_s),
                           u"[Trace]"_s};
    startWith(file);
    const QStringList expected{u"[Trace]"_s,
                               padded(u"TraceLevel"_s, u"1"_s),
                               padded(u"Remark"_s, u"keep me"_s),
                               padded(u"Test"_s, u"0"_s),
                               QString(),
                               u"[Custom]"_s,
                               padded(u"Owner"_s, u"IT department"_s)};
    // No [Application] section: none of its keys is ever added.
    EXPECT_EQ(save(), expected);
    EXPECT_EQ(save(), expected) << "a second save adds nothing twice";
}

// The expected lines show the upper-cased system path and User_Id written as 101 while ReportsM18
// is 1. List index 2 of cmbOfficeVer is written as 11. The missing keys are added before the empty
// line, and Emu_Sql leaves its old place and is written among them as 0.
TEST_F(EmuSettings, ApplicationKeysWithTheSqlSwitchUserIdAndOfficeVersion) {
    startWith({u"[Application]"_s, padded(u"SystemPath"_s, u"c:\\zrbgroup\\"_s),
               padded(u"Emu_Sql"_s, u"TRUE"_s), padded(u"ReportsM18"_s, u"1"_s),
               padded(u"User_Id"_s, QString()), padded(u"Emu_OfficeVer"_s, u"9"_s), QString()});
    EXPECT_TRUE(field(u"txtUser_Id").isEnabled());
    field(u"cmbOfficeVer").setListIndex(2);
    EXPECT_EQ(save(), (QStringList{u"[Application]"_s, padded(u"SystemPath"_s, u"C:\\ZRBGROUP\\"_s),
                                   padded(u"ReportsM18"_s, u"1"_s), padded(u"User_Id"_s, u"101"_s),
                                   padded(u"Emu_OfficeVer"_s, u"11"_s), padded(u"PrintNow"_s, u"False"_s),
                                   padded(u"PrintNight"_s, u"False"_s), padded(u"Memo"_s, u"0"_s),
                                   padded(u"Emu_Sql"_s, u"0"_s), padded(u"ZorbiAppIni"_s, u"0"_s),
                                   padded(u"Pardo2000"_s, u"0"_s), QString()}));
}

TEST_F(EmuSettings, AnEmptyUserIdIsAddedAs101WhileReportsAreOn) {
    // The key is added when a line of its section is offered to it: one
    // that no field before it in the window owns.
    startWith({u"[Application]"_s, padded(u"ReportsM18"_s, u"1"_s), padded(u"Remark"_s, u"x"_s), QString()});
    // Clearing the field leaves the save to write 101, as ReportsM18 in the file is 1.
    field(u"txtUser_Id").setText(QString());
    EXPECT_TRUE(save().contains(padded(u"User_Id"_s, u"101"_s)));
}

// frmAgdara2 is not loaded at start, and saving Emu.ini loads it. The launcher's bound keys keep
// their file values, JavaURL is written although the file lacked it, and SessionPath2, PWLogin*
// and VPNConnection lines are dropped.
TEST_F(EmuSettings, TheLauncherWindowsKeysSurviveThoughItWasNeverOpened) {
    startWith({u"[Emulation]"_s, padded(u"UseModem"_s, u"DialToZorbi"_s),
               padded(u"JavaSunParam"_s, u"-cp Pw.jar PW"_s), padded(u"VPN"_s, u"False"_s),
               padded(u"VPNConnection"_s, u"Token"_s), padded(u"SessionPath2"_s, u"C:\\OLD\\"_s),
               padded(u"PWLoginPS"_s, u"x"_s), padded(u"PWLoginUS"_s, u"y"_s), QString()});
    EXPECT_FALSE(session().isLoaded<launcher::frmAgdara2>());
    const QStringList saved = save();
    EXPECT_TRUE(session().isLoaded<launcher::frmAgdara2>());
    EXPECT_TRUE(saved.contains(padded(u"UseModem"_s, u"DialToZorbi"_s)));
    EXPECT_TRUE(saved.contains(padded(u"JavaSunParam"_s, u"-cp Pw.jar PW"_s)));
    EXPECT_TRUE(saved.contains(padded(u"JavaURL"_s, u"http://portal.zorbi.co.il/JAVA_9"_s)));
    for (const QString& line : saved)
        for (const char16_t* gone : {u"SessionPath2", u"PWLogin", u"VPNConnection"})
            EXPECT_FALSE(line.startsWith(QString::fromUtf16(gone))) << line.toStdString();
    // The payslip parameters are written with Emu.ini.
    EXPECT_EQ(bytes(payslipPath).left(30), QByteArray("DEVICE    = HP LaserJet 4000\r\n"));
}

// With VPN True, VPNConnection is written upper-cased and JavaSunPath is added with its default,
// while every JavaURL line is removed.
TEST_F(EmuSettings, BehindAVpnOnlyTheChosenJavaProvidersLinesStay) {
    startWith({u"[Emulation]"_s, padded(u"VPN"_s, u"True"_s), padded(u"VPNConnection"_s, u"File"_s),
               padded(u"JavaProvider"_s, u"Sun"_s), padded(u"JavaURL"_s, u"http://old/JAVA_9"_s), QString()});
    const QStringList saved = save();
    EXPECT_TRUE(saved.contains(padded(u"VPNConnection"_s, u"FILE"_s)));
    EXPECT_TRUE(saved.contains(padded(u"JavaSunPath"_s, u"C:\\Program Files\\Java\\j2re1.4.2_04\\bin"_s)));
    for (const QString& line : saved)
        EXPECT_FALSE(line.startsWith(u"JavaURL"_s)) << line.toStdString();
}

// With no Emu.ini, a critical message at load names the path, emuFilePresent stays false and the
// system path shows its default. The save then fails with a "53 File not found" error and creates
// no file; one Ok answer is queued for each of the two messages.
TEST_F(EmuSettings, AMissingFileIsSaidAtLoadAndNothingIsCreatedAtSave) {
    install();
    prompts.answer(forms::MessageAnswer::Ok);
    start();
    settings::frmAgdara& window = settingsWindow();
    EXPECT_EQ(messageTexts(), QStringList{u"לא נמצא קובץ\r\n"_s + emuPath});
    EXPECT_EQ(prompts.messages[0].icon, forms::MessageIcon::Critical);
    EXPECT_FALSE(window.emuFilePresent);
    EXPECT_EQ(window.txtSystemPath.text(), u"C:\\ZRBGROUP\\"_s);
    prompts.answer(forms::MessageAnswer::Ok);
    EXPECT_FALSE(settings::SaveEmuSettings(window));
    EXPECT_EQ(prompts.messages.back().text, u"Error: "_s + emuPath + u" 53 File not found"_s);
    EXPECT_FALSE(platform().fileExists(emuPath));
}

// A read-only Emu.ini makes the save fail with an error naming the path. The file keeps its exact
// bytes and no EmuTEMP.ini is left.
TEST_F(EmuSettings, AFileThatCannotBeReplacedStaysAsItWasAndNoSuccessIsSaid) {
    const QStringList file{u"[Trace]"_s, u"TraceLevel=5"_s, QString()};
    startWith(file);
    ASSERT_TRUE(platform().setReadOnly(emuPath, true));
    prompts.answer(forms::MessageAnswer::Ok);
    EXPECT_FALSE(settings::SaveEmuSettings(settingsWindow()));
    EXPECT_TRUE(prompts.messages.back().text.startsWith(u"Error: "_s + emuPath));
    EXPECT_EQ(bytes(emuPath), ansiLines(file));
    EXPECT_FALSE(platform().fileExists(clientRoot + u"startup\\EmuTEMP.ini"_s));
}

// Each window paired with itself, and the two windows paired, pass with no message. Giving
// txtUseModem the tab index of txtSystemPath makes the pair fail with one message naming both
// controls, so that tab index acts as the slot compared.
TEST_F(EmuSettings, BothWindowsHaveUniqueSlotsAndAConflictIsNamed) {
    startWith({u"[Trace]"_s, QString()});
    EXPECT_TRUE(settings::CheckBindingSlots(prompts, settingsWindow(), settingsWindow()));
    EXPECT_TRUE(settings::CheckBindingSlots(prompts, launcherWindow(), settingsWindow()));
    EXPECT_TRUE(settings::CheckBindingSlots(prompts, launcherWindow(), launcherWindow()));
    EXPECT_TRUE(prompts.messages.empty());
    launcherWindow().control(u"txtUseModem"_s).setTabIndex(settingsWindow().txtSystemPath.tabIndex());
    prompts.answer(forms::MessageAnswer::Ok);
    EXPECT_FALSE(settings::CheckBindingSlots(prompts, launcherWindow(), settingsWindow()));
    EXPECT_EQ(messageTexts(), QStringList{u"Control1: txtUseModem, Control2: txtSystemPath"_s});
}

// SelectOnFocus both marks the Emu settings as changed and selects the whole text, so selLength
// equals the text length.
TEST_F(EmuSettings, FocusMarksTheChangeAndSelectsTheText) {
    startWith({u"[Trace]"_s, QString()});
    settings::frmAgdara& window = settingsWindow();
    EXPECT_FALSE(window.emuChanged);
    settings::SelectOnFocus(window, window.txtSystemPath);
    EXPECT_TRUE(window.emuChanged);
    EXPECT_EQ(window.txtSystemPath.selLength(), window.txtSystemPath.text().size());
}

// GetEmuValue works on raw bytes. Lines may end in a bare line feed or not end at all, and the
// header matches regardless of case and surrounding spaces. The search continues past the next
// header, so "key" under [Other] is found for "KEY". The upper flag turns "f9" into "F9", but
// EmulName keeps its case and trailing spaces. A missing key gives the default with found false,
// while an empty value counts as found.
TEST(EmuFile, ValuesAreFoundFromTheirHeaderOn) {
    const settings::EmuSqlFallback sql;
    const auto value = [&sql](const QByteArray& file, const char16_t* key, bool upper = false) {
        return settings::GetEmuValue(file, u"Emulation"_s, QString::fromUtf16(key), u"dflt"_s, upper, sql);
    };
    const QByteArray lf = "[Emulation]\nFontSize=12\nLast=end";
    EXPECT_EQ(value(lf, u"FontSize").value, u"12"_s) << "a bare line feed keeps the last character";
    EXPECT_EQ(value(lf, u"Last").value, u"end"_s);
    EXPECT_EQ(value("Key=before\r\n [emulation] \r\n[Other]\r\nkey = after \r\n", u"KEY").value, u"after"_s)
        << "the search runs on past the next header";
    EXPECT_EQ(value("[Emulation]\r\nEmulName = Zorbi Pro  \r\n", u"EmulName", true).value, u"Zorbi Pro  "_s);
    EXPECT_EQ(value("[Emulation]\r\nTubes = f9\r\n", u"Tubes", true).value, u"F9"_s);
    const settings::EmuValue missing = value("[Emulation]\r\nTubes = f9\r\n", u"Flip");
    EXPECT_EQ(missing.value, u"dflt"_s);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(value("[Emulation]\r\nFlip =\r\n", u"Flip").found);
}

// Cases: the first entry gives an empty value, and " 12 " is trimmed to "12". For "a-b-c" the
// value is "b-c", so only the first hyphen splits off the shown label.
TEST_F(EmuSettings, OfficeVersionValue) {
    startWith({u"[Trace]"_s, QString()});
    forms::Control& list = field(u"cmbOfficeVer");
    const std::pair<QString, QString> cases[] = {{u"ללא"_s, QString()},
                                                 {u"Office 2003 - 11"_s, u"11"_s},
                                                 {u" 12 "_s, u"12"_s},
                                                 {u"a-b-c"_s, u"b-c"_s}};
    for (const auto& [shown, value] : cases) {
        list.setText(shown);
        EXPECT_EQ(settings::OfficeVersionValue(list), value) << shown.toStdString();
    }
}

} // namespace

namespace {

// field is the text typed before the call, folderExists says whether C:\WORK\Process exists
// beforehand, and after and messages are the expected field text and message texts.
struct ProcessCase {
    const char* name;
    QString field;
    bool folderExists;
    QString after;
    QStringList messages;
};

class ProcessLibrary : public zorbiut::testing::SettingsFixture,
                       public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(ProcessLibrary, TheFieldNamesAProcessFolderThatExists) {
    const ProcessCase& c = GetParam();
    install();
    // C:\WORK exists in every case, and its Process subfolder only when folderExists is set.
    builder().file(emuPath, ansiLines({u"[Trace]"_s, QString()})).folder(u"C:\\WORK"_s);
    if (c.folderExists)
        builder().folder(u"C:\\WORK\\Process"_s);
    start();
    // One Ok answer is queued per expected message, so each message shown is answered.
    for (qsizetype i = 0; i < c.messages.size(); ++i)
        prompts.answer(forms::MessageAnswer::Ok);
    settings::frmAgdara& window = settingsWindow();
    window.txtProcessLib.setText(c.field);
    settings::CreateProcessLib(window);
    EXPECT_EQ(window.txtProcessLib.text(), c.after);
    EXPECT_EQ(messageTexts(), c.messages);
    // A non-empty result must name a folder that now exists.
    if (!c.after.isEmpty()) {
        EXPECT_TRUE(platform().folderExists(c.after));
    }
}

// An empty field stays empty with no message. "C:\WORK" gets "\Process\" and the folder is created
// with one message, while a field already ending in "process" keeps its case and gains only the
// backslash. With C:\WORK\Process already present, "C:\WORK\" becomes "C:\WORK\Process" with no
// message. An unreachable drive clears the field and names the path in one message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessLibrary,
    ::testing::Values(
        ProcessCase{"Empty", QString(), false, QString(), {}},
        ProcessCase{"CompletedAndCreated",
                    u"C:\\WORK"_s,
                    false,
                    u"C:\\WORK\\Process\\"_s,
                    {u"ספריית התהליכים נוצרה"_s}},
        ProcessCase{"ProcessInAnyCase",
                    u"C:\\WORK\\process"_s,
                    false,
                    u"C:\\WORK\\process\\"_s,
                    {u"ספריית התהליכים נוצרה"_s}},
        ProcessCase{"AlreadyThere", u"C:\\WORK\\"_s, true, u"C:\\WORK\\Process"_s, {}},
        ProcessCase{
            "NoSuchDrive", u"Q:\\WORK\\"_s, false, QString(), {u"אין גישה לנתיב הבא: Q:\\WORK\\Process"_s}}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
