/*
 * Checks the demo's repair commands. The unattended JAVA; run is compared line by line against
 * Zorbiut.log and against the files it wrote into both Java homes. A second identical run must
 * report every file as already in place. Clicking each interactive repair button must then give
 * the expected messages, files, registry and settings changes, and the single batch start. Only
 * the unattended run may write the log.
 */
#include "DemoFixture.h"
#include "text/CodePage.h"

#include <QRegularExpression>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The demo holds two Java homes, and the repair treats each of them.
const QString javaHome6 = u"C:\\Program Files\\Java\\jre6"_s;
const QString javaHome8 = u"C:\\Program Files\\Java\\jre1.8.0_351"_s;

// The log's lines without their times, which the demo's clock does not fix.
QStringList logMessages(const platform::Platform& host) {
    // A missing log reads as empty bytes, so the function returns an empty list instead of
    // throwing.
    const QString log =
        text::decodeAnsi(host.readFile(u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiut.log"_s).value_or(QByteArray()));
    QStringList messages;
    // Each line must begin with an hh:mm:ss stamp followed by " - ". Only that prefix is removed,
    // and a line without it is kept whole but fails the expectation.
    const QRegularExpression time(u"^\\d\\d:\\d\\d:\\d\\d - "_s);
    for (QString line : log.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
        EXPECT_TRUE(time.match(line).hasMatch()) << line.toStdString();
        messages.append(line.remove(time));
    }
    return messages;
}

// Log lines every JAVA; run writes before touching any Java home.
const QStringList repairBegins = {
    u"Begin Zorbiut with Command JAVA;"_s,
    u"BEGIN cmdJavaCorrection_Click"_s,
    u"DISTRIB$ = P:\\GUI\\DISTRIB\\"_s,
    u"Begin CheckExistFiles with P:\\GUI\\DISTRIB\\"_s,
};
// Log lines written while the Java folder and registry keys are looked up, after the StartUp
// folder has been brought up to date.
const QStringList keysOpened = {
    u"GetJavaDir = C:\\ZrbGroup\\StartUp\\Java"_s,
    u"BEGIN GetKeyInfo"_s,
    u"Begin CheckExistFiles with P:\\GUI\\DISTRIB\\"_s,
    u"BEFORE  RegOpenKeyEx"_s,
    u"AFTER  RegOpenKeyEx"_s,
};
// The trailing space in the first line is part of the expected log text.
const QStringList repairEnds = {u"END JavaCorrection Successful ! "_s, u"Close JavaCorrection"_s};

// Two runs on one demo: the first changes files, and the second starts from what the first left
// behind.
TEST_F(DemoWorkstation, UnattendedRunRepairsBothPluginVersionsAndASecondRunFindsNothingToDo) {
    const AppRun first = runScript({}, u"JAVA;"_s);
    ASSERT_EQ(first.status, 0) << first.transcript();
    EXPECT_FALSE(first.unattendedFailure) << first.unattendedFailure->toStdString();
    EXPECT_TRUE(first.messages().isEmpty()) << first.transcript();
    // The newer version already had the day's kit and policy.
    const QStringList alreadyThere = {u"No need to overwrite "_s + javaHome8 + u"\\lib\\ext\\CKIT.JAR"_s,
                                      u"No need to overwrite "_s + javaHome8 +
                                          u"\\lib\\security\\java.policy"_s};
    // The first run's log holds no StartUp-folder lines between repairBegins and keysOpened, and
    // for the newer home it holds only the two files found current.
    EXPECT_EQ(logMessages(host()), repairBegins + keysOpened + alreadyThere + repairEnds);
    EXPECT_EQ(host().setting(u"ZrbGroup\\ZorbiApp"_s, u"Java"_s, u"Last Java Check"_s),
              host().now().date().toString(u"dd/MM/yyyy"_s));
    // The older home's policy becomes a copy of java1.jav, while the newer one gets java2.jav as
    // java.policy.makor.
    EXPECT_EQ(host().readFile(javaHome6 + u"\\lib\\security\\java.policy"_s),
              host().readFile(u"P:\\GUI\\DISTRIB\\java1.jav"_s));
    EXPECT_EQ(host().readFile(javaHome8 + u"\\lib\\security\\java.policy.makor"_s),
              host().readFile(u"P:\\GUI\\DISTRIB\\java2.jav"_s));

    const AppRun second = runScript({}, u"JAVA;"_s);
    EXPECT_FALSE(second.unattendedFailure);
    QStringList unchanged;
    for (const QString& name : {u"CKIT.JAR"_s, u"java1.jav"_s, u"java2.jav"_s})
        unchanged.append(u"No need to overwrite C:\\ZrbGroup\\StartUp\\Java\\"_s + name);
    QStringList untouchedHomes;
    for (const QString& home : {javaHome6, javaHome8})
        for (const QString& file : {u"\\lib\\ext\\CKIT.JAR"_s, u"\\lib\\security\\java.policy"_s,
                                    u"\\lib\\security\\java.policy.makor"_s})
            untouchedHomes.append(u"No need to overwrite "_s + home + file);
    // On the second run all three StartUp files and all three files in each home are reported
    // unchanged, which gives six home lines in home-then-file order.
    EXPECT_EQ(logMessages(host()), repairBegins + unchanged + keysOpened + untouchedHomes + repairEnds);
}

// One interactive session: the problems window opens, cmdBtlReg is dumped before any repair is
// pressed, and then each repair is clicked with its confirmations answered.
TEST_F(DemoWorkstation, EveryRepairButtonDoesItsWork) {
    const AppRun repaired = runScript(
        u"click CmdProblems\ndump cmdBtlReg\nclick cmdJavaCorrection\nanswer ok\nclick cmdNovellCorrection\n"
        u"answer ok\nclick cmdCleanReg\nanswer ok\nclick cmdDelSecure\nanswer ok\nclick cmdBtlReg\n"
        u"click CMD_BKUP_REGISTRY\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(repaired.status, 0) << repaired.transcript();
    // The dump is read from the run's output and shows the button enabled.
    EXPECT_TRUE(repaired.dumped(u"cmdBtlReg"_s).value("enabled"_L1).toBool());
    EXPECT_EQ(repaired.messageTexts(),
              (QStringList{
                  u" קבצים נרשמו בהצלחה "_s, u" קבצים נרשמו בהצלחה "_s, u"איתחול משתנים בוצע"_s,
                  u"הערך נמחק בהצלחה"_s,
                  u"גיבוי הקובץ\n\nUSER.DAT\n\nבוצע בהצלחה לתוך התיקייה\n\nC:\\ZRBGROUP\\GUIZORBI\\"_s,
                  u"גיבוי הקובץ\n\nSYSTEM.DAT\n\nבוצע בהצלחה לתוך התיקייה\n\nC:\\ZRBGROUP\\GUIZORBI\\"_s}));
    for (const QString& name :
         {u"NWWS2SLP.DLL"_s, u"rpawinet.dll"_s, u"zorbiapp.exe.local"_s, u"NWWS2NDS.DLL"_s})
        EXPECT_TRUE(host().fileExists(u"C:\\ZRBGROUP\\"_s + name)) << name.toStdString();
    EXPECT_EQ(host().setting(u"ZrbGroup\\Applications"_s, u"DownLoad"_s, u"Status"_s), QString());
    EXPECT_FALSE(host().registryKeyExists(
        u"HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\ZrbGroup\\Secure\\Login"_s));
    EXPECT_EQ(host().readFile(u"C:\\ZRBGROUP\\GUIZORBI\\USER.DAT"_s),
              host().readFile(u"C:\\WINDOWS\\SYSTEM32\\USER.DAT"_s));
    // Of all these buttons only the BTL registration launches a program.
    const auto starts = repaired.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].value("command"_L1).toString(),
              u"C:\\ZRBGROUP\\WS\\Zorbi.BTL.Services\\RunBTLReg.Bat"_s);
    // The interactive repairs leave no Zorbiut.log behind.
    EXPECT_FALSE(host().fileExists(u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiut.log"_s))
        << "only the unattended run logs";
}

} // namespace
