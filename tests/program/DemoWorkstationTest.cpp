#include "distrib/DistribFixture.h"
#include "forms/HeadlessRun.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"
#include "text/CodePage.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The demo workstation as --demo writes it, and a technician's session on it.
class DemoWorkstation : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        profile_ = program::writeDemoWorkstation(dir_.path(), &error);
        ASSERT_FALSE(profile_.isEmpty()) << error.toStdString();
        host_ = platform::HostPlatform::open(profile_, &error);
        ASSERT_TRUE(host_) << error.toStdString();
    }

    AppRun runScript(const QString& script) {
        QByteArray output;
        forms::HeadlessRun headless(*host_, script, [&output](const QByteArray& line) { output += line; });
        AppRun result;
        result.status = headless.run([](forms::Session& session) {
            program::start(session, {});
        });
        for (const QByteArray& line : output.split('\n'))
            if (!line.isEmpty())
                result.lines.append(QJsonDocument::fromJson(line).object());
        return result;
    }

    platform::HostPlatform& host() { return *host_; }

private:
    QTemporaryDir dir_;
    QString profile_;
    std::unique_ptr<platform::HostPlatform> host_;
};

TEST_F(DemoWorkstation, CdUpdateIsRewrittenForTheWorkstationAndStarted) {
    const AppRun run = runScript(u"dump TXT_DiskDrive\nclick StartDistrib\nanswer yes\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(textOf(run.dumped(u"TXT_DiskDrive"_s), "text"), u"D:\\edcon\\"_s);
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

TEST_F(DemoWorkstation, DownloadIsCompletedIntoThePackageFolder) {
    const AppRun run = runScript(u"click CmdProblems\nclick CmdCompleteDownLoad\nanswer yes\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 2) << run.transcript();
    EXPECT_TRUE(
        textOf(run.messages()[0], "text").contains(u"נתיב: C:\\ZRBGROUP\\GUIZORBI\\ZIP\\INT.ZIP\r\n"_s));
    EXPECT_EQ(textOf(run.messages()[1], "text"), u"הקובץ נפתח בהצלחה לספריית ההפצה: P:\\GUI\\DISTRIB"_s);
    EXPECT_EQ(host().list(u"P:\\GUI\\Distrib1\\*.*"_s),
              (QStringList{u"CALC1.EXE"_s, u"ZORBIPRO.EXE"_s, u"ZORBIVER.DAT"_s}));
    EXPECT_EQ(host().list(u"P:\\GUI\\DISTRIB\\*.*"_s),
              (QStringList{u"CALC1.EXE"_s, u"TLUS.RPT"_s, u"ZORBIPRO.EXE"_s, u"ZORBIVER.DAT"_s,
                           u"ZrbCrypt.dll"_s}));
    EXPECT_TRUE(text::decodeAnsi(host().readFile(u"P:\\GUI\\DISTRIB\\ZORBIVER.DAT"_s).value_or(QByteArray()))
                    .contains(u"2026.12"_s));
    EXPECT_EQ(host().readFile(u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s).value_or(QByteArray()).size(), 12288);
}

} // namespace
