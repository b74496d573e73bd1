/*
 * Drives the maintenance form of a prepared workstation through scripted runs to check the
 * system-component list and the commands that copy, register and erase components.
 * prepareComponents lays out a package folder with four files and an edition list whose lines give
 * an action, a target path and sometimes a version. Each test then runs a script of focus, set,
 * type, click and answer steps. It reads back the dumped controls, the message boxes shown and the
 * program starts recorded. Every case builds its own AppWorkstation, so no case sees another's
 * files.
 */
#include "DistribFixture.h"

#include <QDir>
#include <QFile>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// Title expected on the component messages; the erase command uses its own title instead.
const QString title = u"העתקת ורישום קבצי מערכת"_s;
const QString package = u"P:\\GUI\\DISTRIB\\"_s;
// Where the version program is expected; prepareComponents leaves it out on request so that its
// start fails.
const QString tool = u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe"_s;
// This copy text and pressOk are joined with CRLF around the target path after a copy that is
// followed by registration.
const QString copied = u"ההעתקה בוצעה בהצלחה"_s;
const QString pressOk = u"כדי להשלים את רישום הקובץ לחץ על אישור"_s;

// Expected information box under the component title with an ok button; the two flags are spelled
// as every expectation in this file spells them.
Shown information(const QString& text) {
    return {title, text, u"information"_s, u"ok"_s, true, false};
}

// An edition list of the package, long enough to count.
QByteArray editionList(const QStringList& entries) {
    // The header starts with * and is long enough that the whole list clears the 80-byte minimum
    // tested below.
    QStringList lines{u"* ZORBIVER 2026.12 build 4502 - components of the client system and their places"_s};
    lines += entries;
    return ansiLines(lines);
}

// A workstation whose package holds components and an edition list, with the
// version program installed and the system folder C:\WINDOWS\SYSTEM32.
void prepareComponents(AppWorkstation& ws, const Parameters& p = {}, bool versionProgram = true) {
    prepare(ws, p);
    // Without this file the copy start fails with error 53, as
    // VersionProgramThatCannotStartIsReportedAndNothingIsRegistered checks.
    if (versionProgram)
        ws.builder().file(tool, "MZ");
    // One OCX, two DLLs in different cases and one EXE that the list must not show. The edition
    // list copies the OCX to C:\WINDOWS\SYSTEM, which is mapped to the SYSTEM32 folder given here.
    // It copies the crypt DLL below the installation, only registers ABC.DLL, and has a MUST line
    // for a file the package lacks.
    ws.builder()
        .systemFolder(u"C:\\WINDOWS\\SYSTEM32"_s)
        .file(package + u"ZRBGRID.OCX"_s, "MZ")
        .file(package + u"ZrbCrypt.dll"_s, "MZ")
        .file(package + u"ABC.DLL"_s, "MZ")
        .file(package + u"ZORBIPRO.EXE"_s, "MZ")
        .file(package + u"ZORBIVER.DAT"_s,
              editionList({u"COPY,C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX,6.0"_s,
                           u"Copy,C:\\ZRBGROUP\\GUIZORBI\\ZRBCRYPT.DLL"_s, u"register,C:\\WINDOWS\\ABC.DLL"_s,
                           u"MUST,C:\\ZRBGROUP\\GUIZORBI\\README.TXT"_s}));
}

// Command line of every program start the run recorded, in the order of the starts.
QStringList startsOf(const AppRun& run) {
    QStringList commands;
    for (const auto& start : run.events(u"start"_s))
        commands.append(textOf(start, "command"));
    return commands;
}

TEST(SystemComponents, ListIsFilledOnFocusOcxFirstAndRefilledEachTime) {
    AppWorkstation ws;
    prepareComponents(ws);
    const AppRun run = ws.run(u"focus CMB_COPY_DLL\ndump CMB_COPY_DLL\nleave CMB_COPY_DLL\n"
                              u"focus TXT_MIFAL\nfocus CMB_COPY_DLL\ndump CMB_COPY_DLL\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    // OCX names come before DLL names, names keep the case they have in the package, and
    // ZORBIPRO.EXE is left out. Three names with no repeat mean that refilling on the second focus
    // did not append to the first filling.
    const QVariantList items{u"ZRBGRID.OCX"_s, u"ABC.DLL"_s, u"ZrbCrypt.dll"_s};
    EXPECT_EQ(run.dumped(u"CMB_COPY_DLL"_s).value(u"items"_s).toVariant().toList(), items);
}

TEST(SystemComponents, ListHoldsAtMost1000NamesOcxFirst) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().folder(package);
    // Made on the host directly: a package of this size is only listed here.
    const QDir folder(ws.hostPath(package));
    for (int i = 0; i < 600; ++i) {
        // Zero padding, e.g. 7 to 007, makes the names sort in numeric order.
        const QString number = QString::number(i).rightJustified(3, u'0');
        // Each number gives one OCX and one DLL: 600 of each, 1200 files in all.
        for (const QString& name : QStringList{u"C"_s + number + u".OCX"_s, u"L"_s + number + u".DLL"_s}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        }
    }
    const AppRun run = ws.run(u"focus CMB_COPY_DLL\ndump CMB_COPY_DLL\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QVariantList items = run.dumped(u"CMB_COPY_DLL"_s).value(u"items"_s).toVariant().toList();
    // The 600 OCX names take indexes 0 to 599 and the DLLs fill the other 400, so L400 to L599 are
    // cut.
    ASSERT_EQ(items.size(), 1000);
    EXPECT_EQ(items.first().toString(), u"C000.OCX"_s);
    EXPECT_EQ(items.at(599).toString(), u"C599.OCX"_s);
    EXPECT_EQ(items.at(600).toString(), u"L000.DLL"_s);
    EXPECT_EQ(items.last().toString(), u"L399.DLL"_s);
}

TEST(SystemComponents, FillingAppendsTheBackslashToTheDistributionFolderField) {
    AppWorkstation ws;
    // The field holds P:\GUI with no backslash; filling the list must add one and still find the
    // three components in P:\GUI\DISTRIB\.
    prepareComponents(ws, Parameters().withDistrib(u"P:\\GUI"_s));
    const AppRun run = ws.run(u"focus CMB_COPY_DLL\ndump CMB_COPY_DLL\ndump TXT_DISTRIB\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(textOf(run.dumped(u"TXT_DISTRIB"_s), "text"), u"P:\\GUI\\"_s);
    EXPECT_EQ(run.dumped(u"CMB_COPY_DLL"_s).value(u"items"_s).toVariant().toList().size(), 3);
}

TEST(SystemComponents, PackageWithoutComponentsIsSaidAndLeavesTheListAsItWas) {
    AppWorkstation ws;
    prepareComponents(ws);
    const AppRun run = ws.run(
        u"focus CMB_COPY_DLL\nfocus TXT_MIFAL\nset TXT_DISTRIB P:\\EMPTY\\\nfocus CMB_COPY_DLL\nanswer ok\n"
        u"dump CMB_COPY_DLL\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run),
              QList<Shown>{information(u"לא נמצאו קבצי\n\n DLL / OCX\n\nבתיקייה\n\nP:\\EMPTY\\DISTRIB\\"_s)});
    // The three names from the first filling stay, so an empty package does not clear the list.
    EXPECT_EQ(run.dumped(u"CMB_COPY_DLL"_s).value(u"items"_s).toVariant().toList().size(), 3);
}

TEST(SystemComponents, EmptyDistributionFolderSendsTheTechnicianToIt) {
    AppWorkstation ws;
    prepareComponents(ws);
    // A field of blanks counts as empty; after the ok, the focus is put on the field.
    const AppRun run = ws.run(u"set TXT_DISTRIB  \nfocus CMB_COPY_DLL\nanswer ok\ndump TXT_DISTRIB\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), QList<Shown>{information(u"יש למלא את שם תיקיית ההפצה"_s)});
    EXPECT_TRUE(run.dumped(u"TXT_DISTRIB"_s).value(u"focused"_s).toBool()) << run.transcript();
}

TEST(SystemComponents, ClickingTheListEnablesTheCopyOnlyForAChosenName) {
    AppWorkstation ws;
    prepareComponents(ws);
    // Blanks in the list count as no choice, so the click leaves the copy button disabled; select
    // 0 picks ZRBGRID.OCX, the first item.
    const AppRun run = ws.run(u"set CMB_COPY_DLL   \nclick CMB_COPY_DLL\ndump CMD_COPY_DLL\n"
                              u"select CMB_COPY_DLL 0\ndump CMB_COPY_DLL\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // Only the two dump steps produce control events.
    const auto dumps = run.events(u"control"_s);
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_FALSE(dumps[0].value(u"enabled"_s).toBool());
    EXPECT_EQ(textOf(dumps[1], "text"), u"ZRBGRID.OCX"_s);
    // The copy can be clicked again: a disabled button would be a script error.
    const AppRun again = ws.run(u"set CMB_COPY_DLL   \nclick CMB_COPY_DLL\nselect CMB_COPY_DLL 0\n"
                                u"click CMD_COPY_DLL\nanswer ok\n"_s);
    EXPECT_EQ(again.status, 0) << again.transcript();
}

TEST(SystemComponents, CopyStartsTheVersionProgramThenRegistersAfterTheConfirmation) {
    const struct {
        const char* what;
        QString chosen;
        QString target;
    } cases[] = {
        {"into the system folder", u"ZRBGRID.OCX"_s, u"C:\\WINDOWS\\SYSTEM32\\ZRBGRID.OCX"_s},
        {"below the installation, typed in lower case", u"zrbcrypt.dll"_s,
         u"C:\\ZRBGROUP\\GUIZORBI\\ZRBCRYPT.DLL"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepareComponents(ws);
        const AppRun run =
            ws.run(u"type CMB_COPY_DLL "_s + c.chosen + u"\nclick CMD_COPY_DLL\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run),
                  QList<Shown>{information(copied + u"\r\n"_s + c.target + u"\r\n\r\n"_s + pressOk)})
            << c.what;
        // Two starts in order: the version program with COPY_AND_REGISTER, then source and target
        // joined by commas, and REGSVR32 on the target once the ok is answered.
        EXPECT_EQ(startsOf(run),
                  (QStringList{tool + u" COPY_AND_REGISTER,"_s + package + c.chosen + u","_s + c.target,
                               u"REGSVR32.EXE "_s + c.target}))
            << c.what;
        // Each start uses a normal window and records no error.
        for (const auto& start : run.events(u"start"_s)) {
            EXPECT_EQ(textOf(start, "window"), u"normal"_s);
            EXPECT_FALSE(start.contains(u"error"_s)) << c.what;
        }
    }
}

TEST(SystemComponents, OtherFilesAreCopiedWithoutRegistration) {
    AppWorkstation ws;
    prepareComponents(ws);
    // README.TXT has a MUST line and no COPY line, so only the version program starts and the
    // message is the copy text alone, with no confirmation step.
    const AppRun run =
        ws.run(u"set TXT_WINDOWS C:\\WINDOWS\nset CMB_COPY_DLL README.TXT\nclick CMD_COPY_DLL\n"
               u"answer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), QList<Shown>{information(copied)});
    EXPECT_EQ(
        startsOf(run),
        QStringList{tool +
                    u" COPY_AND_REGISTER,P:\\GUI\\DISTRIB\\README.TXT,C:\\ZRBGROUP\\GUIZORBI\\README.TXT"_s});
}

TEST(SystemComponents, CopyIsRefusedWithTheSystemsWords) {
    const struct {
        const char* what;
        QString script;
        QString message;
        QString focused;   // empty: the focus is not moved by the command
        QString more = {}; // answers to what the focus moved there brings up
    } cases[] = {
        {"no Windows folder", u"set TXT_WINDOWS  \nset CMB_COPY_DLL ZRBGRID.OCX\n"_s,
         u"יש למלא את שם תיקיית חלונות"_s, u"TXT_WINDOWS"_s},
        {"no component chosen", u"set TXT_DISTRIB P:\\EMPTY\\\nset CMB_COPY_DLL  \n"_s,
         u"עליך לבחור את קובץ המערכת המיועד להעתקה לתיקיית חלונות\""_s, u"CMB_COPY_DLL"_s, u"answer ok\n"_s},
        {"not in the edition list",
         u"set CMB_COPY_DLL other.ocx\n"_s,
         u"OTHER.OCX קובץ זה לא נמצא בקובץ הפצה - "_s,
         {}},
        {"register is not copied",
         u"set CMB_COPY_DLL abc.dll\n"_s,
         u"ABC.DLL אין מספיק נתונים להעתקת קובץ זה - "_s,
         {}},
        {"no edition list",
         u"set TXT_DISTRIB P:\\EMPTY\\\nset CMB_COPY_DLL ZRBGRID.OCX\n"_s,
         u"P:\\EMPTY\\DISTRIB\\ZORBIVER.DAT קובץ זה לא נמצא "_s,
         {}},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepareComponents(ws);
        const QString focusCheck = c.focused.isEmpty() ? QString() : u"dump "_s + c.focused + u"\n"_s;
        // The command is started from the keyboard (no focus moved by a click);
        // the first message box takes the answer.
        const AppRun run =
            ws.run(c.script + u"focus CMD_COPY_DLL\nclick CMD_COPY_DLL\nanswer ok\n"_s + c.more + focusCheck);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        ASSERT_FALSE(run.messages().isEmpty()) << c.what << run.transcript();
        // Only the first box is compared; in every case no program starts.
        EXPECT_EQ(Shown::of(run.messages().first()), information(c.message)) << c.what;
        EXPECT_TRUE(startsOf(run).isEmpty()) << c.what;
        if (!c.focused.isEmpty()) {
            EXPECT_TRUE(run.dumped(c.focused).value(u"focused"_s).toBool()) << c.what << run.transcript();
        }
    }
}

TEST(SystemComponents, EditionListShorterThan80BytesCountsAsMissing) {
    for (const int size : {79, 80}) {
        AppWorkstation ws;
        prepareComponents(ws);
        QByteArray list = "COPY,C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX\r\n";
        // The COPY line is 36 bytes. The dashes fill the rest, so that with * and CRLF the file is
        // exactly size bytes: 79 - 36 - 3 = 40 dashes.
        list += "*" + QByteArray(size - list.size() - 3, '-') + "\r\n";
        ASSERT_EQ(list.size(), size);
        ws.builder().file(package + u"ZORBIVER.DAT"_s, list);
        const AppRun run = ws.run(u"set CMB_COPY_DLL ZRBGRID.OCX\nclick CMD_COPY_DLL\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << size << run.transcript();
        // At 79 bytes the list counts as absent and the not-found message shows; at 80 the copy
        // and the registration both start.
        EXPECT_EQ(run.messageTexts().first().endsWith(u" קובץ זה לא נמצא "_s), size == 79) << size;
        EXPECT_EQ(startsOf(run).size(), size == 79 ? 0 : 2) << size;
    }
}

TEST(SystemComponents, VersionProgramThatCannotStartIsReportedAndNothingIsRegistered) {
    AppWorkstation ws;
    prepareComponents(ws, {}, false);
    const AppRun run = ws.run(u"set CMB_COPY_DLL ZRBGRID.OCX\nclick CMD_COPY_DLL\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // An exclamation box carries the system's error text and number.
    EXPECT_EQ(
        messagesOf(run),
        (QList<Shown>{
            {title,
             u"העתקת הקובץ\n\nZRBGRID.OCX\n\nאל תיקיית חלונות נכשלה\n\nFile not found    53   at line  0"_s,
             u"exclamation"_s, u"ok"_s, true, false}}));
    // Only the failed copy start is recorded, with error 53, so REGSVR32 is never started.
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    EXPECT_TRUE(textOf(starts[0], "command").startsWith(tool + u" COPY_AND_REGISTER,"_s));
    EXPECT_EQ(starts[0].value(u"error"_s).toInt(), 53);
}

TEST(SystemComponents, EraseAllDllsReportsWhetherBothFoldersHadThem) {
    const QString root = u"C:\\ZRBGROUP\\"_s;
    const struct {
        const char* what;
        QStringList files;
        QString message;
    } cases[] = {
        {"both folders", {u"A.DLL"_s, u"GUIZORBI\\B.dll"_s, u"STARTUP\\STARTUP.EXE"_s}, u"נמחק"_s},
        {"none in the client folder", {u"A.DLL"_s}, u"המחיקה נכשלה\n\nFile not found"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepareComponents(ws);
        for (const QString& file : c.files)
            ws.builder().file(root + file, "MZ");
        // A non-DLL file that must survive the erase.
        ws.builder().file(root + u"GUIZORBI\\KEEP.EXE"_s, "MZ");
        const AppRun run = ws.run(u"click CMD_ERASE_ALL_DLLS\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{{u"מחיקת DLL'S"_s, c.message, u"information"_s, u"ok"_s, true, false}}))
            << c.what;
        // Every listed file is expected gone, A.DLL even when a failure is reported and
        // STARTUP\STARTUP.EXE in the first case.
        for (const QString& file : c.files)
            EXPECT_FALSE(ws.exists(root + file)) << c.what << file.toStdString();
        EXPECT_TRUE(ws.exists(root + u"GUIZORBI\\KEEP.EXE"_s));
    }
}

} // namespace
