/*
 * Runs the whole program on a prepared workstation from text scripts of steps: click, type, cell,
 * answer, dump and timer. Each ws.run returns an AppRun whose events, dumped controls and shown
 * messages the tests inspect. Runs on the same AppWorkstation share its files, so a later run
 * reads the RunAs.dat an earlier run saved. The tests cover the access-code window, the default
 * grid, saving, checking, erasing, read-only cells, and load failures that close the settings
 * window through its timer.
 */
#include "RunAsFixture.h"

#include <QJsonArray>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Six rows of three cells. Row 2 shows ten asterisks, not the password.
const QJsonArray defaults{
    row({u""_s, u"נתון"_s, u"הערה"_s}),
    row({u"1"_s, u"IDP12345"_s, u"RunAs User"_s}),
    row({u"2"_s, u"**********"_s, u"Password"_s}),
    row({u"3"_s, u"ZRB"_s, u"Domain"_s}),
    row({u"4"_s, u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE"_s, u"Exe"_s}),
    row({u"5"_s, u"C:\\"_s, u"Drive of ZorbiVer.exe"_s}),
};

// Each "cell" step writes a value into column 1 of rows 1 to 3: user, password and domain.
const QString recordSettings = u"cell Vs 1 1 TECH.ADMIN\ncell Vs 2 1 סוד 12!\ncell Vs 3 1 ZRBDOM\n"_s;

// "סוד 12!" has seven characters (three letters, a blank, two digits and '!'), so the password row
// shows seven asterisks.
const QJsonArray recorded{
    row({u""_s, u"נתון"_s, u"הערה"_s}),
    row({u"1"_s, u"TECH.ADMIN"_s, u"RunAs User"_s}),
    row({u"2"_s, u"*******"_s, u"Password"_s}),
    row({u"3"_s, u"ZRBDOM"_s, u"Domain"_s}),
    row({u"4"_s, u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE"_s, u"Exe"_s}),
    row({u"5"_s, u"C:\\"_s, u"Drive of ZorbiVer.exe"_s}),
};

const Shown saved{u"הגדרות Run As"_s, u"ההגדרות נשמרו"_s, u"information"_s, u"ok"_s, true, false};

// Collects, in order, the form name of every "open" event in the run.
QStringList openedWindows(const AppRun& run) {
    QStringList names;
    for (const auto& line : run.events(u"open"_s))
        names.append(textOf(line, "form"));
    return names;
}

TEST(RunAsAccess, AWrongCodeKeepsTheCodeWindowOpenAndTheSettingsShut) {
    AppWorkstation ws;
    prepareRunAs(ws);
    // The first code is one digit short and the second one digit too long. Each failed try shows a
    // message that the script answers with ok.
    const AppRun run =
        ws.run(u"click Cmd_RunAs\ntype Txt_Sisma 58260\nclick Cmd_Ishur\nanswer ok\n"
               u"type Txt_Sisma 5826045\nclick Cmd_Ishur\nanswer ok\ndump Txt_Sisma\nclick Cmd_Bitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const Shown wrong{
        u"RunAs כניסה להגדרות "_s, u"הסיסמה אינה נכונה"_s, u"information"_s, u"ok"_s, true, false};
    EXPECT_EQ(messagesOf(run), (QList<Shown>{wrong, wrong}));
    EXPECT_EQ(textOf(run.dumped(u"Txt_Sisma"_s), "form"), u"PSisma"_s) << "still the active window";
    EXPECT_EQ(openedWindows(run), (QStringList{u"Phafprm"_s, u"PSisma"_s}));
    // Neither wrong code creates the store folder.
    EXPECT_FALSE(ws.exists(storeFolder));
}

TEST(RunAsSettings, ANewStoreShowsTheDefaultsAndCancellingLeavesNoFolder) {
    AppWorkstation ws;
    prepareRunAs(ws);
    const AppRun run = ws.run(openSettings() + u"dump Vs\nclick Cmd_Bitul\ndump Cmd_RunAs\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(openedWindows(run), (QStringList{u"Phafprm"_s, u"PSisma"_s, u"PrmRunAs"_s}));
    EXPECT_EQ(run.dumped(u"Vs"_s).value(u"cells"_s).toArray(), defaults);
    EXPECT_TRUE(messagesOf(run).isEmpty());
    EXPECT_FALSE(ws.exists(storeFolder)) << "an empty RUNAS folder stays behind";
    // A null color means Cmd_RunAs keeps its plain color while no store file exists. The saving
    // test expects #00ffff once one does.
    EXPECT_TRUE(run.dumped(u"Cmd_RunAs"_s).value(u"color"_s).isNull());
}

TEST(RunAsSettings, TheVersionProgramIsTheOneOfTheClientSettingsSystemPath) {
    AppWorkstation ws;
    prepareRunAs(ws);
    // Writing Emu.ini again after prepareRunAs replaces the file. The lower-case system path comes
    // back upper-cased, and row 5 takes the drive of that path.
    ws.builder().file(u"C:\\ZRBGROUP\\startup\\Emu.ini"_s, emuSettings(u"e:\\apps\\zorbi"_s));
    const AppRun run = ws.run(openSettings() + u"dump Vs\nclick Cmd_Bdika\nclick Cmd_Bitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QJsonArray cells = run.dumped(u"Vs"_s).value(u"cells"_s).toArray();
    EXPECT_EQ(cells[4], row({u"4"_s, u"E:\\APPS\\ZORBI\\GUIZORBI\\ZORBIVER.EXE"_s, u"Exe"_s}));
    EXPECT_EQ(cells[5], row({u"5"_s, u"E:\\"_s, u"Drive of ZorbiVer.exe"_s}));
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(textOf(starts[0], "command"), u"E:\\APPS\\ZORBI\\GUIZORBI\\ZORBIVER.EXE CHECK_RUNAS"_s);
    EXPECT_EQ(starts[0].value(u"error"_s).toInt(), 53) << "no such drive on this workstation";
}

TEST(RunAsSettings, SavedSettingsReopenInClearTextAndTheFileHoldsNoneOfIt) {
    AppWorkstation ws;
    prepareRunAs(ws);
    // The last "answer ok" closes the message shown after the settings are saved.
    const AppRun first =
        ws.run(openSettings() + recordSettings + u"click Cmd_Ishur\nanswer ok\ndump Cmd_RunAs\n"_s);
    ASSERT_EQ(first.status, 0) << first.transcript();
    EXPECT_EQ(messagesOf(first), QList<Shown>{saved});
    EXPECT_EQ(first.dumped(u"Cmd_RunAs"_s).value(u"color"_s).toString(), u"#00ffff"_s);
    ASSERT_TRUE(ws.exists(storeFile));

    const QByteArray file = ws.bytes(storeFile);
    // For the ASCII strings, UTF-8 bytes are the same as code-page bytes, so their absence holds
    // whichever encoding the file uses.
    for (const QString& clear :
         {u"TECH.ADMIN"_s, u"ZRBDOM"_s, u"סוד"_s, u"12!"_s, u"RunAs User"_s, u"Password"_s, u"Domain"_s,
          u"ZORBIVER.EXE"_s, u"GUIZORBI"_s, u"Drive of"_s, u"נתון"_s, u"הערה"_s})
        EXPECT_FALSE(file.contains(clear.toUtf8())) << clear.toStdString() << " stands in clear in RunAs.dat";

    // The second run reads the saved file back in. The password cell again shows asterisks, and
    // the show-password button presents the clear text in a message with no title and no icon.
    const AppRun second =
        ws.run(openSettings() +
               u"dump Vs\nclick Cmd_Show_User_Password\nanswer ok\nclick Cmd_Bitul\ndump Cmd_RunAs\n"_s);
    ASSERT_EQ(second.status, 0) << second.transcript();
    EXPECT_EQ(second.dumped(u"Vs"_s).value(u"cells"_s).toArray(), recorded);
    const Shown password{u""_s, u"סוד 12!"_s, u"none"_s, u"ok"_s, false, false};
    EXPECT_EQ(messagesOf(second), QList<Shown>{password});
    EXPECT_EQ(second.dumped(u"Cmd_RunAs"_s).value(u"color"_s).toString(), u"#00ffff"_s)
        << "the main window saw the file";
    EXPECT_TRUE(ws.exists(storeFile)) << "cancelling keeps what was saved before";
}

TEST(RunAsSettings, CheckSavesThenStartsTheVersionProgramAndKeepsShowingClearText) {
    AppWorkstation ws;
    prepareRunAs(ws);
    // Checking saves the file and then starts the version program with CHECK_RUNAS in a normal
    // window. Afterwards the grid shows the same cells as before, with the password still hidden.
    const AppRun run =
        ws.run(openSettings() + recordSettings + u"click Cmd_Bdika\ndump Vs\nclick Cmd_Bitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    EXPECT_EQ(textOf(starts[0], "command"), u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE CHECK_RUNAS"_s);
    EXPECT_EQ(textOf(starts[0], "window"), u"normal"_s);
    EXPECT_FALSE(starts[0].contains(u"error"_s));
    EXPECT_EQ(run.dumped(u"Vs"_s).value(u"cells"_s).toArray(), recorded);
    EXPECT_TRUE(ws.exists(storeFile));
}

TEST(RunAsSettings, ErasingThenCancellingLeavesNeitherFileNorFolder) {
    AppWorkstation ws;
    prepareRunAs(ws);
    // Saving the defaults first gives the erase runs a file to delete.
    ASSERT_EQ(ws.run(openSettings() + u"click Cmd_Ishur\nanswer ok\n"_s).status, 0);
    ASSERT_TRUE(ws.exists(storeFile));

    // Answering no to the confirmation leaves the saved file untouched.
    const AppRun declined = ws.run(openSettings() + u"click Cmd_Erase\nanswer no\nclick Cmd_Bitul\n"_s);
    ASSERT_EQ(declined.status, 0) << declined.transcript();
    EXPECT_TRUE(ws.exists(storeFile));

    const AppRun run =
        ws.run(openSettings() +
               u"click Cmd_Erase\nanswer yes\nanswer ok\ndump Vs\nclick Cmd_Bitul\ndump Cmd_RunAs\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QString title = u"מחיקת הגדרות Run As"_s;
    EXPECT_EQ(
        messagesOf(run),
        (QList<Shown>{{title, u"נא לאשר מחקת הגדרות\nRunAs"_s, u"information"_s, u"yesno"_s, true, false},
                      {title, u"ההגדרות נמחקו"_s, u"information"_s, u"ok"_s, true, false}}));
    EXPECT_EQ(run.dumped(u"Vs"_s).value(u"cells"_s).toArray(), defaults) << "the grid keeps its contents";
    EXPECT_TRUE(run.dumped(u"Cmd_RunAs"_s).value(u"color"_s).isNull());
    EXPECT_FALSE(ws.exists(storeFile));
    // Erasing removes both the file and the RUNAS folder it lived in.
    EXPECT_FALSE(ws.exists(storeFolder));
}

TEST(RunAsSettings, OnlyValueCellsAreTyped) {
    AppWorkstation ws;
    prepareRunAs(ws);
    // Each step writes into a cell that is not a value cell. The run stops with status 2, and its
    // last event's message says the cell is read-only.
    for (const QString& step : {u"cell Vs 1 2 note"_s, u"cell Vs 0 1 heading"_s, u"cell Vs 1 0 x"_s}) {
        const AppRun run = ws.run(openSettings() + step + u'\n');
        EXPECT_EQ(run.status, 2) << step.toStdString();
        EXPECT_TRUE(textOf(run.last(), "message").contains(u"is read-only"_s)) << run.transcript();
    }
}

// The arrange step changes the workstation after prepareRunAs, and the parameters are handed to
// prepareRunAs.
struct LoadFailure {
    const char* name;
    std::function<void(AppWorkstation&)> arrange;
    Parameters parameters;
    Shown message;
};

TEST(RunAsSettings, ALoadFailureSaysWhyAndTheWindowClosesItself) {
    // Shared opening of the load-failure text. The cases append the reason, and the texts are
    // compared only as prefixes, so any system error text after ": " is left unpinned.
    const QString loadFailed =
        u"נכשלה טעינת קובץ ההגדרות של\nRunAs\n\nשגיאה\n321\nP:\\GUI\\RUNAS\\RunAs.dat: "_s;
    const LoadFailure failures[] = {
        {"damaged file",
         [](AppWorkstation& ws) { ws.builder().file(storeFile, QByteArray("ZORBIUT GRID 1\r\nSHAPE\t6")); },
         {},
         {u"RunAs"_s,
          loadFailed +
              u"damaged grid file: it ends in the middle of a line\n\nנא להודיע על כך למוקד בזורבי"_s,
          u"information"_s, u"ok"_s, true, false}},
        {"another grid",
         [](AppWorkstation& ws) {
             // A well-formed grid of one row and one column, which is not the settings' shape of
             // six rows and three columns.
             ws.builder().file(storeFile,
                               QByteArray("ZORBIUT GRID 1\r\nSHAPE\t1\t1\t0\t0\r\nROW\t\ta\tb\r\nEND\r\n"));
         },
         {},
         {u"RunAs"_s,
          loadFailed +
              u"not the six rows and three columns of the settings\n\nנא להודיע על כך למוקד בזורבי"_s,
          u"information"_s, u"ok"_s, true, false}},
        {"file that is a folder",
         [](AppWorkstation& ws) { ws.builder().folder(storeFile); },
         {},
         {u"RunAs"_s,
          u"נכשלה הגישה אל קובץ ההגדרות של\nRunAs\n\nשגיאה\n75\nP:\\GUI\\RUNAS\\RunAs.dat: a folder, not a file"_s,
          u"information"_s, u"ok"_s, true, false}},
        {"distribution folder missing",
         [](AppWorkstation&) {},
         Parameters{}.withDistrib(u"P:\\NOWHERE\\"_s),
         {u"תקלה"_s, u"נכשל ניסיון יצירת התיקייה\nP:\\NOWHERE\\RUNAS\n\n\nשגיאה\n75\nP:\\NOWHERE\\RUNAS: "_s,
          u"information"_s, u"ok"_s, true, false}},
    };
    for (const LoadFailure& failure : failures) {
        AppWorkstation ws;
        prepareRunAs(ws, failure.parameters);
        failure.arrange(ws);
        // Bytes are captured only for a file that exists beforehand, so the no-write check covers
        // the cases that wrote one.
        const QByteArray before = ws.exists(storeFile) ? ws.bytes(storeFile) : QByteArray();
        const AppRun run =
            ws.run(openSettings() + u"answer ok\ndump Timer_Unload\ndump Cmd_Ishur\ntimer Timer_Unload\n"
                                    u"dump Cmd_RunAs\n"_s);
        ASSERT_EQ(run.status, 0) << failure.name << run.transcript();
        const QList<Shown> shown = messagesOf(run);
        ASSERT_EQ(shown.size(), 1) << failure.name;
        EXPECT_EQ(shown[0].title, failure.message.title) << failure.name;
        EXPECT_TRUE(shown[0].text.startsWith(failure.message.text))
            << failure.name << ": " << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].icon, u"information"_s);
        EXPECT_TRUE(shown[0].rtl);
        EXPECT_EQ(run.dumped(u"Timer_Unload"_s).value(u"interval"_s).toInt(), 300) << failure.name;
        // The OK button stays disabled during the 300 ms wait, so nothing can be saved from a
        // window that failed to load.
        EXPECT_FALSE(run.dumped(u"Cmd_Ishur"_s).value(u"enabled"_s).toBool()) << failure.name;
        EXPECT_EQ(textOf(run.dumped(u"Cmd_RunAs"_s), "form"), u"Phafprm"_s)
            << failure.name << ": the timer closed it";
        if (!before.isEmpty()) {
            EXPECT_EQ(ws.bytes(storeFile), before) << failure.name << ": nothing is written";
        }
    }
}

} // namespace
