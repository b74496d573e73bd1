/*
 * Checks how HostPlatform handles program start lines. Every start reaches the observer with its
 * line, window style and error result. Only when host launching is allowed does a start hand a
 * program and arguments to the launcher hook, which these tests replace with a recorder. SetUp
 * installs both hooks, so the started, errors, layouts and launched lists fill as each test calls
 * startProgram. ProgramCommand::split, which separates a line into program and argument, is
 * checked on its own at the end.
 */
#include "platform/ProgramCommand.h"
#include "support/TempWorkstation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::TempWorkstation;

namespace {

// A defaulted operator== lets whole vectors of launches be compared with EXPECT_EQ.
struct Launch {
    QString program;
    QStringList arguments;
    bool operator==(const Launch&) const = default;
};

class ProgramStart : public testing::Test {
protected:
    void SetUp() override {
        ws.builder()
            .drive('C', DriveType::Fixed)
            .folder(uR"(C:\ZRBGROUP\GUIZORBI)"_s)
            .file(uR"(C:\WINDOWS\EXPLORER.EXE)"_s, "MZ")
            .drive('D', DriveType::Fixed)
            .file(uR"(D:\ZRBTSR\ZRBGROUP\GUIZORBI\ZORBIUT.EXE)"_s, "MZ");
        platform = ws.open();
        ASSERT_TRUE(platform);
        // The first callable receives each start line with its style and error, and the second
        // receives keyboard layout names.
        platform->setObserver({[this](const QString& line, WindowStyle style, int error) {
                                   started.push_back({line, style});
                                   errors.push_back(error);
                               },
                               [this](const QString& layout) { layouts << layout; }});
        // Replaces real launching, so tests only see what would be run on the host.
        platform->setHostLauncher([this](const QString& program, const QStringList& arguments) {
            launched.push_back({program, arguments});
        });
    }

    TempWorkstation ws;
    std::unique_ptr<HostPlatform> platform;
    std::vector<std::pair<QString, WindowStyle>> started;
    std::vector<Launch> launched;
    std::vector<int> errors;
    QStringList layouts;
};

// Host launching starts out off: both lines are still reported, in order and with their styles,
// but nothing is launched.
TEST_F(ProgramStart, IsAlwaysReportedAndLaunchesNothingUnlessAllowed) {
    platform->startProgram(uR"(EXPLORER C:\ZRBGROUP\GUIZORBI)"_s, WindowStyle::Normal);
    platform->startProgram(uR"(c:\setup1.bat)"_s, WindowStyle::Minimized);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], std::make_pair(uR"(EXPLORER C:\ZRBGROUP\GUIZORBI)"_s, WindowStyle::Normal));
    EXPECT_EQ(started[1], std::make_pair(uR"(c:\setup1.bat)"_s, WindowStyle::Minimized));
    EXPECT_TRUE(launched.empty());
}

TEST_F(ProgramStart, OpensFoldersAndFilesWithTheDesktopWhenAllowed) {
    platform->setLaunchesHostPrograms(true);
    platform->startProgram(uR"(EXPLORER c:\zrbgroup\guizorbi)"_s, WindowStyle::Normal);
    platform->startProgram(uR"(NOTEPAD.EXE C:\ZRBGROUP\GUIZORBI\ZORBIVER.LOG)"_s, WindowStyle::Normal);
    platform->startProgram(uR"(C:\WINDOWS\explorer.exe "C:\ZRBGROUP")"_s, WindowStyle::Maximized);
    platform->startProgram(uR"(EXPLORER E:\NOWHERE)"_s, WindowStyle::Normal);
    platform->startProgram(uR"(c:\setup1.bat)"_s, WindowStyle::Normal);
    platform->startProgram(uR"(C:\ZRBGROUP\GUIZORBI\ZORBIVER.EXE /X)"_s, WindowStyle::Normal);
    EXPECT_EQ(started.size(), 6u);
    const std::vector<Launch> expected{
        {u"xdg-open"_s, {ws.hostPath(u"drive_c/ZRBGROUP/GUIZORBI"_s)}},
        {u"xdg-open"_s, {ws.hostPath(u"drive_c/ZRBGROUP/GUIZORBI/ZORBIVER.LOG"_s)}},
        {u"xdg-open"_s, {ws.hostPath(u"drive_c/ZRBGROUP"_s)}},
    };
    EXPECT_EQ(launched, expected);
}

TEST_F(ProgramStart, StartsItselfForAnotherInstallation) {
    int argc = 1;
    char name[] = "test_platform";
    char* argv[] = {name, nullptr};
    // applicationFilePath needs a QCoreApplication, so one is created for the duration of this
    // test.
    QCoreApplication application(argc, argv);
    platform->setLaunchesHostPrograms(true);
    // ZORBIUT.EXE on another drive is not run. Instead this executable is started again with
    // --workstation, the profile path, and the original argument unchanged.
    platform->startProgram(uR"(D:\ZRBTSR\ZRBGROUP\GUIZORBI\ZORBIUT.EXE D:\ZRBTSR\USER1)"_s,
                           WindowStyle::Normal);
    const std::vector<Launch> expected{{QCoreApplication::applicationFilePath(),
                                        {u"--workstation"_s, ws.profilePath(), uR"(D:\ZRBTSR\USER1)"_s}}};
    EXPECT_EQ(launched, expected);
}

// startProgram returns the same code the observer receives: 0 when the program is found or is a
// known name such as EXPLORER or REGSVR32.EXE, and 53 for a missing program path or a blank line.
// The quoted C:\TBL\TBL without extension counts as found.
TEST_F(ProgramStart, AnswersFileNotFoundForAMissingProgramPath) {
    ASSERT_TRUE(platform->writeFile(uR"(C:\ZRBGROUP\GUIZORBI\ZORBIVER.EXE)"_s, "MZ"));
    ASSERT_TRUE(platform->createFolder(uR"(C:\TBL)"_s));
    ASSERT_TRUE(platform->writeFile(uR"(C:\TBL\TBL.EXE)"_s, "MZ"));
    platform->setLaunchesHostPrograms(true);
    const std::vector<std::pair<QString, int>> cases{
        {uR"(C:\ZRBGROUP\GUIZORBI\ZORBIVER.EXE /COPY)"_s, 0},
        {uR"(c:\zrbgroup\guizorbi\zorbiver.exe)"_s, 0},
        {uR"("C:\TBL\TBL" x)"_s, 0},
        {uR"(C:\TBL\MISSING.EXE)"_s, 53},
        {uR"(c:\setup1.bat)"_s, 53},
        {uR"(E:\NOWHERE\X.EXE)"_s, 53},
        {uR"(EXPLORER C:\NOWHERE)"_s, 0},
        {u"REGSVR32.EXE x.ocx"_s, 0},
        {u"   "_s, 53},
    };
    for (const auto& [line, error] : cases)
        EXPECT_EQ(platform->startProgram(line, WindowStyle::Normal), error) << line.toStdString();
    std::vector<int> expectedErrors;
    for (const auto& entry : cases)
        expectedErrors.push_back(entry.second);
    EXPECT_EQ(errors, expectedErrors);
    // A start that failed launches nothing on the host.
    EXPECT_EQ(launched.size(), 1u);
}

// What the simulated workstation only records is told apart, for the GUI to
// show; every start still reaches the observer (the transcript) as before.
TEST_F(ProgramStart, TellsWhichStartsWereOnlyRecorded) {
    QStringList recorded;
    // The listener gets starts that were only recorded: those made while launching was off, the
    // batch file, and EXPLORER on a missing path. It does not get the start opened on the host or
    // the one that failed. The observer still sees all five starts.
    platform->setRecordedStartListener([&recorded](const QString& line) { recorded << line; });
    ASSERT_TRUE(platform->writeFile(uR"(C:\ZRBGROUP\GUIZORBI\SETUP.BAT)"_s, "@echo off"));
    platform->startProgram(uR"(EXPLORER C:\ZRBGROUP)"_s, WindowStyle::Normal);
    platform->setLaunchesHostPrograms(true);
    const QStringList lines{
        uR"(EXPLORER C:\ZRBGROUP\GUIZORBI)"_s,     // opened on the host
        uR"(C:\ZRBGROUP\GUIZORBI\SETUP.BAT /Q)"_s, // a batch file cannot run here
        uR"(EXPLORER E:\NOWHERE)"_s,               // nothing to open
        uR"(C:\ZRBGROUP\GUIZORBI\MISSING.EXE)"_s,  // failed: the window reports it
    };
    for (const QString& line : lines)
        platform->startProgram(line, WindowStyle::Normal);
    EXPECT_EQ(recorded, (QStringList{uR"(EXPLORER C:\ZRBGROUP)"_s, lines[1], lines[2]}));
    EXPECT_EQ(started.size(), 5u);
    EXPECT_EQ(launched.size(), 1u);
}

// Activating a keyboard layout only passes its name to the observer and launches nothing.
TEST_F(ProgramStart, KeyboardLayoutsAreOnlyReported) {
    platform->activateKeyboardLayout(u"0000040D"_s);
    EXPECT_EQ(layouts, QStringList{u"0000040D"_s});
    EXPECT_TRUE(launched.empty());
}

// Without quotes the program ends at the first blank, and the rest, blanks included, is the
// argument. Quotes and surrounding blanks are dropped. programName is the upper-cased last part of
// the program path, with either kind of slash. runs compares the whole name without its extension,
// so iexplorer does not count as EXPLORER.
TEST(ProgramCommand, SplitsProgramFromArgument) {
    const std::vector<std::tuple<QString, QString, QString, QString>> cases{
        {uR"(NOTEPAD.EXE C:\A B\x.log)"_s, uR"(NOTEPAD.EXE)"_s, uR"(C:\A B\x.log)"_s, u"NOTEPAD.EXE"_s},
        {uR"(  "C:\Program Files\x.exe"  "arg one" )"_s, uR"(C:\Program Files\x.exe)"_s, u"arg one"_s,
         u"X.EXE"_s},
        {u"explorer"_s, u"explorer"_s, QString(), u"EXPLORER"_s},
        {u"c:/tools/Tbl.exe a b"_s, u"c:/tools/Tbl.exe"_s, u"a b"_s, u"TBL.EXE"_s},
    };
    for (const auto& [line, program, argument, name] : cases) {
        const auto command = ProgramCommand::split(line);
        EXPECT_EQ(command.program, program) << line.toStdString();
        EXPECT_EQ(command.argument, argument) << line.toStdString();
        EXPECT_EQ(command.programName(), name) << line.toStdString();
    }
    EXPECT_TRUE(ProgramCommand::split(u"explorer.exe x"_s).runs(u"EXPLORER"));
    EXPECT_FALSE(ProgramCommand::split(u"iexplorer.exe x"_s).runs(u"EXPLORER"));
}

} // namespace
