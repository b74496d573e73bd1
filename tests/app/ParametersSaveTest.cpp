/*
 * Checks what the save button CMD_ISHUR writes: HAFAZA.INI with its keys in a fixed order and its
 * values fixed up, the companion files, a package folder and a setting. It also checks how the
 * save behaves when its field checks or its writes fail. Tests seed files with the builder, change
 * fields with set, type, select and check, then compare file bytes. CMD_BITUL leaves the window
 * and asks about unsaved changes when typing has marked them. Failure cases make a file read-only
 * or put a file or folder in the way; the reason line is compared with qt_error_string of the
 * expected errno.
 */
#include "FieldChecks.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The type whose checks need every field the checks look at.
const QString typeFour = u"4 - שיגור קבצים ועדכון תוכנה"_s;

// A complete set of parameters for a type that needs every field.
QByteArray completeParameters() {
    // Every field the type-four checks require is filled, so a save from this file passes unless a
    // test empties one.
    return ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP00001"_s, u"PRINTER=HP"_s,
                      u"SUGHAFAZA="_s + typeFour, u"ZRBGROUP=C:\\"_s, u"MIFAL=1234"_s});
}

// With type 0 and every field blank, fifteen keys are written in a fixed order with empty values.
// SUGHAFAZA gets the type 0 label. NETUSE, ZIP_FILE and MSGUPDATE are not written here.
TEST(ParametersSave, TypeZeroWithEveryFieldEmptyWritesExactlyFifteenLines) {
    AppWorkstation ws;
    ws.installOn('C');
    QString script;
    // "set" with no text empties the field.
    for (const char16_t* field :
         {u"TXT_DISTRIB", u"TXT_USERNAME", u"TXT_MADPESET", u"TXT_TrnPath", u"TXT_ZRBGROUP", u"TXT_WINDOWS",
          u"TXT_MIFAL", u"TXT_HOST", u"TXT_HOST2", u"TXT_TDIRUT", u"Txt_Map", u"TXT_HTTP", u"TXT_SERVER_NAME",
          u"TXT_COMPONENT", u"txt_HAFAZA_9", u"CMB_ZORBIVER"})
        script += u"set "_s + QString::fromUtf16(field) + u'\n';
    // The typed blank marks the settings as changed; the save clears the mark,
    // so that leaving asks nothing.
    script += u"type TXT_MIFAL  \nclick CMD_ISHUR\nclick CMD_BITUL\n"_s;
    // No messages appear: type 0 skips the checks, and the cleared mark means CMD_BITUL asks
    // nothing.
    const AppRun run = ws.run(script);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    EXPECT_EQ(ws.bytes(parametersPath),
              ansiLines({u"DISTRIB="_s, u"USERNAME="_s, u"PRINTER="_s, u"SUGHAFAZA=0 - אין הפצה"_s,
                         u"TRNPATH="_s, u"ZRBGROUP="_s, u"WINDOWS="_s, u"MIFAL="_s, u"HOST="_s, u"HOST2="_s,
                         u"TDIRUT="_s, u"HTTP="_s, u"INTERNET="_s, u"SERVERCO="_s, u"SUGBDIKA="_s}));
}

// The seeded keys are out of order and include an unknown COMMENT line. The save writes the known
// keys in its own order, drops COMMENT and writes the values fixed up. Choosing web item 1
// replaces HTTP, INTERNET and SERVERCO. The companion files are written or deleted from their
// fields, and type 6 also creates a package folder and sets a value.
TEST(ParametersSave, FullParametersRoundTripInTheFilesOrderWithTheirFixUps) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder()
        .systemFolder(u"C:\\WINDOWS\\SYSTEM32"_s)
        .file(parametersPath, ansiLines({
                                  u"MSGUPDATE=TRUE"_s,
                                  u"ZIP_FILE=\\\\SERVER\\ZIP\\"_s,
                                  u"NETUSE=\\\\SERVER\\SHARE"_s,
                                  u"COMMENT=not a key"_s,
                                  u"SUGBDIKA=DateOnly"_s,
                                  u"ZRBGROUP=D:\\ZRBGROUP\\"_s,
                                  u"TRNPATH=C:\\ZRBGROUP\\GUIZORBI\\TRN"_s,
                                  u"SUGHAFAZA=6 - אינטרנט"_s,
                                  u"PRINTER=  מדפסת ראשית  "_s,
                                  u"USERNAME=IDP00001"_s,
                                  u"DISTRIB=C:\\GUI\\"_s,
                                  u"MIFAL=0001"_s,
                                  u"HOST=10.0.0.1"_s,
                                  u"HOST2=   "_s,
                                  u"TDIRUT=  15 "_s,
                              }))
        .folder(u"C:\\GUI"_s)
        .file(clientFolder + u"ARDOPATH.INI"_s, "D:\\ARDO\\\r\n")
        .file(clientFolder + u"VATEL.INI"_s, "D:\\VATEL\\\r\n");
    // TXT_ZRBGROUP is dumped before the save to show that loading already cut it to the drive
    // root.
    const AppRun run = ws.run(u"dump TXT_ZRBGROUP\n"
                              u"type TXT_MIFAL 1234\n"
                              u"select Cmb_WebZorbi 1\n"
                              u"check CHK_HATRAOT 1\n"
                              u"set TXT_RETRO  D:\\RET\\  \n"
                              u"set TXT_ARDO_PATH\n"
                              u"set TXT_7XX_PATH   \n"
                              u"set Txt_TreePath D:\\TREE\n"
                              u"click CMD_ISHUR\n"
                              u"dump TXT_TrnPath\n"
                              u"dump TXT_WINDOWS\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    EXPECT_EQ(shown(run, u"TXT_ZRBGROUP"_s), u"D:\\"_s);
    // After the save, the fields themselves show the fix-ups: TRNPATH and WINDOWS gain a trailing
    // backslash.
    EXPECT_EQ(shown(run, u"TXT_TrnPath"_s), u"C:\\ZRBGROUP\\GUIZORBI\\TRN\\"_s);
    EXPECT_EQ(shown(run, u"TXT_WINDOWS"_s), u"C:\\WINDOWS\\SYSTEM32\\"_s);

    // PRINTER and TDIRUT lose their blanks, HOST2 becomes empty, and NETUSE, ZIP_FILE, SUGBDIKA
    // and MSGUPDATE follow the fixed fifteen keys.
    EXPECT_EQ(ws.bytes(parametersPath), ansiLines({
                                            u"DISTRIB=C:\\GUI\\"_s,
                                            u"USERNAME=IDP00001"_s,
                                            u"PRINTER=מדפסת ראשית"_s,
                                            u"SUGHAFAZA=6 - אינטרנט"_s,
                                            u"TRNPATH=C:\\ZRBGROUP\\GUIZORBI\\TRN\\"_s,
                                            u"ZRBGROUP=D:\\"_s,
                                            u"WINDOWS=C:\\WINDOWS\\SYSTEM32\\"_s,
                                            u"MIFAL=1234"_s,
                                            u"HOST=10.0.0.1"_s,
                                            u"HOST2="_s,
                                            u"TDIRUT=15"_s,
                                            u"HTTP=http"_s,
                                            u"INTERNET=internet"_s,
                                            u"SERVERCO=testim/upfiles2.asp"_s,
                                            u"NETUSE=\\\\SERVER\\SHARE"_s,
                                            u"ZIP_FILE=\\\\SERVER\\ZIP\\"_s,
                                            u"SUGBDIKA=DateOnly"_s,
                                            u"MSGUPDATE=TRUE"_s,
                                        }));
    // The checked box writes a fixed alerts line. RETRO.INI is trimmed on both sides, although
    // loading trims only leading blanks, and TREEPATH.INI gains a trailing backslash.
    EXPECT_EQ(ws.bytes(clientFolder + u"ALERTS.INI"_s), "Alerts are active\r\n");
    EXPECT_EQ(ws.bytes(clientFolder + u"RETRO.INI"_s), "D:\\RET\\\r\n");
    EXPECT_EQ(ws.bytes(clientFolder + u"TREEPATH.INI"_s), "D:\\TREE\\\r\n");
    // Emptied ARDO and 7XX fields delete their files rather than leave them empty.
    EXPECT_FALSE(ws.exists(clientFolder + u"ARDOPATH.INI"_s));
    EXPECT_FALSE(ws.exists(clientFolder + u"VATEL.INI"_s));
    // The DISTRIB folder is made under the distribution folder C:\GUI\, and Ip_Url is written
    // because type 6 is chosen.
    EXPECT_TRUE(ws.platform().folderExists(u"C:\\GUI\\DISTRIB"_s));
    EXPECT_EQ(ws.platform().setting(u"ZRBGroup\\Applications"_s, u"DownLoad"_s, u"Ip_Url"_s),
              u"10.20.1.16"_s);
}

TEST(ParametersSave, EmptyRetroFieldLeavesItsFileAndUncheckedAlertsDeleteTheirs) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder()
        .folder(u"C:\\GUI"_s)
        .file(clientFolder + u"RETRO.INI"_s, "D:\\OLD\\RETRO\\\r\n")
        .file(clientFolder + u"ALERTS.INI"_s, "anything");
    const AppRun run = ws.run(u"set TXT_RETRO  \ncheck CHK_HATRAOT 0\nclick CMD_ISHUR\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(ws.bytes(clientFolder + u"RETRO.INI"_s), "D:\\OLD\\RETRO\\\r\n");
    EXPECT_FALSE(ws.exists(clientFolder + u"ALERTS.INI"_s));
}

// Checks run in a fixed order: user name, printer, distribution folder, ZRBGROUP folder, company
// number. Only the first empty one is reported, with focus moved to its field; HAFAZA.INI and
// RETRO.INI are left alone. E.g. the type 1 case empties DISTRIB and MIFAL and hears about DISTRIB
// only. Type 0, and a label whose first character is not a digit, pass with empty fields.
TEST(ParametersSave, ChecksStopAtTheFirstEmptyFieldWithItsMessageAndLeaveTheFilesAlone) {
    struct Case {
        const char16_t* type;
        QStringList emptied;
        const char16_t* focused; // nullptr: the save passes
        const char16_t* message;
    };
    const Case cases[] = {
        {u"4 - שיגור קבצים ועדכון תוכנה",
         {u"TXT_USERNAME"_s, u"TXT_MIFAL"_s},
         u"TXT_USERNAME",
         u"חסר זיהוי משתמש"},
        {u"4 - שיגור קבצים ועדכון תוכנה", {u"TXT_MADPESET"_s}, u"TXT_MADPESET", u"חסר שם מדפסת"},
        {u"1 - כבר לא בשימוש", {u"TXT_DISTRIB"_s, u"TXT_MIFAL"_s}, u"TXT_DISTRIB", u"חסר שם תיקיית הפצה"},
        {u"9 - פתיחה מקובץ ברשת", {u"TXT_ZRBGROUP"_s}, u"TXT_ZRBGROUP", u"חסר שם תיקיית זורבי פרו"},
        {u"4 - שיגור קבצים ועדכון תוכנה", {u"TXT_MIFAL"_s}, u"TXT_MIFAL", u"חסר מספר מפעל"},
        {u"0 - אין הפצה", {u"TXT_USERNAME"_s, u"TXT_MIFAL"_s}, nullptr, nullptr},
        {u"ש - לא ספרה", {u"TXT_USERNAME"_s}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder().folder(u"C:\\GUI"_s).file(parametersPath, completeParameters());
        // Setting the combo's text rather than selecting an index allows a label that is not in
        // its list.
        QString script = u"set CMB_SUGHAFAZA "_s + QString::fromUtf16(c.type) + u'\n';
        for (const QString& field : c.emptied)
            script += u"set "_s + field + u"   \n"_s;
        script += u"check CHK_HATRAOT 1\nset TXT_RETRO D:\\NEW\\\nclick CMD_ISHUR\n"_s;
        if (c.focused != nullptr)
            script += u"answer ok\ndump "_s + QString::fromUtf16(c.focused) + u'\n';
        const AppRun run = ws.run(script);
        const std::string label =
            QString::fromUtf16(c.type).toStdString() + " " + c.emptied.join(u',').toStdString();
        ASSERT_EQ(run.status, 0) << label << run.transcript();
        // The alerts file is written before the checks, whatever they find.
        EXPECT_EQ(ws.bytes(clientFolder + u"ALERTS.INI"_s), "Alerts are active\r\n") << label;
        if (c.focused == nullptr) {
            EXPECT_TRUE(run.messages().isEmpty()) << label;
            // A passing save rewrites HAFAZA.INI, seen as bytes that differ from the seeded ones.
            EXPECT_NE(ws.bytes(parametersPath), completeParameters()) << label;
            EXPECT_EQ(ws.bytes(clientFolder + u"RETRO.INI"_s), "D:\\NEW\\\r\n") << label;
            continue;
        }
        ASSERT_EQ(run.messages().size(), 1) << label;
        const QJsonObject message = run.messages().first();
        EXPECT_EQ(textOf(message, "text"), QString::fromUtf16(c.message)) << label;
        EXPECT_EQ(textOf(message, "title"), u"פרמטרים להפצה"_s) << label;
        EXPECT_EQ(textOf(message, "icon"), u"exclamation"_s) << label;
        EXPECT_TRUE(message.value("right"_L1).toBool()) << label;
        EXPECT_TRUE(run.dumped(QString::fromUtf16(c.focused)).value("focused"_L1).toBool()) << label;
        EXPECT_EQ(ws.bytes(parametersPath), completeParameters()) << label;
        EXPECT_EQ(ws.bytes(clientFolder + u"RETRO.INI"_s), QByteArray()) << label;
    }
}

// What the save could not do is said, naming the Windows path or setting and
// the system's reason, never where the host keeps the file.
TEST(ParametersSave, FailuresOutsideTheParametersFileAreReportedInWindowsTerms) {
    // The box has three lines: a fixed heading, the name in Windows terms, and the text of errno
    // reason. named is Ip_Url for the setting and C:\GUI\DISTRIB for the folder.
    struct Case {
        const char* what;
        const char16_t* script;
        QString named;
        int reason;
    };
    const Case cases[] = {
        {"a read-only registry file", u"select CMB_SUGHAFAZA 6\nclick CMD_ISHUR\nanswer ok\n", u"Ip_Url"_s,
         EACCES},
        {"a file in the package folder's place", u"click CMD_ISHUR\nanswer ok\n", u"C:\\GUI\\DISTRIB"_s,
         EEXIST},
    };
    for (const Case& c : cases) {
        AppWorkstation ws;
        ws.installOn('C');
        ws.builder()
            .file(parametersPath, completeParameters())
            .file(u"C:\\GUI\\DISTRIB"_s, "in the way")
            .registryValue(u"HKEY_CURRENT_USER\\Software"_s, u"kept"_s, u"1"_s);
        ws.platform();
        if (QString::fromUtf16(c.script).contains(u"CMB_SUGHAFAZA"_s)) {
            // The registry file sits beside the profile path; making it owner-read-only makes
            // writing Ip_Url fail with EACCES.
            const QString registry =
                QFileInfo(ws.platform().profilePath()).absolutePath() + u"/registry.reg"_s;
            ASSERT_TRUE(QFile::setPermissions(registry, QFile::ReadOwner));
        }
        const AppRun run = ws.run(QString::fromUtf16(c.script));
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_EQ(run.messages().size(), 1) << c.what << run.transcript();
        const QString text = textOf(run.messages().first(), "text");
        // Splitting on CRLF also shows there are exactly three lines.
        EXPECT_EQ(text.split(u"\r\n"_s),
                  (QStringList{u"שמירת ההגדרות נכשלה"_s, c.named, qt_error_string(c.reason)}))
            << c.what;
    }
}

// When HAFAZA.INI cannot be written, the save shows a critical box naming its Windows path and the
// reason, and the window stays open with the typed value. CMD_BITUL still asks about the changes.
// Answering "no" leaves without saving.
TEST(ParametersSave, UnwritableParametersFileIsReportedKeptAndTheChangesStayUnsaved) {
    struct Case {
        const char* what;
        bool folderInItsPlace; // else a read-only file, which the system refuses to replace
        int reason;
    };
    // Replacing a read-only file gives EACCES; a folder in the file's place gives EISDIR.
    for (const Case& c : {Case{"read-only file", false, EACCES}, Case{"folder", true, EISDIR}}) {
        AppWorkstation ws;
        ws.installOn('C');
        if (c.folderInItsPlace)
            ws.builder().folder(parametersPath);
        else
            ws.builder().file(parametersPath, completeParameters());
        const QString host = ws.hostPath(parametersPath);
        if (!c.folderInItsPlace) {
            ASSERT_TRUE(QFile::setPermissions(host, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }

        const AppRun run = ws.run(
            u"type TXT_MIFAL 9876\nclick CMD_ISHUR\nanswer ok\ndump TXT_MIFAL\nclick CMD_BITUL\nanswer no\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_EQ(run.messages().size(), 2) << c.what << run.transcript();
        const QJsonObject failure = run.messages().first();
        EXPECT_EQ(textOf(failure, "icon"), u"critical"_s) << c.what;
        EXPECT_EQ(textOf(failure, "title"), u"זורבי פרו - שגיאה"_s) << c.what;
        const QStringList lines = textOf(failure, "text").split(u"\r\n"_s);
        ASSERT_EQ(lines.size(), 3) << c.what;
        // The second line names the Windows path, never the host path behind it.
        EXPECT_EQ(lines[1], parametersPath) << c.what;
        EXPECT_EQ(lines[2], qt_error_string(c.reason)) << c.what;
        // The window stayed open, and leaving still asks about the unsaved changes.
        EXPECT_EQ(shown(run, u"TXT_MIFAL"_s), u"9876"_s) << c.what;
        EXPECT_EQ(textOf(run.messages()[1], "text"), u".האם ברצונך לשמור את השינוים"_s) << c.what;
        if (c.folderInItsPlace) {
            EXPECT_TRUE(ws.platform().folderExists(parametersPath)) << c.what;
        } else {
            EXPECT_EQ(ws.bytes(parametersPath), completeParameters()) << c.what;
        }
    }
}

} // namespace

namespace {

// Leaving, answering "yes" to saving, and then hitting an unwritable file gives a critical box and
// no quit event, and the typed value stays in its field.
TEST(ParametersSave, LeavingWithASaveThatCannotBeWrittenKeepsTheWindowOpen) {
    AppWorkstation ws;
    ws.installOn('C');
    ws.builder().folder(parametersPath);
    const AppRun run =
        ws.run(u"type TXT_MIFAL 9876\nclick CMD_BITUL\nanswer yes\nanswer ok\ndump TXT_MIFAL\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_EQ(textOf(run.messages()[1], "icon"), u"critical"_s);
    EXPECT_TRUE(run.events(u"quit"_s).isEmpty()) << "the changes would be lost with the window";
    EXPECT_EQ(shown(run, u"TXT_MIFAL"_s), u"9876"_s);
}

// Here the save is stopped by its checks instead: the missing-user-name box is shown and the
// program quits anyway, giving exactly one quit event.
TEST(ParametersSave, LeavingWithASaveThatItsChecksStopEndsTheProgramAllTheSame) {
    AppWorkstation ws;
    ws.installOn('C');
    // Typing into TXT_MIFAL marks the settings as changed, which makes CMD_BITUL ask whether to
    // save.
    const AppRun run = ws.run(u"select CMB_SUGHAFAZA 4\nset TXT_USERNAME \ntype TXT_MIFAL 1\n"
                              u"click CMD_BITUL\nanswer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_EQ(textOf(run.messages()[1], "text"), u"חסר זיהוי משתמש"_s);
    EXPECT_EQ(run.events(u"quit"_s).size(), 1);
}

} // namespace
