/*
 * Checks completing a download, reached by clicking CmdProblems and then CmdCompleteDownLoad. The
 * command asks whether to open the archive, naming its path, time and size in megabytes. On yes it
 * refreshes the previous edition folder, Distrib1, with the package folder's own top-level files
 * and then extracts every archive entry flat into the package folder, ending with a success
 * message. Other tests cover NEWTREE.DAT (INTPRO.ZIP into NEWDLPIR), the drive field, a "no"
 * answer, a missing unzip32.dll, IDH and vev users, a damaged archive, an obstructed Distrib1 and
 * the "#" convention. Two prompt subclasses record the busy pointer and progress around the
 * messages, and a last test covers the type-nine folder browser.
 */
#include "distrib/DownloadCompletion.h"

#include "DistribFixture.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "archive/ZipBytes.h"
#include "support/QueuedPrompts.h"

#include <QRandomGenerator>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The archive is looked for under ZIP in the client folder. The tests leave it in place after
// extraction.
const QString archivePath = clientFolder + u"ZIP\\INT.ZIP"_s;
const QString packageFolder = u"P:\\GUI\\DISTRIB\\"_s;
// The previous edition lives beside the package folder under the name Distrib1.
const QString previousEdition = u"P:\\GUI\\Distrib1\\"_s;
// This timestamp is given to the archive file and must read 01/12/2026 09:30:15 in the question.
const QDateTime downloaded(QDate(2026, 12, 1), QTime(9, 30, 15));

// 1.5 megabytes that no compression can shrink, so that the archive's size
// text is known.
QByteArray incompressible() {
    // The fixed seed makes every call return the same bytes, so a later call can be compared with
    // what was extracted. The 1572864 bytes make the archive's size text "1.5".
    QRandomGenerator random(42);
    QByteArray bytes(1024 * 1024 + 512 * 1024, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.generate() & 0xFF);
    return bytes;
}

// Built once: each entry carries the time it was zipped, so a second build
// a moment later would differ.
const QByteArray& downloadedPackage() {
    // The BIN and BIN/DEEP entries check that extraction drops folders from entry names.
    static const QByteArray package = archive::zipBytes({
        {u"CALC1.EXE"_s, QByteArray(12000, 'c')},
        {u"ZORBIVER.DAT"_s, "edition 2026.12\r\n"},
        {u"BIN/ZORBIPRO.EXE"_s, "new program"},
        {u"BIN/DEEP/ZrbCrypt.dll"_s, "new library"},
        {u"DATA.BIN"_s, incompressible()},
    });
    return package;
}

// The package folder as the last distribution left it, and an older
// previous edition.
void lastDistribution(AppWorkstation& ws, const QString& package = packageFolder) {
    // SUB\NESTED.DAT lies below the package folder rather than directly in it, so it must not be
    // copied to Distrib1 and must survive extraction. The two Distrib1 files are older ones that a
    // refresh must remove.
    ws.builder()
        .file(package + u"CALC1.EXE"_s, "old test program")
        .file(package + u"ZORBIPRO.EXE"_s, "current program")
        .file(package + u"SUB\\NESTED.DAT"_s, "not a file of the package folder itself")
        .file(previousEdition + u"OLDEST.EXE"_s, "edition before last")
        .file(previousEdition + u"ZORBIPRO.EXE"_s, "program before last");
}

void downloadWorkstation(AppWorkstation& ws, const Parameters& p = {}) {
    prepare(ws, p);
    // unzip32.dll must sit in the client folder, because a later test removes it and expects
    // nothing to be done.
    ws.builder()
        .file(archivePath, downloadedPackage(), downloaded)
        .file(clientFolder + u"unzip32.dll"_s, "unzip library");
}

QStringList filesIn(AppWorkstation& ws, const QString& folder) {
    // Only the folder's own entries are listed, through the *.* pattern.
    return ws.platform().list(folder + u"*.*"_s);
}

const QString complete = u"click CmdProblems\nclick CmdCompleteDownLoad\n"_s;

// The size text is passed in because a damaged archive shows "0.0". The lines break with CRLF, and
// the flags are right-to-left with right alignment.
Shown question(const QString& archive, const QString& size) {
    return {u"השלמת ההורדה"_s,
            u"האם ברצונך לפתוח את הקובץ המכיל את הפרטים הבאים:\r\n\r\nנתיב: "_s + archive +
                u"\r\nנוצר בתאריך: 01/12/2026 09:30:15\r\nגודל: "_s + size + u" מגה בייט"_s,
            u"question"_s,
            u"yesno"_s,
            true,
            true};
}

Shown opened(const QString& folder) {
    return {u"פתיחה הקובץ"_s,
            u"הקובץ נפתח בהצלחה לספריית ההפצה: "_s + folder,
            u"information"_s,
            u"ok"_s,
            true,
            true};
}

TEST(DownloadCompletion, KeepsThePreviousEditionAndExtractsThePackageFlat) {
    AppWorkstation ws;
    downloadWorkstation(ws);
    lastDistribution(ws);
    // "yes" opens the archive and "ok" dismisses the success message.
    const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run),
              (QList<Shown>{question(archivePath, u"1.5"_s), opened(u"P:\\GUI\\DISTRIB"_s)}));

    // Distrib1: its old files gone, the package folder's own files in.
    EXPECT_EQ(filesIn(ws, previousEdition), (QStringList{u"CALC1.EXE"_s, u"ZORBIPRO.EXE"_s}));
    EXPECT_EQ(ws.bytes(previousEdition + u"CALC1.EXE"_s), "old test program");
    EXPECT_EQ(ws.bytes(previousEdition + u"ZORBIPRO.EXE"_s), "current program");
    EXPECT_FALSE(ws.exists(previousEdition + u"SUB\\NESTED.DAT"_s));

    // The package folder: every file of the archive directly in it.
    EXPECT_EQ(filesIn(ws, packageFolder), (QStringList{u"CALC1.EXE"_s, u"DATA.BIN"_s, u"ZORBIPRO.EXE"_s,
                                                       u"ZORBIVER.DAT"_s, u"ZrbCrypt.dll"_s}));
    EXPECT_EQ(ws.bytes(packageFolder + u"CALC1.EXE"_s), QByteArray(12000, 'c'));
    EXPECT_EQ(ws.bytes(packageFolder + u"ZORBIPRO.EXE"_s), "new program");
    EXPECT_EQ(ws.bytes(packageFolder + u"ZrbCrypt.dll"_s), "new library");
    EXPECT_EQ(ws.bytes(packageFolder + u"DATA.BIN"_s), incompressible());
    EXPECT_FALSE(ws.platform().folderExists(packageFolder + u"BIN"_s));
    EXPECT_EQ(ws.bytes(packageFolder + u"SUB\\NESTED.DAT"_s), "not a file of the package folder itself");
    // The download itself stays where it was.
    EXPECT_EQ(ws.bytes(archivePath), downloadedPackage());
}

// A missing Distrib1 is created. With an empty package folder it stays empty, and all 5 archive
// files still arrive.
TEST(DownloadCompletion, MissingPreviousEditionFolderIsCreatedAndAnEmptyPackageLeavesItEmpty) {
    AppWorkstation ws;
    downloadWorkstation(ws);
    ws.builder().folder(packageFolder);
    const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_TRUE(ws.platform().folderExists(previousEdition));
    EXPECT_TRUE(filesIn(ws, previousEdition).isEmpty());
    EXPECT_EQ(filesIn(ws, packageFolder).size(), 5);
    EXPECT_EQ(messagesOf(run).last(), opened(u"P:\\GUI\\DISTRIB"_s));
}

TEST(DownloadCompletion, HiddenFilesOfThePackageFolderAreNotKeptAsThePreviousEdition) {
    AppWorkstation ws;
    downloadWorkstation(ws);
    lastDistribution(ws);
    // A file named .HIDDEN in the package folder must not appear in Distrib1 after the refresh.
    ws.builder().file(packageFolder + u".HIDDEN"_s, "hidden file of the package folder");
    const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run).last(), opened(u"P:\\GUI\\DISTRIB"_s));
    EXPECT_EQ(filesIn(ws, previousEdition), (QStringList{u"CALC1.EXE"_s, u"ZORBIPRO.EXE"_s}));
}

TEST(DownloadCompletion, NewTreeLayoutLooksForIntproAndFillsNewdlpir) {
    AppWorkstation ws;
    downloadWorkstation(ws);
    ws.builder().file(clientFolder + u"NEWTREE.DAT"_s, "12345").folder(u"P:\\GUI\\NEWDLPIR"_s);
    // INT.ZIP alone is not the new layout's download.
    AppRun run = ws.run(complete + u"answer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QString intpro = clientFolder + u"ZIP\\INTPRO.ZIP"_s;
    // The missing file is reported with no title, naming the full path it looked for.
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{QString(), u"הקובץ "_s + intpro + u" לא קיים"_s,
                                              u"exclamation"_s, u"ok"_s, true, true}}));

    // The same workstation is run again with the archive under the name the new layout expects.
    ws.platform().rename(archivePath, intpro);
    run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{question(intpro, u"1.5"_s), opened(u"P:\\GUI\\NEWDLPIR"_s)}));
    EXPECT_EQ(ws.bytes(u"P:\\GUI\\NEWDLPIR\\ZORBIPRO.EXE"_s), "new program");
    // Under the new layout, the DISTRIB folder is not touched.
    EXPECT_FALSE(ws.exists(u"P:\\GUI\\DISTRIB\\ZORBIPRO.EXE"_s));
}

TEST(DownloadCompletion, ArchiveIsLookedForBelowZrbgroupOnTheClientDrive) {
    // The archive stays on C while the field names another drive, so the "missing" message shows
    // where the command looked. Blanks are trimmed, and a drive without its backslash is accepted.
    const struct {
        QString clientDrive;
        QString archive;
    } cases[] = {
        {u"D:\\"_s, u"D:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP"_s},
        {u"D:"_s, u"D:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP"_s},
        {u"   E:\\  "_s, u"E:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        downloadWorkstation(ws);
        const AppRun run =
            ws.run(u"set TXT_ZRBGROUP "_s + c.clientDrive + u"\n"_s + complete + u"answer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(messagesOf(run), (QList<Shown>{{QString(), u"הקובץ "_s + c.archive + u" לא קיים"_s,
                                                  u"exclamation"_s, u"ok"_s, true, true}}));
    }
}

TEST(DownloadCompletion, AnswerNoAndMissingUnzipLibraryChangeNothing) {
    // This message names the client folder without its final backslash.
    const Shown noLibrary{u"קובץ לא קיים"_s,
                          u"הקובץ unzip32.dll לא קיים בנתיב הבא: C:\\ZRBGROUP\\GUIZORBI\r\nהפעולה נכשלה"_s,
                          u"exclamation"_s,
                          u"ok"_s,
                          true,
                          true};
    for (const bool withLibrary : {true, false}) {
        AppWorkstation ws;
        downloadWorkstation(ws);
        lastDistribution(ws);
        if (!withLibrary)
            ws.platform().deleteFile(clientFolder + u"unzip32.dll"_s);
        // Without the library, "yes" is answered and its failure dismissed. In both cases Distrib1
        // still holds OLDEST.EXE, so neither path refreshes the previous edition.
        const AppRun run = ws.run(complete + (withLibrary ? u"answer no\n"_s : u"answer yes\nanswer ok\n"_s));
        ASSERT_EQ(run.status, 0) << run.transcript();
        QList<Shown> expected{question(archivePath, u"1.5"_s)};
        if (!withLibrary)
            expected.append(noLibrary);
        EXPECT_EQ(messagesOf(run), expected);
        EXPECT_EQ(filesIn(ws, previousEdition), (QStringList{u"OLDEST.EXE"_s, u"ZORBIPRO.EXE"_s}));
        EXPECT_EQ(ws.bytes(packageFolder + u"ZORBIPRO.EXE"_s), "current program");
    }
}

TEST(DownloadCompletion, VevAndIdhUsersAreToldOfSuccessAndNothingIsTouched) {
    // These users get the same two messages as a real completion, yet Distrib1 and the package
    // folder stay as lastDistribution left them.
    for (const QString& user : {u"IDH0042"_s, u"vev1234"_s}) {
        AppWorkstation ws;
        downloadWorkstation(ws, Parameters().withUser(user));
        lastDistribution(ws);
        const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{question(archivePath, u"1.5"_s), opened(u"P:\\GUI\\DISTRIB"_s)}));
        EXPECT_EQ(filesIn(ws, previousEdition), (QStringList{u"OLDEST.EXE"_s, u"ZORBIPRO.EXE"_s}));
        EXPECT_EQ(ws.bytes(packageFolder + u"ZORBIPRO.EXE"_s), "current program");
    }
}

TEST(DownloadCompletion, FailedExtractionShowsTheLibrarysMessageAndNoSuccess) {
    AppWorkstation ws;
    downloadWorkstation(ws);
    lastDistribution(ws);
    const QByteArray damaged = "PK\x03\x04 this is no zip archive at all";
    // The damaged bytes replace the archive with the same timestamp, so only the size text in the
    // question changes.
    ws.builder().file(archivePath, damaged, downloaded);
    const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const QList<Shown> shown = messagesOf(run);
    ASSERT_EQ(shown.size(), 2) << run.transcript();
    EXPECT_EQ(shown[0], question(archivePath, u"0.0"_s));
    const Shown failure = shown[1];
    EXPECT_TRUE(failure.text.contains(archivePath)) << failure.text.toStdString();
    EXPECT_TRUE(failure.text.contains(u"not a zip archive"_s)) << failure.text.toStdString();
    EXPECT_EQ(failure.title, QString());
    // The failure has no title and no icon, and its text carries both the archive path and the
    // library's wording.
    EXPECT_EQ(failure.icon, u"none"_s);
    EXPECT_EQ(failure.buttons, u"ok"_s);
    // The previous edition had been refreshed by then; the package is as it was.
    EXPECT_EQ(filesIn(ws, previousEdition), (QStringList{u"CALC1.EXE"_s, u"ZORBIPRO.EXE"_s}));
    EXPECT_EQ(ws.bytes(packageFolder + u"ZORBIPRO.EXE"_s), "current program");
    EXPECT_FALSE(ws.exists(packageFolder + u"ZORBIVER.DAT"_s));
}

TEST(DownloadCompletion, PreviousEditionThatCannotBeRefreshedIsReportedAndNothingIsExtracted) {
    const struct {
        const char* what;
        // Each obstruction is applied after lastDistribution, and named is the path the failure
        // message must contain.
        std::function<void(AppWorkstation&)> obstruct;
        QString named; // the file or folder the message names
    } cases[] = {
        {"a locked file in Distrib1",
         [](AppWorkstation& ws) { ws.platform().setReadOnly(previousEdition + u"OLDEST.EXE"_s, true); },
         previousEdition + u"OLDEST.EXE"_s},
        {"Distrib1 is a file",
         [](AppWorkstation& ws) {
             // Distrib1 is emptied and removed, then a file of the same name takes its place.
             ws.platform().deleteFile(previousEdition + u"OLDEST.EXE"_s);
             ws.platform().deleteFile(previousEdition + u"ZORBIPRO.EXE"_s);
             ws.platform().removeFolder(previousEdition);
             ws.platform().writeFile(u"P:\\GUI\\Distrib1"_s, "in the way");
         },
         u"P:\\GUI\\Distrib1"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        downloadWorkstation(ws);
        lastDistribution(ws);
        c.obstruct(ws);
        const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << c.what << run.transcript();
        const QList<Shown> shown = messagesOf(run);
        ASSERT_EQ(shown.size(), 2) << c.what << run.transcript();
        const Shown failure = shown[1];
        EXPECT_EQ(failure.title, u"השלמת ההורדה"_s) << c.what;
        EXPECT_EQ(failure.icon, u"critical"_s) << c.what;
        EXPECT_TRUE(failure.text.startsWith(u"עדכון המהדורה הקודמת בתיקייה P:\\GUI\\Distrib1 נכשל:\r\n"_s))
            << c.what << failure.text.toStdString();
        EXPECT_TRUE(failure.text.contains(c.named)) << c.what << failure.text.toStdString();
        // The message ends by saying the file was not opened, and the package folder keeps its old
        // program without ZORBIVER.DAT.
        EXPECT_TRUE(failure.text.endsWith(u"\r\nהקובץ לא נפתח"_s)) << c.what;
        EXPECT_EQ(ws.bytes(packageFolder + u"ZORBIPRO.EXE"_s), "current program") << c.what;
        EXPECT_FALSE(ws.exists(packageFolder + u"ZORBIVER.DAT"_s)) << c.what;
    }
}

TEST(DownloadCompletion, HashConventionExtractsIntoTheMappedShare) {
    AppWorkstation ws;
    // With "#" and NETUSE at \\SERVER\SHARE\GUI\, extraction goes to that share's DISTRIB, which
    // appears through P: as P:\GUI\DISTRIB. Distrib1 is made beside it.
    downloadWorkstation(ws, Parameters().withDistrib(u"#"_s, u"\\\\SERVER\\SHARE\\GUI\\"_s));
    ws.builder().folder(u"\\\\SERVER\\SHARE\\GUI\\DISTRIB"_s);
    const AppRun run = ws.run(complete + u"answer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run).last(), opened(u"\\\\SERVER\\SHARE\\GUI\\DISTRIB"_s));
    EXPECT_EQ(ws.bytes(u"P:\\GUI\\DISTRIB\\ZORBIPRO.EXE"_s), "new program");
    EXPECT_TRUE(ws.platform().folderExists(u"P:\\GUI\\Distrib1"_s));
}

// Records how deep the busy pointer stood whenever something was said.
class PointerWatch : public QueuedPrompts {
public:
    // The depth is recorded before delegating, so answers still come from the queue.
    forms::MessageAnswer message(const forms::Message& m) override {
        busyAtMessage.push_back(busyDepth);
        return QueuedPrompts::message(m);
    }
    // The base call comes first because it updates busyDepth, which the maximum then reads.
    void setBusy(bool busy) override {
        QueuedPrompts::setBusy(busy);
        maximumBusy = std::max(maximumBusy, busyDepth);
    }
    std::vector<int> busyAtMessage;
    int maximumBusy = 0;
};

// Completes the download on the download workstation with prompts of the
// test's own, answering yes to opening the package and ok to its outcome.
void completeWith(AppWorkstation& ws, QueuedPrompts& prompts) {
    // The form is driven directly with the test's own prompts instead of through ws.run, so both
    // answers must be queued before completeDownload runs. allAnswered confirms that both were
    // used.
    downloadWorkstation(ws);
    ws.builder().folder(packageFolder);
    forms::Session session(ws.platform(), prompts);
    app::startProgram(session, {});
    prompts.answer(forms::MessageAnswer::Yes);
    prompts.answer(forms::MessageAnswer::Ok);
    distrib::completeDownload(session.form<app::Phafprm>());
    EXPECT_TRUE(prompts.allAnswered());
}

TEST(DownloadCompletion, BusyPointerCoversTheWorkAndIsGoneBeforeTheOutcomeIsShown) {
    AppWorkstation ws;
    PointerWatch prompts;
    completeWith(ws, prompts);
    // A maximum of 1 means the busy pointer is never nested, and a final depth of 0 means it was
    // released.
    EXPECT_EQ(prompts.maximumBusy, 1);
    EXPECT_EQ(prompts.busyDepth, 0);
    // Both the question and the outcome are shown with the busy pointer off.
    EXPECT_EQ(prompts.busyAtMessage, (std::vector<int>{0, 0}));
    EXPECT_TRUE(ws.exists(packageFolder + u"ZORBIPRO.EXE"_s));
}

// Records the progress told and whether its window was up when something
// was said.
class ProgressWatch : public PointerWatch {
public:
    forms::MessageAnswer message(const forms::Message& m) override {
        progressUpAtMessage.push_back(progressUp);
        return PointerWatch::message(m);
    }
    void showProgress(const forms::Progress& p) override {
        progressUp = true;
        shown.push_back(p);
        // Starting at 1000, the minimum records the lowest depth seen while progress was shown.
        busyAtProgress = std::min(busyAtProgress, busyDepth);
    }
    void endProgress() override { progressUp = false; }
    std::vector<forms::Progress> shown;
    std::vector<bool> progressUpAtMessage;
    bool progressUp = false;
    int busyAtProgress = 1000;
};

TEST(DownloadCompletion, ExtractionTellsEachFileAndTheShareOfBytesDoneUnderTheBusyPointer) {
    AppWorkstation ws;
    ProgressWatch prompts;
    completeWith(ws, prompts);

    ASSERT_FALSE(prompts.shown.empty());
    // The package's entries unpack to this many bytes; the incompressible
    // one is read in several pieces, each told.
    const qint64 total = 12000 + 17 + 11 + 11 + incompressible().size();
    QStringList files;
    for (const forms::Progress& p : prompts.shown) {
        EXPECT_EQ(p.title, u"השלמת ההורדה"_s);
        EXPECT_EQ(p.total, total);
        // The last space-separated word of each progress text is the entry name. Repeats are
        // collapsed because DATA.BIN is told once per piece.
        const QString file = p.text.section(u' ', -1);
        if (files.isEmpty() || files.last() != file)
            files.append(file);
    }
    // Entries are told in archive order with their forward-slash names, even though the files land
    // flat.
    EXPECT_EQ(files, (QStringList{u"CALC1.EXE"_s, u"ZORBIVER.DAT"_s, u"BIN/ZORBIPRO.EXE"_s,
                                  u"BIN/DEEP/ZrbCrypt.dll"_s, u"DATA.BIN"_s}));
    EXPECT_EQ(prompts.shown.front().done, 0);
    EXPECT_EQ(prompts.shown.back().done, total);
    // More than ten reports are expected, because DATA.BIN alone is told in several pieces.
    EXPECT_GT(prompts.shown.size(), 10u);
    EXPECT_EQ(prompts.busyAtProgress, 1) << "the busy pointer stays while the progress shows";
    EXPECT_EQ(prompts.progressUpAtMessage, (std::vector<bool>{false, false}))
        << "the progress is gone before the outcome is said";
}

TEST(DownloadCompletion, TypeNineFolderChosenWithTheBrowserIsUpperCasedWithAFinalBackslash) {
    const struct {
        QString answer;
        QString shown;
    } cases[] = {
        {u"answer folder \\\\Server\\Share\\Packages"_s, u"\\\\SERVER\\SHARE\\PACKAGES\\"_s},
        {u"answer folder p:\\gui\\"_s, u"P:\\GUI\\"_s},
        {u"answer cancel"_s, u"\\\\OLD\\PLACE\\"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        prepare(ws, Parameters().withType(u"9 - פתיחה מקובץ ברשת"_s));
        const AppRun run = ws.run(u"set txt_HAFAZA_9 \\\\OLD\\PLACE\\\nclick cmd_HAFAZA_9\n"_s + c.answer +
                                  u"\ndump txt_HAFAZA_9\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        const auto browsed = run.events(u"browse"_s);
        ASSERT_EQ(browsed.size(), 1);
        EXPECT_EQ(textOf(browsed[0], "prompt"), u"Choose Application directory: "_s);
        EXPECT_EQ(textOf(run.dumped(u"txt_HAFAZA_9"_s), "text"), c.shown);
    }
}

} // namespace
