/*
 * Checks the repair commands of the troubleshooting panel, attached by prepareRepairs: starting
 * the BTL registration batch, creating empty placeholder files, resetting download settings in the
 * registry, deleting the stored login key, and backing up the Windows registry files into the
 * client folder. Most tests open the panel with openPanel, click one command, answer each box, and
 * compare the boxes, start records, files and registry values. The registry tests also run through
 * runWithRegistryLocked to check that a failed write names the key and no success is claimed.
 */
#include "RepairsFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Batch path under the default client root; whether this file exists decides if cmdBtlReg is
// enabled.
const QString btlBatch = u"C:\\ZRBGROUP\\WS\\Zorbi.BTL.Services\\RunBTLReg.Bat"_s;
const QString settingsRoot = u"HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\"_s;
const QString downloadKey = settingsRoot + u"ZrbGroup\\Applications\\DownLoad"_s;
const QString loginKey = settingsRoot + u"ZrbGroup\\Secure\\Login"_s;
const QString openPanel = u"click CmdProblems\n"_s;

// Collects the visible flag of every control record naming FrameProblems, in the order recorded,
// so three dumps give three states.
QList<bool> panelVisibility(const AppRun& run) {
    QList<bool> visible;
    for (const auto& line : run.events(u"control"_s))
        if (textOf(line, "name") == u"FrameProblems")
            visible.append(line.value("visible"_L1).toBool());
    return visible;
}

TEST(TroubleshootingPanel, OpensClosesAndOffersTheBtlRegistrationOnlyWhereItsBatchIs) {
    // The panel is dumped before opening, after opening and after cmdClose; false, true, false is
    // expected whatever batchThere is.
    for (const bool batchThere : {true, false}) {
        AppWorkstation ws;
        prepareRepairs(ws);
        if (batchThere)
            ws.builder().file(btlBatch, "@echo off\r\n");
        const AppRun run =
            ws.run(u"dump FrameProblems\nclick CmdProblems\ndump FrameProblems\ndump cmdBtlReg\n"
                   u"click cmdClose\ndump FrameProblems\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(panelVisibility(run), (QList<bool>{false, true, false})) << batchThere;
        // Only the enabled flag of cmdBtlReg follows whether the batch file exists.
        EXPECT_EQ(run.dumped(u"cmdBtlReg"_s).value("enabled"_L1).toBool(), batchThere);
    }
}

TEST(TroubleshootingPanel, BtlRegistrationStartsItsBatchWithoutTakingTheFocus) {
    AppWorkstation ws;
    prepareRepairs(ws);
    ws.builder().file(btlBatch, "@echo off\r\n");
    // No box is expected, so the script needs no answer line.
    const AppRun run = ws.run(openPanel + u"click cmdBtlReg\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(textOf(starts[0], "command"), btlBatch);
    EXPECT_EQ(textOf(starts[0], "window"), u"normal-nofocus"_s);
}

// The folder changed after the panel opened: the batch is looked for where
// the folder now says, and the whole path is named when it is not there.
TEST(TroubleshootingPanel, BtlRegistrationNamesTheBatchItDidNotFind) {
    AppWorkstation ws;
    prepareRepairs(ws);
    ws.builder().file(btlBatch, "@echo off\r\n");
    const AppRun run =
        ws.run(openPanel + u"type TXT_CURRENT_DIR D:\\OTHER\\\nclick cmdBtlReg\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(
        messagesOf(run),
        (QList<Shown>{{QString(), u"לא נמצא הקובץ\r\nD:\\OTHER\\WS\\Zorbi.BTL.Services\\RunBTLReg.Bat"_s,
                       u"critical"_s, u"ok"_s, true, false}}));
    EXPECT_TRUE(run.events(u"start"_s).isEmpty());
}

TEST(NovellRepair, CreatesTheMissingPlaceholdersEmptyAndLeavesTheOthers) {
    const QString root = u"C:\\ZRBGROUP\\"_s;
    // Four names directly under C:\ZRBGROUP; one success box covers all of them, made or already
    // present.
    const QStringList placeholders = {u"NWWS2SLP.DLL"_s, u"rpawinet.dll"_s, u"zorbiapp.exe.local"_s,
                                      u"NWWS2NDS.DLL"_s};
    const Shown registered{
        u"תוכנית התחזוקה"_s, u" קבצים נרשמו בהצלחה "_s, u"information"_s, u"ok"_s, false, false};
    // With allThere false each file is created empty; with true each keeps its own content, so
    // present files are not overwritten.
    for (const bool allThere : {false, true}) {
        AppWorkstation ws;
        prepareRepairs(ws);
        if (allThere)
            for (const QString& name : placeholders)
                ws.builder().file(root + name, "the client's own " + name.toLatin1());
        const AppRun run = ws.run(openPanel + u"click cmdNovellCorrection\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(messagesOf(run), QList<Shown>{registered});
        for (const QString& name : placeholders) {
            ASSERT_TRUE(ws.exists(root + name)) << name.toStdString();
            EXPECT_EQ(ws.bytes(root + name), allThere ? "the client's own " + name.toLatin1() : QByteArray());
        }
    }
}

TEST(NovellRepair, AFileThatCannotBeMadeIsNamedAndNoSuccessIsShown) {
    AppWorkstation ws;
    prepareRepairs(ws);
    // A folder named rpawinet.dll stands where that file would be made, so creating it fails.
    ws.builder().folder(u"C:\\ZRBGROUP\\rpawinet.dll"_s);
    const AppRun run = ws.run(openPanel + u"click cmdNovellCorrection\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    // The box text is the path, a colon and a space, then the system's text for EISDIR.
    EXPECT_EQ(textOf(run.messages()[0], "text"), u"C:\\ZRBGROUP\\rpawinet.dll: "_s + qt_error_string(EISDIR));
    // The name before rpawinet.dll in the list was made and the one after was not, so the command
    // stops at the first failure.
    EXPECT_TRUE(ws.exists(u"C:\\ZRBGROUP\\NWWS2SLP.DLL"_s));
    EXPECT_FALSE(ws.exists(u"C:\\ZRBGROUP\\zorbiapp.exe.local"_s));
}

// The eight values the reset empties; Ip_Url in the same key is not listed and must survive.
const QStringList downloadValues = {
    u"Status"_s,   u"OtherFile"_s, u"PathOtherFile"_s, u"CheckOptionToDownLoad"_s,
    u"ShowForm"_s, u"Form"_s,      u"BytesMax"_s,      u"BytesRead"_s};

void interruptedDownload(AppWorkstation& ws) {
    // Every listed value starts non-empty, so an emptied one shows the reset reached it.
    for (const QString& value : downloadValues)
        ws.builder().registryValue(downloadKey, value, u"left by a download: "_s + value);
    ws.builder().registryValue(downloadKey, u"Ip_Url"_s, u"www.zorbi.co.il"_s);
}

TEST(DownloadSettingsReset, EmptiesTheEightValuesAndNothingElse) {
    AppWorkstation ws;
    prepareRepairs(ws);
    interruptedDownload(ws);
    const AppRun run = ws.run(openPanel + u"click cmdCleanReg\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{u"תחזוקה - איתחול משתנים"_s, u"איתחול משתנים בוצע"_s,
                                              u"information"_s, u"ok"_s, false, false}}));
    // Each listed value must afterwards equal a RegistryValue built from an empty QString.
    for (const QString& value : downloadValues)
        EXPECT_EQ(ws.platform().registryValue(downloadKey, value), platform::RegistryValue(QString()))
            << value.toStdString();
    EXPECT_EQ(ws.platform().registryValue(downloadKey, u"Ip_Url"_s),
              platform::RegistryValue(u"www.zorbi.co.il"_s));
}

TEST(StoredLogin, DeletingTheKeyTakesItAndSaysSo) {
    // Both expected boxes share title and icon; only the text tells whether the key was removed.
    const Shown deleted{
        u"מחיקת ערך מה - Registry"_s, u"הערך נמחק בהצלחה"_s, u"information"_s, u"ok"_s, true, true};
    const Shown absent{
        u"מחיקת ערך מה - Registry"_s, u"הערך לא קיים ב - Registry"_s, u"information"_s, u"ok"_s, true, true};
    AppWorkstation ws;
    prepareRepairs(ws);
    ws.builder()
        .registryValue(loginKey, u"User"_s, u"IDP12345"_s)
        .registryValue(settingsRoot + u"ZrbGroup\\Secure\\Servers"_s, u"Main"_s, u"10.20.1.15"_s);
    const AppRun first = ws.run(openPanel + u"click cmdDelSecure\nanswer ok\n"_s);
    ASSERT_EQ(first.status, 0) << first.transcript();
    EXPECT_EQ(messagesOf(first), QList<Shown>{deleted});
    EXPECT_FALSE(ws.platform().registryKeyExists(loginKey));
    EXPECT_TRUE(ws.platform().registryKeyExists(settingsRoot + u"ZrbGroup\\Secure\\Servers"_s));

    // The same workstation runs again; the key removed by the first run is reported absent by the
    // second.
    const AppRun again = ws.run(openPanel + u"click cmdDelSecure\nanswer ok\n"_s);
    ASSERT_EQ(again.status, 0) << again.transcript();
    EXPECT_EQ(messagesOf(again), QList<Shown>{absent});
}

// Windows 95 and 98 delete a key with what is below it; NT refuses it, and the
// key that stays is not reported deleted.
TEST(StoredLogin, AKeyWithSubkeysGoesOn95AndStaysOnNt) {
    // Id 1 takes the deleting branch below and id 2 the refusing one.
    for (const int platformId : {1, 2}) {
        AppWorkstation ws;
        prepareRepairs(ws);
        ws.builder()
            .platformId(platformId)
            .registryValue(loginKey, u"User"_s, u"IDP12345"_s)
            .registryValue(loginKey + u"\\Token"_s, u"Value"_s, u"abc"_s);
        const AppRun run = ws.run(openPanel + u"click cmdDelSecure\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        ASSERT_EQ(run.messages().size(), 1) << run.transcript();
        const Shown shown = Shown::of(run.messages()[0]);
        if (platformId == 1) {
            EXPECT_EQ(shown.text, u"הערך נמחק בהצלחה"_s);
            EXPECT_FALSE(ws.platform().registryKeyExists(loginKey + u"\\Token"_s));
        } else {
            // On refusal the text begins with the key path and a colon, the same form the
            // locked-registry test expects.
            EXPECT_TRUE(shown.text.startsWith(loginKey + u": "_s)) << shown.text.toStdString();
            EXPECT_TRUE(ws.platform().registryKeyExists(loginKey + u"\\Token"_s));
        }
    }
}

// A registry this user may not change: each command says what it could not
// change and never reports success.
TEST(RegistryRepairs, ARegistryThatCannotBeChangedIsReportedNotCleaned) {
    AppWorkstation ws;
    prepareRepairs(ws);
    interruptedDownload(ws);
    ws.builder().registryValue(loginKey, u"User"_s, u"IDP12345"_s);
    // Each command names the key whose change failed; for the reset that is Status, the first of
    // downloadValues.
    const struct {
        const char* command;
        QString named;
    } cases[] = {
        {"cmdCleanReg", downloadKey + u"\\Status: "_s},
        {"cmdDelSecure", loginKey + u": "_s},
    };
    // Both runs share one workstation; runWithRegistryLocked writes the saved registry file back
    // after each, so the second run starts from the same values.
    for (const auto& c : cases) {
        const AppRun run = runWithRegistryLocked(ws, openPanel + u"click "_s + QLatin1String(c.command) +
                                                         u"\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.command << run.transcript();
        ASSERT_EQ(run.messages().size(), 1) << c.command << run.transcript();
        const Shown shown = Shown::of(run.messages()[0]);
        // Icon none separates these failure boxes from the information boxes shown on success.
        EXPECT_EQ(shown.icon, u"none"_s) << c.command;
        EXPECT_TRUE(shown.text.startsWith(c.named)) << c.command << " " << shown.text.toStdString();
    }
    // After both locked runs the first download value and the login key are still as prepared.
    EXPECT_EQ(ws.platform().registryValue(downloadKey, u"Status"_s),
              platform::RegistryValue(u"left by a download: Status"_s));
    EXPECT_TRUE(ws.platform().registryKeyExists(loginKey));
}

// Expected success text for one file; the destination is always the client folder
// C:\ZRBGROUP\GUIZORBI\.
QString backedUp(const QString& name) {
    return u"גיבוי הקובץ\n\n"_s + name + u"\n\nבוצע בהצלחה לתוך התיקייה\n\nC:\\ZRBGROUP\\GUIZORBI\\"_s;
}

const QString backupTitle = u"גיבוי קבצי רישום של חלונות"_s;

TEST(RegistryBackup, CopiesBothFilesFromTheWindowsFolderWhateverSystemFolderTheFieldNames) {
    // A field naming SYSTEM under WINDOWS, with or without a trailing backslash and in any case,
    // or naming WINDOWS itself, resolves to C:\WINDOWS\; C:\WINNT\SYSTEM32 is used as named.
    const struct {
        QString field;
        QString windows;
    } cases[] = {
        {u"C:\\WINDOWS\\SYSTEM"_s, u"C:\\WINDOWS\\"_s},
        {u"C:\\WINDOWS\\SYSTEM\\"_s, u"C:\\WINDOWS\\"_s},
        {u"c:\\windows\\system"_s, u"C:\\WINDOWS\\"_s},
        {u"C:\\WINDOWS"_s, u"C:\\WINDOWS\\"_s},
        {u"C:\\WINNT\\SYSTEM32"_s, u"C:\\WINNT\\SYSTEM32\\"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepareRepairs(ws);
        ws.builder()
            .file(c.windows + u"USER.DAT"_s, "user hive of " + c.windows.toLatin1())
            .file(c.windows + u"SYSTEM.DAT"_s, "system hive of " + c.windows.toLatin1())
            // Decoys where the field points, when that is not the Windows folder.
            .file(u"C:\\WINDOWS\\SYSTEM\\USER.DAT"_s, "not the hive");
        // Two answers close the two boxes, USER.DAT first and then SYSTEM.DAT.
        const AppRun run =
            ws.run(u"set TXT_WINDOWS "_s + c.field + u"\nclick CMD_BKUP_REGISTRY\nanswer ok\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.field.toStdString() << run.transcript();
        EXPECT_EQ(run.messageTexts(), (QStringList{backedUp(u"USER.DAT"_s), backedUp(u"SYSTEM.DAT"_s)}))
            << c.field.toStdString();
        // The copies hold the hive from the resolved folder, never the decoy under
        // C:\WINDOWS\SYSTEM.
        EXPECT_EQ(ws.bytes(clientFolder + u"USER.DAT"_s), "user hive of " + c.windows.toLatin1());
        EXPECT_EQ(ws.bytes(clientFolder + u"SYSTEM.DAT"_s), "system hive of " + c.windows.toLatin1());
    }
}

TEST(RegistryBackup, AFailedFileIsReportedAndTheOtherStillCopied) {
    AppWorkstation ws;
    prepareRepairs(ws);
    // Only SYSTEM.DAT exists, so the USER.DAT copy fails with error 53 and SYSTEM.DAT is still
    // copied after it.
    ws.builder().file(u"C:\\WINDOWS\\SYSTEM.DAT"_s, "system hive");
    const AppRun run =
        ws.run(u"set TXT_WINDOWS C:\\WINDOWS\\SYSTEM\nclick CMD_BKUP_REGISTRY\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // The failure text adds the error number and Line = 0 after the system's reason and uses the
    // exclamation icon.
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{backupTitle,
                                              u"גיבוי הקובץ\n\nUSER.DAT\n\nנכשל\n\n"_s + u"File not found"_s +
                                                  u"   Error number = 53  Line = 0"_s,
                                              u"exclamation"_s, u"ok"_s, false, false},
                                             {backupTitle, backedUp(u"SYSTEM.DAT"_s), u"information"_s,
                                              u"ok"_s, false, false}}));
    // A failed copy leaves no partial USER.DAT in the client folder.
    EXPECT_FALSE(ws.exists(clientFolder + u"USER.DAT"_s));
    EXPECT_EQ(ws.bytes(clientFolder + u"SYSTEM.DAT"_s), "system hive");
}

TEST(RegistryBackup, AnEmptyWindowsFolderIsAskedForAndNothingCopied) {
    AppWorkstation ws;
    prepareRepairs(ws);
    // A decoy at the drive root must stay uncopied, so a blank field is not taken as a folder.
    ws.builder().file(u"C:\\USER.DAT"_s, "not the hive");
    // The field is set to blanks only, which counts as empty.
    const AppRun run = ws.run(u"set TXT_WINDOWS  \nclick CMD_BKUP_REGISTRY\nanswer ok\ndump TXT_WINDOWS\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{backupTitle, u"יש למלא את שם תיקיית חלונות"_s, u"information"_s,
                                              u"ok"_s, false, false}}));
    // After the box the field holds the focus, ready for the folder name.
    EXPECT_TRUE(run.dumped(u"TXT_WINDOWS"_s).value("focused"_L1).toBool());
    EXPECT_FALSE(ws.exists(clientFolder + u"USER.DAT"_s));
}

} // namespace
