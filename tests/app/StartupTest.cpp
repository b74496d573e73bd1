/*
 * Runs the whole program from start-up through AppWorkstation. Each test builds a simulated
 * machine with drives, files, registry settings, a user and sometimes a clock. It then starts the
 * program with a script of commands such as dump, type, click, timer and answer, plus an optional
 * command line, and inspects the AppRun that comes back. Dumped controls arrive as JSON objects
 * read with textOf, message boxes through messages() and lifecycle events such as open and quit
 * through events(). Files the run wrote are checked afterwards with exists and bytes on the same
 * workstation. Some tests run one workstation several times, so later runs see what earlier runs
 * left behind.
 */
#include "FieldChecks.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;
using platform::DriveType;

namespace {

// The main window's caption as designed. A command-line path appends a suffix to it, and a
// new-tree marker replaces Label2's copy of it.
const QString title = u"תחזוקת מערכת  \"זורבי פרו\":"_s;

// The caption of the main window as the first dump of a run wrote it.
QString windowCaption(const AppRun& run) {
    // Control dumps are scanned in order, and the caption of the first one of kind form is taken;
    // an empty result means no form was dumped.
    for (const auto& line : run.events(u"control"_s))
        if (textOf(line, "kind") == u"form")
            return textOf(line, "caption");
    return {};
}

TEST(Startup, ProbesDrivesCDAndEInOrderForAnEditionFileOfAtLeast80Bytes) {
    struct Case {
        int sizes[3]; // ZORBIVER.DAT on C, D, E; 0: none
        const char16_t* currentFolder;
    };
    // Traced: in {0,80,0}, C has no file and D's 80 bytes suffice, so D wins. In {79,0,80}, C's 79
    // bytes fall short and D has none, so E wins. In {80,80,80}, C wins because probing stops at
    // the first drive whose file is large enough.
    const Case cases[] = {
        {{0, 80, 0}, u"D:\\ZRBGROUP\\"},
        {{79, 0, 80}, u"E:\\ZRBGROUP\\"},
        {{80, 80, 80}, u"C:\\ZRBGROUP\\"},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.builder().user(u"IDP12345"_s);
        for (int i = 0; i < 3; ++i) {
            const char letter = char('C' + i);
            // Every drive gets the GUIZORBI folder whether or not it holds the edition file, so
            // only the file size decides. The expected current folder is the ZRBGROUP parent.
            const QString folder = QString(QLatin1Char(letter)) + u":\\ZRBGROUP\\GUIZORBI\\"_s;
            ws.builder().drive(letter, DriveType::Fixed).folder(folder);
            if (c.sizes[i] > 0)
                ws.builder().file(folder + u"ZORBIVER.DAT"_s, QByteArray(c.sizes[i], 'x'));
        }
        const AppRun run = ws.run(u"dump\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(textOf(run.dumped(u"TXT_CURRENT_DIR"_s), "text"), QString::fromUtf16(c.currentFolder));
        EXPECT_EQ(windowCaption(run), title) << "no path argument: the title stays as designed";
    }
}

TEST(Startup, WithoutAnInstallationSaysSoAndEndsWritingNothing) {
    AppWorkstation ws;
    ws.builder()
        .user(u"IDP12345"_s)
        .drive('C', DriveType::Fixed)
        .file(u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.DAT"_s, QByteArray(79, 'x'));
    // With only a 79-byte file on C, no drive qualifies. The one message box is answered, no
    // window opens, the program quits, and HAFAZA.INI is never created.
    const AppRun run = ws.run(u"answer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 1);
    const QJsonObject message = run.messages().first();
    EXPECT_EQ(textOf(message, "text"), u"לא מצליח לזהות את הכונן בו מותקנת תוכנת זורבי פרו"_s);
    EXPECT_EQ(textOf(message, "title"), u"תחזוקת זורבי פרו"_s);
    EXPECT_EQ(textOf(message, "icon"), u"exclamation"_s);
    EXPECT_TRUE(message.value("right"_L1).toBool());
    EXPECT_TRUE(run.events(u"open"_s).isEmpty());
    EXPECT_EQ(run.events(u"quit"_s).size(), 1);
    EXPECT_FALSE(ws.exists(u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s));
}

TEST(Startup, CommandLinePathsSetTheRootTheFoldersAndTheTitle) {
    struct Case {
        const char16_t* commandLine;
        const char16_t* currentFolder;
        const char16_t* drive;
        const char16_t* trnPath;
        const char16_t* titleSuffix;
        const char16_t* clientFile; // created by the measuring open of HAFAZA.INI
    };
    const Case cases[] = {
        {u"d:\\zrbgroup", u"D:\\ZRBGROUP\\", u"D:\\", u"D:\\ZRBGROUP\\GUIZORBI\\TRN\\", u"Path: D:\\ZRBGROUP",
         u"D:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"},
        {u"  D:\\OTHER\\  ", u"D:\\OTHER\\", u"D:\\", u"D:\\OTHER\\GUIZORBI\\TRN\\", u"Path: D:\\OTHER",
         u"D:\\OTHER\\GUIZORBI\\HAFAZA.INI"},
        {u"\\\\SERVER\\SHARE\\ZRBGROUP\\", u"\\\\SERVER\\SHARE\\ZRBGROUP\\", u"",
         u"\\\\SERVER\\SHARE\\ZRBGROUP\\GUIZORBI\\TRN\\", u"Path: \\\\SERVER\\SHARE\\ZRBGROUP",
         u"\\\\SERVER\\SHARE\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"},
        {u"d", u"D:\\ZRBGROUP\\", u"D:\\", u"D:\\ZRBGROUP\\GUIZORBI\\TRN\\", u"",
         u"D:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.builder()
            .user(u"IDP12345"_s)
            .drive('C', DriveType::Fixed)
            .drive('D', DriveType::Fixed)
            .share(u"\\\\SERVER\\SHARE"_s)
            .folder(u"D:\\ZRBGROUP\\GUIZORBI"_s)
            .folder(u"D:\\OTHER\\GUIZORBI"_s)
            .folder(u"\\\\SERVER\\SHARE\\ZRBGROUP\\GUIZORBI"_s);
        const AppRun run = ws.run(u"dump\n"_s, QString::fromUtf16(c.commandLine));
        ASSERT_EQ(run.status, 0) << run.transcript();
        const QString line = QString::fromUtf16(c.commandLine);
        EXPECT_EQ(textOf(run.dumped(u"TXT_CURRENT_DIR"_s), "text"), QString::fromUtf16(c.currentFolder))
            << line.toStdString();
        EXPECT_EQ(textOf(run.dumped(u"TXT_ZRBGROUP"_s), "text"), QString::fromUtf16(c.drive))
            << line.toStdString();
        EXPECT_EQ(textOf(run.dumped(u"TXT_TrnPath"_s), "text"), QString::fromUtf16(c.trnPath))
            << line.toStdString();
        const QString suffix = QString::fromUtf16(c.titleSuffix);
        // The suffix follows the title after nine blanks; without a suffix the caption is the
        // title unchanged.
        EXPECT_EQ(windowCaption(run), suffix.isEmpty() ? title : title + QString(9, u' ') + suffix);
        // The client file's existence after the run shows that HAFAZA.INI was opened under the
        // chosen root.
        EXPECT_TRUE(ws.exists(QString::fromUtf16(c.clientFile))) << line.toStdString();
    }
}

TEST(Startup, RegisteredDriveIsTakenInsteadOfProbing) {
    AppWorkstation ws;
    // RegDrive names F in lower case. It overrides probing even though C holds a valid 100-byte
    // edition file, and it comes back upper-cased as F:\.
    ws.builder()
        .user(u"IDP12345"_s)
        .drive('C', DriveType::Fixed)
        .drive('F', DriveType::Fixed)
        .file(u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.DAT"_s, QByteArray(100, 'x'))
        .folder(u"F:\\ZRBGROUP\\GUIZORBI"_s)
        .setting(u"ZRBGroup\\Applications"_s, u"ZorbiUT"_s, u"RegDrive"_s, u"f:\\"_s);
    const AppRun run = ws.run(u"dump TXT_ZRBGROUP\ndump TXT_CURRENT_DIR\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(textOf(run.dumped(u"TXT_ZRBGROUP"_s), "text"), u"F:\\"_s);
    EXPECT_EQ(textOf(run.dumped(u"TXT_CURRENT_DIR"_s), "text"), u"F:\\ZRBGROUP\\"_s);
}

TEST(Startup, MissingClientFolderFallsBackForTwoSpecialUsersAndOtherwiseClearsTheRegisteredDrive) {
    struct Case {
        const char16_t* user;
        const char16_t* commandLine;
        // The fields after a fallback name the root in use; empty: no window.
        const char16_t* currentFolder;
        const char16_t* trnPath;
    };
    // RegDrive points at C, whose tree holds the edition file. The error text names
    // C:\NEWDLPIR\GUIZORBI\, a folder the builder never creates. With no command line, lower-case
    // vev4420 and VEV1930 fall back to C. VEV4420 falls back too when the command-line path is
    // missing. VEV0556 gets no fallback and sees the error.
    const Case cases[] = {
        {u"vev4420", u"", u"C:\\ZRBGROUP\\", u"C:\\ZRBGROUP\\GUIZORBI\\TRN\\"},
        {u"VEV1930", u"", u"C:\\ZRBGROUP\\", u"C:\\ZRBGROUP\\GUIZORBI\\TRN\\"},
        {u"VEV4420", u"c:\\missing", u"C:\\ZRBGROUP\\", u"C:\\ZRBGROUP\\GUIZORBI\\TRN\\"},
        {u"VEV0556", u"", u"", u""},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.builder()
            .user(QString::fromUtf16(c.user))
            .drive('C', DriveType::Fixed)
            .file(u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.DAT"_s, QByteArray(80, 'x'))
            .setting(u"ZRBGroup\\Applications"_s, u"ZorbiUT"_s, u"RegDrive"_s, u"C:\\"_s);
        const QString currentFolder = QString::fromUtf16(c.currentFolder);
        // An empty expected folder marks a case where no window opens, so the script answers the
        // error box instead of dumping.
        const bool opens = !currentFolder.isEmpty();
        const std::string what = QString::fromUtf16(c.user).toStdString();
        const AppRun run = ws.run(opens ? u"dump\n"_s : u"answer ok\n"_s, QString::fromUtf16(c.commandLine));
        ASSERT_EQ(run.status, 0) << run.transcript();
        if (opens) {
            EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
            EXPECT_EQ(run.events(u"open"_s).size(), 1);
            EXPECT_EQ(textOf(run.dumped(u"TXT_CURRENT_DIR"_s), "text"), currentFolder) << what;
            EXPECT_EQ(textOf(run.dumped(u"TXT_TrnPath"_s), "text"), QString::fromUtf16(c.trnPath)) << what;
            // After a fallback, HAFAZA.INI is created under the C root that is in use.
            EXPECT_TRUE(ws.exists(u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s)) << what;
            continue;
        }
        ASSERT_EQ(run.messages().size(), 1) << run.transcript();
        const QJsonObject message = run.messages().first();
        EXPECT_EQ(textOf(message, "text"), u"לא קיים ניתוב לספריית העבודה\r\nC:\\NEWDLPIR\\GUIZORBI\\"_s);
        EXPECT_EQ(textOf(message, "title"), u"שגיאה"_s);
        EXPECT_EQ(textOf(message, "icon"), u"critical"_s);
        EXPECT_TRUE(message.value("rtl"_L1).toBool());
        EXPECT_TRUE(run.events(u"open"_s).isEmpty());
        // After the error the registered drive is emptied, so the setting no longer steers the
        // next start.
        EXPECT_TRUE(
            ws.platform().setting(u"ZRBGroup\\Applications"_s, u"ZorbiUT"_s, u"RegDrive"_s).isEmpty());
    }
}

TEST(Startup, NewTreeMarkerOfFiveBytesSwitchesTheLayoutAndAShorterOneIsDeleted) {
    // A marker of 5 bytes switches LblDist to NEWDLPIR, replaces Label2's caption and keeps the
    // marker. A marker of 4 bytes leaves the designed captions and deletes the marker.
    for (const int size : {5, 4}) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().file(u"C:\\ZRBGROUP\\GUIZORBI\\NEWTREE.DAT"_s, QByteArray(size, 'n'));
        const AppRun run = ws.run(u"dump LblDist\ndump Label2\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        const bool newTree = size == 5;
        EXPECT_EQ(textOf(run.dumped(u"LblDist"_s), "caption"), newTree ? u"NEWDLPIR"_s : u"DISTRIB"_s);
        EXPECT_EQ(textOf(run.dumped(u"Label2"_s), "caption"), newTree ? u"תחזוקת \"זורבי PRO\""_s : title);
        EXPECT_EQ(ws.exists(u"C:\\ZRBGROUP\\GUIZORBI\\NEWTREE.DAT"_s), newTree);
    }
}

TEST(Startup, WithoutDistributionFolderLineTheReminderFiresOnceHalfASecondAfterStart) {
    AppWorkstation ws;
    ws.installOn('C');
    // The first dump shows a 500 ms interval. Firing the timer shows the reminder, which is
    // answered ok. The second dump shows interval 0, so the timer cannot fire a second time.
    const AppRun run = ws.run(u"dump Timer_Msg\ntimer Timer_Msg\nanswer ok\ndump Timer_Msg\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto dumps = run.events(u"control"_s);
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_EQ(dumps[0].value("interval"_L1).toInt(), 500);
    EXPECT_EQ(dumps[1].value("interval"_L1).toInt(), 0);
    ASSERT_EQ(run.messages().size(), 1);
    const QJsonObject message = run.messages().first();
    EXPECT_EQ(textOf(message, "title"), u"תחזוקה"_s);
    EXPECT_EQ(textOf(message, "icon"), u"information"_s);
    // The reminder names the full HAFAZA.INI path under the detected root.
    EXPECT_EQ(textOf(message, "text"),
              u"שים לב\n\nקובץ ההגדרות ששמו\nC:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI\nטרם נוצר בעמדה זו\n\n"
              u"נא לא לשכוח ללחוץ על לחצן שמירת ההגדרות לפני היציאה מתוכנת התחזוקה"_s);
}

TEST(Startup, ExitAsksAboutSavingOnlyAfterATypedKey) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder().file(
        u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s,
        ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"SUGHAFAZA=0 - אין הפצה"_s}));

    // Changes made only with the mouse, by selecting and checking, do not count: cancel quits with
    // no question.
    const AppRun mouseOnly = ws.run(u"select cmbYesNo 1\ncheck CHK_HATRAOT 1\nclick CMD_BITUL\n"_s);
    EXPECT_EQ(mouseOnly.status, 0) << mouseOnly.transcript();
    EXPECT_TRUE(mouseOnly.messages().isEmpty());
    EXPECT_EQ(mouseOnly.events(u"quit"_s).size(), 1);

    // Typing into a text box counts as a change, so cancel asks a yes/no question, and "no" lets
    // the program quit.
    const AppRun typed = ws.run(u"type TXT_MIFAL 1234\nclick CMD_BITUL\nanswer no\n"_s);
    EXPECT_EQ(typed.status, 0) << typed.transcript();
    ASSERT_EQ(typed.messages().size(), 1);
    const QJsonObject question = typed.messages().first();
    EXPECT_EQ(textOf(question, "text"), u".האם ברצונך לשמור את השינוים"_s);
    EXPECT_EQ(textOf(question, "title"), u"שינוי הגדרות"_s);
    EXPECT_EQ(textOf(question, "buttons"), u"yesno"_s);
    EXPECT_EQ(textOf(question, "icon"), u"question"_s);
    EXPECT_EQ(typed.events(u"quit"_s).size(), 1);

    // Closing from the title bar ends the run even after typing.
    const AppRun closed = ws.run(u"type TXT_MIFAL 1234\nclose\n"_s);
    EXPECT_EQ(closed.status, 0) << closed.transcript();
    EXPECT_TRUE(closed.messages().isEmpty()) << "the title bar ends the program without the question";
}

TEST(Startup, VersionLabelShowsTheStartUpProgramsDateAlsoAtMidnight) {
    // A midnight time and an afternoon time on StartUp.exe must both give the same date-only
    // caption, day first, then month, then year.
    for (const QTime time : {QTime(0, 0, 0), QTime(13, 45, 0)}) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().file(u"C:\\ZRBGroup\\StartUp\\StartUp.exe"_s, "MZ", QDateTime(QDate(2026, 3, 7), time));
        const AppRun run = ws.run(u"dump lblVer\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(textOf(run.dumped(u"lblVer"_s), "caption"), u"גירסת חלונות דלפיר מתאריך - 07/03/2026"_s);
    }
}

TEST(Startup, FindsTheInstallationCdAndShowsTheSystemFolderAndTheDrives) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder()
        .systemFolder(u"C:\\WINDOWS\\SYSTEM32"_s)
        .drive('D', DriveType::CdRom)
        .drive('E', DriveType::CdRom)
        .drive('A', DriveType::Removable)
        .file(u"A:\\edcon\\setup.bat"_s, "floppy")
        .file(u"E:\\EDCON\\SETUP.BAT"_s, "rem");
    const AppRun run = ws.run(u"dump TXT_DiskDrive\ndump TXT_WINDOWS\ndump Drive1\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QJsonObject drives = run.dumped(u"Drive1"_s);
    const QStringList entries = drives.value("items"_L1).toVariant().toStringList();
    // The drive list holds every drive in letter order, in lower case with a colon, whatever its
    // kind.
    EXPECT_EQ(entries, (QStringList{u"a:"_s, u"c:"_s, u"d:"_s, u"e:"_s}));
    EXPECT_EQ(textOf(drives, "text"), u"c:"_s) << "the list shows the current folder's drive";
    // The shown folder uses the searched spelling edcon, not the spelling found on the disc.
    EXPECT_EQ(textOf(run.dumped(u"TXT_DiskDrive"_s), "text"), u"E:\\edcon\\"_s);
    const QJsonObject windows = run.dumped(u"TXT_WINDOWS"_s);
    EXPECT_EQ(textOf(windows, "text"), u"C:\\WINDOWS\\SYSTEM32"_s);
    // The system folder is shown in a disabled field.
    EXPECT_FALSE(windows.value("enabled"_L1).toBool());
}

TEST(Startup, RunAsButtonIsDisabledOnTerminalServerFoldersAndColouredWhenSettingsExist) {
    // Only blanks are trimmed from the distribution folder: behind a tab the settings are not found.
    for (const bool tab : {false, true}) {
        AppWorkstation ws;
        // The command line selects the ZRBTSR tree, where HAFAZA.INI names a distribution folder
        // holding RUNAS\RUNAS.DAT.
        ws.builder()
            .user(u"IDP12345"_s)
            .drive('C', DriveType::Fixed)
            .folder(u"C:\\ZRBTSR\\GUIZORBI"_s)
            .file(u"C:\\ZRBTSR\\GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\DIST\\"_s + (tab ? u"\t"_s : QString()), u"USERNAME=IDP12345"_s}))
            .file(u"C:\\DIST\\RUNAS\\RUNAS.DAT"_s, "x");
        // Setting the current folder to the ZRBGROUP tree and then leaving the field re-evaluates
        // the button, which the second dump shows enabled.
        const AppRun run = ws.run(
            u"dump Cmd_RunAs\nset TXT_CURRENT_DIR C:\\ZRBGROUP\\\nleave TXT_CURRENT_DIR\ndump Cmd_RunAs\n"_s,
            u"C:\\ZRBTSR"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        const auto dumps = run.events(u"control"_s);
        ASSERT_EQ(dumps.size(), 2);
        EXPECT_FALSE(dumps[0].value("enabled"_L1).toBool());
        // The cyan colour marks the RUNAS.DAT found under the distribution folder. A trailing tab
        // keeps that path from resolving, so no colour is set.
        EXPECT_EQ(textOf(dumps[0], "color"), tab ? QString() : u"#00ffff"_s) << tab;
        EXPECT_TRUE(dumps[1].value("enabled"_L1).toBool());
    }
}

TEST(Startup, VevAndIdhUserIdsTakeTheDistributionFolderOnDriveP) {
    struct Case {
        const char16_t* userLine;
        const char16_t* distrib;
    };
    // The prefix test ignores case, since vev and IDH both qualify. Other ids keep the DISTRIB
    // value read from the file.
    const Case cases[] = {
        {u"USERNAME=vev1234", u"P:\\GUI\\"},
        {u"USERNAME=IDH0001", u"P:\\GUI\\"},
        {u"USERNAME=IDP12345", u"C:\\DIST\\"},
        // Only blanks are trimmed from the id: a tab leaves it in no class.
        {u"USERNAME=\tVEV1234", u"C:\\DIST\\"},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().file(u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s,
                          ansiLines({u"DISTRIB=C:\\DIST\\"_s, QString::fromUtf16(c.userLine)}));
        const AppRun run = ws.run(u"dump TXT_DISTRIB\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(textOf(run.dumped(u"TXT_DISTRIB"_s), "text"), QString::fromUtf16(c.distrib))
            << QString::fromUtf16(c.userLine).toStdString();
    }
}

TEST(Startup, DownloadSiteControlsFollowTheDistributionType) {
    struct Case {
        const char16_t* type;
        bool siteVisible, siteEnabled, folderVisible;
        int siteIndex;
    };
    // Exact type 6 shows the site list enabled on row 1, with an Ip_Url download setting present.
    // Type 9 hides the site list and shows the folder box and its button. Type 4 shows the site
    // list disabled.
    const Case cases[] = {
        {u"6 - אינטרנט", true, true, false, 1},
        {u"9 - פתיחה מקובץ ברשת", false, false, false, -1},
        {u"4 - שיגור קבצים ועדכון תוכנה", true, false, false, -1},
        {u"6 - internet", true, false, false, -1}, // not exactly an entry: the last row
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder()
            .file(u"C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"SUGHAFAZA="_s + QString::fromUtf16(c.type)}))
            .setting(u"ZRBGroup\\Applications"_s, u"DownLoad"_s, u"Ip_Url"_s, u"10.20.1.16"_s);
        const AppRun run = ws.run(u"dump Cmb_WebZorbi\ndump txt_HAFAZA_9\ndump cmd_HAFAZA_9\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        const QJsonObject site = run.dumped(u"Cmb_WebZorbi"_s);
        const std::string type = QString::fromUtf16(c.type).toStdString();
        EXPECT_EQ(site.value("visible"_L1).toBool(), c.siteVisible) << type;
        if (c.siteVisible) {
            EXPECT_EQ(site.value("enabled"_L1).toBool(), c.siteEnabled) << type;
        }
        if (c.siteIndex >= 0) {
            EXPECT_EQ(site.value("listIndex"_L1).toInt(), c.siteIndex) << type;
        }
        // The type-9 folder box and its button must be visible exactly when the site list is
        // hidden.
        const bool typeNine = !c.siteVisible;
        EXPECT_EQ(run.dumped(u"txt_HAFAZA_9"_s).value("visible"_L1).toBool(), typeNine) << type;
        EXPECT_EQ(run.dumped(u"cmd_HAFAZA_9"_s).value("visible"_L1).toBool(), typeNine) << type;
    }
}

TEST(Startup, UnattendedRunTruncatesTheLogWritesItsFirstLineAndShowsNoWindow) {
    AppWorkstation ws;
    ws.installOn('C');
    // The log starts with an old line, which an unattended run must not keep.
    ws.builder().programFolder(u"C:\\PROG"_s).file(u"C:\\PROG\\Zorbiut.log"_s, "old line\r\n");
    for (int round = 0; round < 2; ++round) {
        // An empty script with the command "JAVA;" runs unattended. Two rounds show the log is
        // truncated on each run, not appended, so only the begin line remains.
        const AppRun run = ws.run({}, u"JAVA;"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_TRUE(run.events(u"open"_s).isEmpty());
        EXPECT_EQ(run.events(u"quit"_s).size(), 1);
        EXPECT_EQ(ws.bytes(u"C:\\PROG\\Zorbiut.log"_s), "14:05:09 - Begin Zorbiut with Command JAVA;\r\n");
    }
    // A later interactive run leaves the log as the last unattended run wrote it.
    const AppRun interactive = ws.run(u"click CMD_BITUL\n"_s);
    EXPECT_EQ(interactive.status, 0) << interactive.transcript();
    EXPECT_EQ(ws.bytes(u"C:\\PROG\\Zorbiut.log"_s), "14:05:09 - Begin Zorbiut with Command JAVA;\r\n");
}

TEST(Startup, InteractiveRunNeverCreatesTheLog) {
    AppWorkstation ws;
    ws.installOn('C');
    // The program folder exists but holds no log, so any log afterwards would have come from this
    // interactive run.
    ws.builder().programFolder(u"C:\\PROG"_s).folder(u"C:\\PROG"_s);
    const AppRun run = ws.run(u"click CMD_BITUL\n"_s);
    EXPECT_EQ(run.status, 0) << run.transcript();
    EXPECT_FALSE(ws.exists(u"C:\\PROG\\Zorbiut.log"_s));
}

// Nobody watches the unattended run: what the window would have said goes to
// the log, and the run answers why it could not do its work.
TEST(Startup, UnattendedRunThatFindsNoInstallationLogsInsteadOfShowingAndFails) {
    AppWorkstation ws;
    // The set clock stamps every log line with 09:01:02. Lower-case "java;" also runs unattended.
    ws.builder()
        .user(u"IDP12345"_s)
        .now(QTime(9, 1, 2))
        .drive('C', DriveType::Fixed)
        .programFolder(u"C:\\PROG"_s)
        .folder(u"C:\\PROG"_s);
    const AppRun run = ws.run({}, u"java;"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // Three lines are written in ANSI: the begin line, a Konan line with an empty value because no
    // drive qualified, and the message text the window would have shown.
    EXPECT_EQ(ws.bytes(u"C:\\PROG\\Zorbiut.log"_s),
              text::encodeAnsi(u"09:01:02 - Begin Zorbiut with Command java;\r\n09:01:02 - Konan = \r\n"
                               u"09:01:02 - לא מצליח לזהות את הכונן בו מותקנת תוכנת זורבי פרו\r\n"_s));
    // unattendedFailure is an optional text that is set here because start-up failed.
    ASSERT_TRUE(run.unattendedFailure);
    EXPECT_TRUE(run.unattendedFailure->contains(u"no installation"_s))
        << run.unattendedFailure->toStdString();
}

TEST(Startup, UnattendedRunWithoutItsClientFolderLogsTheRouteMessageAndFails) {
    AppWorkstation ws;
    // RegDrive points at D, which has no ZRBGROUP tree, so the client folder route fails without
    // any probing.
    ws.builder()
        .user(u"IDP12345"_s)
        .now(QTime(9, 1, 2))
        .drive('C', DriveType::Fixed)
        .drive('D', DriveType::Fixed)
        .programFolder(u"C:\\PROG"_s)
        .folder(u"C:\\PROG"_s)
        .setting(u"ZRBGroup\\Applications"_s, u"ZorbiUT"_s, u"RegDrive"_s, u"D:\\"_s);
    const AppRun run = ws.run({}, u"JAVA;"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // The route message spans two log lines: its text, then the missing folder path after the
    // CRLF.
    EXPECT_EQ(ws.bytes(u"C:\\PROG\\Zorbiut.log"_s),
              text::encodeAnsi(u"09:01:02 - Begin Zorbiut with Command JAVA;\r\n"
                               u"09:01:02 - לא קיים ניתוב לספריית העבודה\r\nD:\\ZRBGROUP\\GUIZORBI\\\r\n"_s));
    ASSERT_TRUE(run.unattendedFailure);
    EXPECT_EQ(*run.unattendedFailure, u"there is no route to the client folder D:\\ZRBGROUP\\GUIZORBI\\"_s);
    EXPECT_EQ(ws.platform().setting(u"ZRBGroup\\Applications"_s, u"ZorbiUT"_s, u"RegDrive"_s), QString())
        << "the next start probes the drives again";
}

} // namespace

namespace {

TEST(Startup, UnattendedRunTakesThePathAfterTheSemicolon) {
    AppWorkstation ws;
    // D carries a GUIZORBI folder, so the path after the semicolon can serve as the root.
    ws.builder()
        .user(u"IDP12345"_s)
        .now(QTime(7, 0, 0))
        .drive('C', DriveType::Fixed)
        .drive('D', DriveType::Fixed)
        .programFolder(u"C:\\PROG"_s)
        .folder(u"C:\\PROG"_s)
        .folder(u"D:\\ZRBGROUP\\GUIZORBI"_s);
    // Text after the semicolon is taken as the installation path, as an interactive command line
    // would be. The run stays unattended.
    const AppRun run = ws.run({}, u"JAVA;d:\\zrbgroup"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // Only the begin line is logged, because start-up succeeded and nothing failed.
    EXPECT_EQ(ws.bytes(u"C:\\PROG\\Zorbiut.log"_s),
              "07:00:00 - Begin Zorbiut with Command JAVA;d:\\zrbgroup\r\n");
    EXPECT_TRUE(ws.exists(u"D:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"_s)) << "the parameters were read from D";
}

} // namespace
