/*
 * Checks workstation actions on the demo. The CD update batch is rewritten for the CD drive and
 * started, the test distribution is found and run, and a download is unpacked into the package
 * folder after the package is backed up. The RunAs settings are recorded without storing the plain
 * name or password, then shown and erased. Each test reads back files, start events and message
 * boxes.
 */
#include "DemoFixture.h"
#include "text/CodePage.h"

#include <algorithm>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

TEST_F(DemoWorkstation, CdUpdateIsRewrittenForTheWorkstationAndStarted) {
    const AppRun run = runScript(u"dump TXT_DiskDrive\nclick StartDistrib\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // The CD drive folder comes from the demo, and the batch below is built from it.
    EXPECT_EQ(textOf(run.dumped(u"TXT_DiskDrive"_s), "text"), u"D:\\edcon\\"_s);
    // The whole setup1.bat is compared, CRLF endings included: it copies the CD's DISTRIB into the
    // package and GUIZORBI into the client folder.
    EXPECT_EQ(text::decodeAnsi(host().readFile(u"C:\\setup1.bat"_s).value_or(QByteArray())),
              u"@echo off\r\n"
              u"rem Zorbi Pro update from CD - edition 2026.12\r\n"
              u"ECHO UPDATING ZORBI PRO FROM D:\\edcon\\\r\n"
              u"PUSHD D:\\edcon\\DISTRIB\r\n"
              u"XCOPY *.* P:\\GUI\\DISTRIB\\ /S /Y\r\n"
              u"popd\r\n"
              u"PUSHD D:\\edcon\\GUIZORBI\r\n"
              u"XCOPY *.* C:\\ZRBGROUP\\GUIZORBI\\ /Y\r\n"
              u"popd\r\n"
              u"echo Done\r\n"_s);
    // The batch is started under a lower-case path, which differs from the one it is written to.
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(textOf(starts[0], "command"), u"c:\\setup1.bat"_s);
}

TEST_F(DemoWorkstation, TestDistributionHasArrived) {
    const AppRun run = runScript(u"click CMD_TEST_HAFAZA\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 1);
    EXPECT_EQ(textOf(run.messages()[0], "icon"), u"information"_s);
    const auto starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(textOf(starts[0], "command"), u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s);
}

// The package listing is taken before the run, so it serves both as the expected backup and as the
// base of the expected result.
TEST_F(DemoWorkstation, DownloadIsCompletedIntoThePackageFolder) {
    // The package as the demo has it (other parts add their files to it).
    const QStringList package = host().list(u"P:\\GUI\\DISTRIB\\*.*"_s);
    ASSERT_TRUE(package.contains(u"CALC1.EXE"_s) && package.contains(u"ZORBIPRO.EXE"_s));
    const AppRun run = runScript(u"click CmdProblems\nclick CmdCompleteDownLoad\nanswer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_TRUE(
        textOf(run.messages()[0], "text").contains(u"נתיב: C:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP\r\n"_s));
    EXPECT_EQ(textOf(run.messages()[1], "text"), u"הקובץ נפתח בהצלחה לספריית ההפצה: P:\\GUI\\DISTRIB"_s);
    // Distrib1 receives an exact copy of the package as it was before the download.
    EXPECT_EQ(host().list(u"P:\\GUI\\Distrib1\\*.*"_s), package);
    // The download's files join the package; the others stay.
    QStringList extracted = package;
    for (const QString& name : {u"TLUS.RPT"_s, u"ZORBIVER.DAT"_s, u"ZrbCrypt.dll"_s})
        if (!extracted.contains(name, Qt::CaseInsensitive))
            extracted.append(name);
    // The expected list is sorted without case because the comparison below holds only if list
    // returns names in that order.
    std::sort(extracted.begin(), extracted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(host().list(u"P:\\GUI\\DISTRIB\\*.*"_s), extracted);
    EXPECT_TRUE(text::decodeAnsi(host().readFile(u"P:\\GUI\\DISTRIB\\ZORBIVER.DAT"_s).value_or(QByteArray()))
                    .contains(u"2026.12"_s));
    // CALC1.EXE stays at its demo size of 12288 bytes, so the download does not replace it.
    EXPECT_EQ(host().readFile(u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s).value_or(QByteArray()).size(), 12288);
}

// The code typed into Txt_Sisma opens the RunAs window and is shared by both runs.
TEST_F(DemoWorkstation, RunAsSettingsAreRecordedCheckedAndErased) {
    const QString open = u"click Cmd_RunAs\ntype Txt_Sisma 582604\nclick Cmd_Ishur\n"_s;
    const AppRun recorded =
        runScript(open + u"cell Vs 1 1 SVC.ZORBI\ncell Vs 2 1 Pa55 word\nclick Cmd_Bdika\n"
                         u"click Cmd_Ishur\nanswer ok\n"_s);
    ASSERT_EQ(recorded.status, 0) << recorded.transcript();
    const auto starts = recorded.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << recorded.transcript();
    EXPECT_EQ(textOf(starts[0], "command"), u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE CHECK_RUNAS"_s);
    EXPECT_FALSE(starts[0].contains(u"error"_s)) << "the demo has the version program";
    // The check starts the version program with CHECK_RUNAS, and the data file holds neither the
    // user name nor either part of the password in plain bytes.
    const QByteArray stored = host().readFile(u"P:\\GUI\\RUNAS\\RunAs.dat"_s).value_or(QByteArray());
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains("SVC.ZORBI"));
    EXPECT_FALSE(stored.contains("Pa55"));

    // The second run reads what the first stored: showing the credentials raises the first
    // message, and erasing raises the second and third.
    const AppRun erased =
        runScript(open + u"click Cmd_Show_User_Password\nanswer ok\nclick Cmd_Erase\nanswer yes\n"
                         u"answer ok\nclick Cmd_Bitul\n"_s);
    ASSERT_EQ(erased.status, 0) << erased.transcript();
    ASSERT_EQ(erased.messages().size(), 3) << erased.transcript();
    // The full password, space included, comes back from the stored file, and erasing removes the
    // whole RUNAS folder.
    EXPECT_EQ(textOf(erased.messages()[0], "text"), u"Pa55 word"_s);
    EXPECT_FALSE(host().folderExists(u"P:\\GUI\\RUNAS"_s));
}

} // namespace
