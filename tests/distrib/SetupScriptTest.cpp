#include "distrib/SetupScript.h"

#include "text/CodePage.h"

#include <gtest/gtest.h>

using namespace zorbiut;
using namespace zorbiut::distrib;
using namespace Qt::StringLiterals;

namespace {

const SetupPlaceholders onP{u"P"_s, u"C"_s, u"E:\\edcon\\"_s};

TEST(SetupScript, EachSourceLineBecomesItsWorkstationLine) {
    struct Case {
        QString source;
        std::optional<QString> expected; // nullopt: left out
    };
    const Case cases[] = {
        // only the first kind found is filled in; the rest is upper-cased
        {u"COPY %a%*.* %V%:\\GUI"_s, u"COPY %A%*.* P:\\GUI"_s},
        {u"xcopy %a%data\\*.* %w%:\\"_s, u"XCOPY %A%DATA\\*.* C:\\"_s},
        {u"xcopy %w%:\\x %v%:\\y"_s, u"XCOPY %W%:\\X P:\\Y"_s},
        {u"cd %a%"_s, u"CD E:\\edcon\\"_s},
        {u"copy %A%a.exe %A%b.exe"_s, u"COPY E:\\edcon\\A.EXE E:\\edcon\\B.EXE"_s},
        {u"rem %v% and %V%"_s, u"REM P AND P"_s},
        // a half placeholder is no placeholder
        {u"echo 100%v"_s, u"echo 100%v"_s},
        // no placeholder: the line as it was, its case too
        {u"echo Done"_s, u"echo Done"_s},
        {u"  @Echo   Off  "_s, u"  @Echo   Off  "_s},
        {QString(), QString()},
        {u"echo עדכון זורבי פרו"_s, u"echo עדכון זורבי פרו"_s},
        // Hebrew has no case and stays as it is in an upper-cased line
        {u"echo עדכון %v%"_s, u"ECHO עדכון P"_s},
        // anything spelling SET is left out
        {u"if not [%1]==[]  set v=%1"_s, std::nullopt},
        {u"if not [%2]==[]  set w=%2"_s, std::nullopt},
        {u"if not [%3]==[]  set a=%3"_s, std::nullopt},
        {u"call setup2.bat"_s, std::nullopt},
        {u"echo ReSeT %v%"_s, std::nullopt},
        {u"SET"_s, std::nullopt},
        {u"se t"_s, u"se t"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rewriteSetupLine(c.source, onP), c.expected) << c.source.toStdString();
}

TEST(SetupScript, NetworkPathOfTheHashConventionFillsTheDistributionDrive) {
    const SetupPlaceholders onShare{u"\\\\SERVER\\SHARE"_s, u"C"_s, u"E:\\edcon\\"_s};
    EXPECT_EQ(rewriteSetupLine(u"copy x %v%\\GUI"_s, onShare), u"COPY X \\\\SERVER\\SHARE\\GUI"_s);
}

TEST(SetupScript, WorkstationPathsSpellingSetDoNotDropTheirLines) {
    // The update folder comes from the workstation, not from the medium: a
    // folder called SETUP is an ordinary place for an update to be.
    const SetupPlaceholders fromSetupFolder{u"\\\\ASSETS\\GUI"_s, u"C"_s, u"d:\\setup\\"_s};
    EXPECT_EQ(rewriteSetupLine(u"pushd %a%distrib"_s, fromSetupFolder), u"PUSHD d:\\setup\\DISTRIB"_s);
    EXPECT_EQ(rewriteSetupLine(u"xcopy *.* %v%:\\GUI"_s, fromSetupFolder),
              u"XCOPY *.* \\\\ASSETS\\GUI:\\GUI"_s);
}

TEST(SetupScript, UpperCasingTouchesOnlyLettersTheCodePageHasInBothCases) {
    // µ would upper-case to a Greek capital the code page has no byte for;
    // undefined bytes come through as the characters that stand for them.
    const QByteArray source = QByteArray("copy %a%") + char(0xB5) + char(0xFF) + char(0xD0) + "x";
    const auto rewritten = rewriteSetupLine(text::decodeAnsi(source), onP);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(text::encodeAnsi(*rewritten),
              QByteArray("COPY E:\\edcon\\") + char(0xB5) + char(0xFF) + char(0xD0) + "X");
}

TEST(SetupScript, WholeScriptKeepsTheOrderAndLeavesOutTheSetLines) {
    const QStringList source = {
        u"@echo off"_s,
        u"if not [%1]==[]  set v=%1"_s,
        u"if not [%3]==[]  set a=%3"_s,
        u"pushd %a%distrib"_s,
        u"xcopy *.* %v%:\\GUI\\DISTRIB\\ /s /y"_s,
        u"popd"_s,
        u"xcopy %a%guizorbi\\*.* %w%:\\ZRBGROUP\\GUIZORBI\\"_s,
        u"call setup2.bat"_s,
        u"echo Done"_s,
    };
    const QStringList expected = {
        u"@echo off"_s,
        u"PUSHD E:\\edcon\\DISTRIB"_s,
        u"XCOPY *.* P:\\GUI\\DISTRIB\\ /S /Y"_s,
        u"popd"_s,
        u"XCOPY %A%GUIZORBI\\*.* C:\\ZRBGROUP\\GUIZORBI\\"_s,
        u"echo Done"_s,
    };
    EXPECT_EQ(rewriteSetupScript(source, onP), expected);
}

} // namespace
