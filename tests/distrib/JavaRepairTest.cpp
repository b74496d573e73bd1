/*
 * Checks the Java repair, run either by hand from the Problems window or unattended with the
 * command line "JAVA;". It copies CKIT.JAR and the two .jav files from the package folder into
 * StartUp\Java. From there it copies them into lib\ext and lib\security of every Java Plug-in
 * version in the registry, as java.policy and java.policy.makor. A target modified on the same day
 * as its source is skipped. An unattended run writes Zorbiut.log, records the day of the check in
 * the settings, and answers a failure reason. A run by hand shows messages and writes neither the
 * log nor the day.
 */
#include "RepairsFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString package = u"P:\\GUI\\DISTRIB\\"_s;
const QString javaSource = u"C:\\ZrbGroup\\StartUp\\Java"_s;
const QString pluginKey = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Plug-in"_s;
const QString jre6 = u"C:\\Java\\jre6"_s;
const QString jre8 = u"C:\\Java\\jre8"_s;
// The log lies beside the program in the client folder; the hand-run tests check that it is never
// created.
const QString logPath = clientFolder + u"Zorbiut.log"_s;
const QDateTime delivered(QDate(2026, 11, 20), QTime(9, 30, 0));
// The repair is reached only through the Problems window, so both clicks are needed.
const QString repairByHand = u"click CmdProblems\nclick cmdJavaCorrection\n"_s;

// An installation on C whose package folder holds the Java files, with the
// client's StartUp folder and the log beside the program in the client folder.
void javaWorkstation(AppWorkstation& ws) {
    // All three package files carry the same delivery time, which is what the day comparison uses
    // as the source's day.
    prepareRepairs(ws);
    ws.builder()
        .programFolder(u"C:\\ZRBGROUP\\GUIZORBI"_s)
        .folder(u"C:\\ZRBGROUP\\StartUp"_s)
        .file(package + u"CKIT.JAR"_s, "client kit", delivered)
        .file(package + u"java1.jav"_s, "policy", delivered)
        .file(package + u"java2.jav"_s, "original policy", delivered);
}

// A plug-in version with its Java home and the two folders the files go to.
void pluginVersion(AppWorkstation& ws, const QString& version, const QString& home) {
    // Each version is a registry subkey with a JavaHome value, plus the two target folders under
    // that home. Without the folders, the repair fails.
    ws.builder()
        .registryValue(pluginKey + u'\\' + version, u"JavaHome"_s, home)
        .folder(home + u"\\lib\\ext"_s)
        .folder(home + u"\\lib\\security"_s);
}

QString logOf(AppWorkstation& ws) {
    // The log holds Hebrew text in the ANSI code page, so it is decoded before comparing.
    return text::decodeAnsi(ws.bytes(logPath));
}

QString lastJavaCheck(AppWorkstation& ws) {
    // The day of the last successful unattended check, read from the settings; it stays empty
    // after any failure or a run by hand.
    return ws.platform().setting(u"ZrbGroup\\ZorbiApp"_s, u"Java"_s, u"Last Java Check"_s);
}

// The log as the unattended run writes it, every line at the profile's time.
QString logLines(const QStringList& lines) {
    QString text;
    // Every line gets the profile's fixed time and a CRLF, so whole logs can be compared as
    // strings.
    for (const QString& line : lines)
        text += u"14:05:09 - "_s + line + u"\r\n"_s;
    return text;
}

// The first log lines of every unattended run, before any Java-specific step.
const QStringList runBegins = {
    u"Begin Zorbiut with Command JAVA;"_s,
    u"BEGIN cmdJavaCorrection_Click"_s,
    u"DISTRIB$ = P:\\GUI\\DISTRIB\\"_s,
    u"Begin CheckExistFiles with P:\\GUI\\DISTRIB\\"_s,
};

TEST(JavaRepair, UnattendedRunCopiesIntoEveryPluginVersionLogsEachStepAndRecordsTheDay) {
    AppWorkstation ws;
    javaWorkstation(ws);
    pluginVersion(ws, u"1.6.0_45"_s, jre6);
    pluginVersion(ws, u"1.8.0_351"_s, jre8);
    // jre6 already has a policy from an earlier day, so it is overwritten. jre8 has one from the
    // delivery day, only later in the day, so it is kept and logged as not needing an overwrite.
    ws.builder()
        .file(jre6 + u"\\lib\\security\\java.policy"_s, "policy of 2025",
              QDateTime(QDate(2025, 3, 2), QTime(8, 0)))
        .file(jre8 + u"\\lib\\security\\java.policy"_s, "put there later that day",
              QDateTime(QDate(2026, 11, 20), QTime(17, 45)));
    const AppRun run = ws.run({}, u"JAVA;"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // gtest evaluates the streamed text only on failure, so the dereference runs only when a
    // failure reason exists.
    EXPECT_FALSE(run.unattendedFailure) << run.unattendedFailure->toStdString();
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    EXPECT_TRUE(run.events(u"open"_s).isEmpty()) << run.transcript();
    // A whole-log comparison: copies that are done leave no line, and only the skipped jre8 policy
    // gets one.
    EXPECT_EQ(logOf(ws),
              logLines(runBegins + QStringList{
                                       u"GetJavaDir = C:\\ZrbGroup\\StartUp\\Java"_s,
                                       u"BEGIN GetKeyInfo"_s,
                                       u"Begin CheckExistFiles with P:\\GUI\\DISTRIB\\"_s,
                                       u"BEFORE  RegOpenKeyEx"_s,
                                       u"AFTER  RegOpenKeyEx"_s,
                                       u"No need to overwrite C:\\Java\\jre8\\lib\\security\\java.policy"_s,
                                       u"END JavaCorrection Successful ! "_s,
                                       u"Close JavaCorrection"_s,
                                   }));
    // The recorded day is the profile's date, written only because the run succeeded.
    EXPECT_EQ(lastJavaCheck(ws), u"12/12/2026"_s);
    // StartUp\Java receives all three files under their own names. Each plug-in receives the kit
    // and the makor, and java.policy wherever it was not skipped.
    const struct {
        QString path;
        QByteArray bytes;
    } expected[] = {
        {javaSource + u"\\CKIT.JAR"_s, "client kit"},
        {javaSource + u"\\java1.jav"_s, "policy"},
        {javaSource + u"\\java2.jav"_s, "original policy"},
        {jre6 + u"\\lib\\ext\\CKIT.JAR"_s, "client kit"},
        {jre6 + u"\\lib\\security\\java.policy"_s, "policy"},
        {jre6 + u"\\lib\\security\\java.policy.makor"_s, "original policy"},
        {jre8 + u"\\lib\\ext\\CKIT.JAR"_s, "client kit"},
        {jre8 + u"\\lib\\security\\java.policy"_s, "put there later that day"},
        {jre8 + u"\\lib\\security\\java.policy.makor"_s, "original policy"},
    };
    for (const auto& file : expected)
        EXPECT_EQ(ws.bytes(file.path), file.bytes) << file.path.toStdString();
}

TEST(JavaRepair, ByHandItAnnouncesTheRepairAndLeavesNoLogAndNoDate) {
    AppWorkstation ws;
    javaWorkstation(ws);
    pluginVersion(ws, u"1.6.0_45"_s, jre6);
    const AppRun run = ws.run(repairByHand + u"answer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // A single success message and no log: a run by hand reports to the screen only.
    EXPECT_EQ(messagesOf(run), (QList<Shown>{{u"תוכנית התחזוקה"_s, u" קבצים נרשמו בהצלחה "_s,
                                              u"information"_s, u"ok"_s, false, false}}));
    EXPECT_EQ(ws.bytes(jre6 + u"\\lib\\security\\java.policy"_s), "policy");
    EXPECT_FALSE(ws.exists(logPath));
    // A run by hand never records the day, even after success.
    EXPECT_EQ(lastJavaCheck(ws), QString());
}

// The answer is that of the last version handled: files go to the first, but
// a later version without a Java home makes the repair fail.
TEST(JavaRepair, OnlyTheFirstOfTwoVersionsHasAJavaHome) {
    AppWorkstation ws;
    javaWorkstation(ws);
    pluginVersion(ws, u"1.6.0_45"_s, jre6);
    // The second version has a RuntimeLib but no JavaHome, so there is no folder to copy into.
    ws.builder().registryValue(pluginKey + u"\\1.8.0_351"_s, u"RuntimeLib"_s,
                               u"C:\\Java\\jre8\\bin\\jvm.dll"_s);

    const AppRun byHand = ws.run(repairByHand);
    ASSERT_EQ(byHand.status, 0) << byHand.transcript();
    // The run by hand shows nothing at all here, neither success nor error, yet the first
    // version's files are in place.
    EXPECT_TRUE(byHand.messages().isEmpty()) << byHand.transcript();
    EXPECT_EQ(ws.bytes(jre6 + u"\\lib\\ext\\CKIT.JAR"_s), "client kit");
    EXPECT_EQ(ws.bytes(jre6 + u"\\lib\\security\\java.policy.makor"_s), "original policy");

    const AppRun unattended = ws.run({}, u"JAVA;"_s);
    ASSERT_TRUE(unattended.unattendedFailure);
    EXPECT_EQ(*unattended.unattendedFailure,
              u"the Java repair failed: the Java plug-in version 1.8.0_351 has no JavaHome"_s);
    // Nothing more after the files of the first version: no success.
    EXPECT_TRUE(logOf(ws).endsWith(
        u"14:05:09 - No need to overwrite C:\\Java\\jre6\\lib\\security\\java.policy.makor\r\n"_s))
        << logOf(ws).toStdString();
    EXPECT_EQ(lastJavaCheck(ws), QString());
}

TEST(JavaRepair, TheDayDecidesWhetherATargetIsOverwritten) {
    const QString target = jre6 + u"\\lib\\security\\java.policy"_s;
    const QString skipped = u"No need to overwrite "_s + target;
    const struct {
        const char* name;
        std::optional<QDateTime> targetModified; // none: no target yet
        bool overwritten;
    } cases[] = {
        {"same day, target later", QDateTime(QDate(2026, 11, 20), QTime(23, 59, 59)), false},
        {"same day, target earlier", QDateTime(QDate(2026, 11, 20), QTime(0, 0, 1)), false},
        {"source a day older", QDateTime(QDate(2026, 11, 21), QTime(9, 30)), true},
        {"source a year newer", QDateTime(QDate(2025, 11, 20), QTime(9, 30)), true},
        {"no target", std::nullopt, true},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        javaWorkstation(ws);
        pluginVersion(ws, u"1.6.0_45"_s, jre6);
        if (c.targetModified)
            ws.builder().file(target, "target", *c.targetModified);
        // Only the unattended run is used, because its log shows whether the skip happened.
        const AppRun run = ws.run({}, u"JAVA;"_s);
        EXPECT_FALSE(run.unattendedFailure) << c.name;
        EXPECT_EQ(ws.bytes(target), c.overwritten ? "policy" : "target") << c.name;
        EXPECT_EQ(logOf(ws).contains(skipped), !c.overwritten) << c.name;
    }
}

// Each failure: what the technician is shown, and what the unattended run
// logs instead and answers.
TEST(JavaRepair, FailuresAreShownByHandLoggedUnattendedAndNeverReportedAsSuccess) {
    const QString kitSource = javaSource + u"\\CKIT.JAR"_s;
    const QString copyProblem = u"בעיה בהעתקת קבצי JAVA\r\nשגיאה ("_s;
    const struct {
        const char* name;
        // arrange breaks the workstation prepared by javaWorkstation in one way for each case.
        std::function<void(AppWorkstation&)> arrange;
        QList<Shown> shown;
        QString logged;  // in the unattended run's log
        QString failure; // what the unattended run answers
    } cases[] = {
        {"a Java file missing from the package",
         [](AppWorkstation& ws) {
             pluginVersion(ws, u"1.6.0_45"_s, jre6);
             ws.platform().deleteFile(package + u"java1.jav"_s);
         },
         // Both steps check the package, so it is said twice.
         QList<Shown>(2, {u"תוכנית התחזוקה"_s, u"P:\\GUI\\DISTRIB\\java1.jav - חסר קובץ "_s, u"information"_s,
                          u"ok"_s, false, false}),
         logLines(runBegins + QStringList{u"P:\\GUI\\DISTRIB\\java1.jav - חסר קובץ "_s, u"BEGIN GetKeyInfo"_s,
                                          u"Begin CheckExistFiles with P:\\GUI\\DISTRIB\\"_s,
                                          u"P:\\GUI\\DISTRIB\\java1.jav - חסר קובץ "_s}),
         u"the Java file P:\\GUI\\DISTRIB\\java1.jav is missing"_s},
        {"no plug-in installed",
         [](AppWorkstation&) {},
         {{QString(), u"Error opening key."_s, u"none"_s, u"ok"_s, false, false}},
         u"14:05:09 - BEFORE  RegOpenKeyEx\r\n14:05:09 - Error opening key.\r\n"_s,
         u"the registry key HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Plug-in does not exist"_s},
        {"the plug-in's ext folder missing",
         [](AppWorkstation& ws) {
             ws.builder()
                 .registryValue(pluginKey + u"\\1.6.0_45"_s, u"JavaHome"_s, jre6)
                 .folder(jre6 + u"\\lib\\security"_s);
         },
         {{u"תוכנית התחזוקה"_s, u"C:\\Java\\jre6\\lib\\ext - חסרה ספריה "_s, u"information"_s, u"ok"_s, false,
           false}},
         u"14:05:09 - Error on CopySource2DistFolder !!\r\nC:\\Java\\jre6\\lib\\ext - חסרה ספריה \r\n"_s,
         u"the folder C:\\Java\\jre6\\lib\\ext is missing"_s},
        {"a read-only policy of another day",
         [](AppWorkstation& ws) {
             pluginVersion(ws, u"1.6.0_45"_s, jre6);
             ws.builder().file(jre6 + u"\\lib\\security\\java.policy"_s, "old",
                               QDateTime(QDate(2025, 1, 1), {}));
             ws.platform().setReadOnly(jre6 + u"\\lib\\security\\java.policy"_s, true);
         },
         {{u"FILE COPY JAVA - CopySource2DistFolder"_s,
           copyProblem + u"75) - Permission denied\r\n\r\nC:\\ZrbGroup\\StartUp\\Java\\java1.jav\r\n"
                         u"C:\\Java\\jre6\\lib\\security"_s,
           u"critical"_s, u"ok"_s, true, true}},
         u"14:05:09 - Error on CopySource2DistFolder !!\r\n"_s + copyProblem + u"75) - Permission denied"_s,
         u"cannot copy C:\\ZrbGroup\\StartUp\\Java\\java1.jav to C:\\Java\\jre6\\lib\\security\\java.policy: "
         u"Permission denied"_s},
        // StartUp\Java cannot be made: the repair goes on and finds nothing to copy.
        {"no StartUp folder for the Java files",
         [](AppWorkstation& ws) {
             pluginVersion(ws, u"1.6.0_45"_s, jre6);
             ws.platform().removeFolder(u"C:\\ZRBGROUP\\StartUp"_s);
         },
         {{u"FILE COPY JAVA - CopySource2DistFolder"_s,
           copyProblem + u"53) - File not found\r\n\r\n"_s + kitSource + u"\r\nC:\\Java\\jre6\\lib\\ext"_s,
           u"critical"_s, u"ok"_s, true, true}},
         u"14:05:09 - Error on GetJavaDir = C:\\ZrbGroup\\StartUp\\Java: No such file or directory\r\n"_s,
         u"cannot copy "_s + kitSource +
             u" to C:\\Java\\jre6\\lib\\ext\\CKIT.JAR: No such file or directory"_s},
        // The plug-in folders take the older files StartUp\Java still holds,
        // but the package's own files never arrived: no success.
        {"StartUp\\Java not brought up to date",
         [](AppWorkstation& ws) {
             pluginVersion(ws, u"1.6.0_45"_s, jre6);
             const QDateTime older(QDate(2025, 1, 1), QTime(12, 0));
             ws.builder()
                 .file(javaSource + u"\\CKIT.JAR"_s, "older kit", older)
                 .file(javaSource + u"\\java1.jav"_s, "older policy", older)
                 .file(javaSource + u"\\java2.jav"_s, "older original", older);
             ws.platform().setReadOnly(javaSource + u"\\java1.jav"_s, true);
         },
         {{u"FILE COPY JAVA - CopySource2DistFolder"_s,
           copyProblem + u"75) - Permission denied\r\n\r\nP:\\GUI\\DISTRIB\\java1.jav\r\n"_s + javaSource,
           u"critical"_s, u"ok"_s, true, true}},
         u"14:05:09 - Error on CopySource2DistFolder !!\r\n"_s + copyProblem + u"75) - Permission denied"_s,
         u"cannot copy P:\\GUI\\DISTRIB\\java1.jav to C:\\ZrbGroup\\StartUp\\Java\\java1.jav: Permission denied"_s},
    };
    for (const auto& c : cases) {
        AppWorkstation ws;
        javaWorkstation(ws);
        c.arrange(ws);
        QString answers;
        // One "answer ok" for each expected message, so the run by hand never waits on a dialog.
        for (qsizetype i = 0; i < c.shown.size(); ++i)
            answers += u"answer ok\n"_s;
        const AppRun byHand = ws.run(repairByHand + answers);
        ASSERT_EQ(byHand.status, 0) << c.name << byHand.transcript();
        EXPECT_EQ(messagesOf(byHand), c.shown) << c.name;

        // The unattended run uses the same workstation after the run by hand, so anything the run
        // by hand managed to copy is already in place.
        const AppRun unattended = ws.run({}, u"JAVA;"_s);
        ASSERT_EQ(unattended.status, 0) << c.name << unattended.transcript();
        EXPECT_TRUE(unattended.messages().isEmpty()) << c.name << unattended.transcript();
        EXPECT_TRUE(logOf(ws).contains(c.logged)) << c.name << "\n" << logOf(ws).toStdString();
        // No failure may let the success line into the log, even after partial copies.
        EXPECT_FALSE(logOf(ws).contains(u"Successful"_s)) << c.name;
        ASSERT_TRUE(unattended.unattendedFailure) << c.name;
        EXPECT_EQ(*unattended.unattendedFailure, u"the Java repair failed: "_s + c.failure) << c.name;
        EXPECT_EQ(lastJavaCheck(ws), QString()) << c.name;
    }
}

// The plug-in keys are only read: a registry this user may not change still
// lets the repair through; only the unattended run's record of the day fails,
// and says so.
TEST(JavaRepair, ARegistryThatCannotBeChangedStillLetsTheRepairRead) {
    AppWorkstation ws;
    javaWorkstation(ws);
    pluginVersion(ws, u"1.6.0_45"_s, jre6);

    // runWithRegistryLocked refuses registry writes. The plug-in keys are only read, so the repair
    // copies and reports success.
    const AppRun byHand = runWithRegistryLocked(ws, repairByHand + u"answer ok\n"_s);
    ASSERT_EQ(byHand.status, 0) << byHand.transcript();
    EXPECT_EQ(byHand.messageTexts(), QStringList{u" קבצים נרשמו בהצלחה "_s});
    EXPECT_EQ(ws.bytes(jre6 + u"\\lib\\security\\java.policy"_s), "policy");

    const AppRun unattended = runWithRegistryLocked(ws, {}, u"JAVA;"_s);
    ASSERT_EQ(unattended.status, 0) << unattended.transcript();
    EXPECT_TRUE(unattended.messages().isEmpty()) << unattended.transcript();
    ASSERT_TRUE(unattended.unattendedFailure);
    EXPECT_TRUE(unattended.unattendedFailure->startsWith(
        u"the Java repair failed: cannot record the date of the Java check: "_s))
        << unattended.unattendedFailure->toStdString();
    // The log ends with CRLF, so the split leaves an empty last element. The error is therefore
    // the second-to-last element, and the last makor line comes just before it.
    const QStringList lines = logOf(ws).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[lines.size() - 3],
              u"14:05:09 - No need to overwrite C:\\Java\\jre6\\lib\\security\\java.policy.makor"_s);
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(
        u"14:05:09 - Error on JavaCorrectioncannot record the date of the Java check: "_s))
        << lines[lines.size() - 2].toStdString();
    // The day is not recorded, because writing it to the locked registry is what failed.
    EXPECT_EQ(lastJavaCheck(ws), QString());
}

} // namespace
