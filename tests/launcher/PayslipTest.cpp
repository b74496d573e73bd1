/*
 * Checks how the launcher window reads tlus.ini into its payslip lists and how BuildTlush writes
 * the file back. openWith() writes or deletes the file after start() but before the window is
 * first asked for, so the window's load sees exactly those lines. rewritten() then runs
 * BuildTlush, expecting success, and returns the file's lines decoded from ANSI.
 */
#include "launcher/Payslip.h"

#include "settings/SettingsFixture.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray plainEmu = ansiLines({u"[Trace]"_s, QString()});

class Payslip : public SettingsFixture {
protected:
    // Loads the launcher window on a tlus.ini of these lines (none: no file).
    void openWith(const std::optional<QStringList>& lines) {
        install();
        builder().file(emuPath, plainEmu);
        start();
        if (lines)
            ASSERT_TRUE(platform().writeFile(payslipPath, ansiLines(*lines)));
        else
            ASSERT_TRUE(platform().deleteFile(payslipPath));
        launcherWindow();
    }
    QStringList rewritten() {
        EXPECT_TRUE(launcher::BuildTlush(launcherWindow())) << messageTexts().join(u'|').toStdString();
        return text::splitLines(text::decodeAnsi(bytes(payslipPath)));
    }
    int position(const char16_t* list) {
        return launcherWindow().control(QString::fromUtf16(list)).listIndex();
    }
};

// Missing keys are appended with their defaults in the fixed order Trace, Picture, Quality,
// Monochrome, Orient. Each key is padded to ten characters before "= ", and no iniTlusTEMP.ini is
// left behind.
TEST_F(Payslip, ADeviceLineAloneGetsTheOtherKeysAppendedInTheirLayout) {
    openWith(QStringList{u"DEVICE=HP LaserJet 4000"_s});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(launcherWindow().comboDevice.text(), u"HP LaserJet 4000"_s);
    EXPECT_EQ(rewritten(),
              (QStringList{u"DEVICE    = HP LaserJet 4000"_s, u"Trace     = 0"_s, u"Picture   = 0"_s,
                           u"Quality   = 4"_s, u"Monochrome= B&W"_s, u"Orient    = 1"_s}));
    EXPECT_FALSE(platform().fileExists(clientRoot + u"tlus\\iniTlusTEMP.ini"_s));
}

// Present keys keep their spelling and place and are padded to ten characters. Blank or
// whitespace-only lines are dropped while the comment line stays. Values are written from the list
// positions, so "color" comes back as "COLOR", Picture 7 as 1 and the unmatched "orient = x" as
// the default 1. The trailing blank after the device is trimmed.
TEST_F(Payslip, KeysKeepTheirSpellingBlankLinesGoOtherLinesStay) {
    openWith(QStringList{u"; payslip printing"_s, u"monochrome=color"_s, QString(), u"   "_s,
                         u"Picture = 7"_s, u"QUALITY=2"_s, u"orient = x"_s, u"Trace ="_s,
                         u"Device = HP LaserJet 4000 "_s});
    EXPECT_EQ(position(u"ComboMonochrome"), 1);
    EXPECT_EQ(position(u"ComboPicture"), 1) << "anything above 1 reads as 1";
    EXPECT_EQ(position(u"ComboQuality"), 1);
    EXPECT_EQ(position(u"ComboOrient"), 1) << "a value that fits no entry leaves the default";
    EXPECT_EQ(position(u"ComboTrace"), 0) << "an empty value is ignored";
    launcherWindow().control(u"ComboTrace"_s).setListIndex(1);
    EXPECT_EQ(rewritten(), (QStringList{u"; payslip printing"_s, u"monochrome= COLOR"_s, u"Picture   = 1"_s,
                                        u"QUALITY   = 2"_s, u"orient    = 1"_s, u"Trace     = 1"_s,
                                        u"Device    = HP LaserJet 4000"_s}));
}

// An unknown printer gets one message and no list position (-1), and DEVICE is written with an
// empty value.
TEST_F(Payslip, APrinterThatIsNotInstalledIsSaidAndWrittenEmpty) {
    prompts.answer(forms::MessageAnswer::Ok);
    openWith(QStringList{u"DEVICE=Old Printer"_s, u"TRACE=1"_s});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, u"תלוש"_s);
    EXPECT_EQ(launcherWindow().comboDevice.listIndex(), -1);
    EXPECT_EQ(rewritten().first(), u"DEVICE    = "_s);
}

// With no tlus.ini, the file is copied unchanged from P:\GUI\DISTRIB, where P is a network drive
// onto the share, and is read from there.
TEST_F(Payslip, AMissingFileComesFromTheDistributionFolder) {
    builder().file(u"P:\\GUI\\DISTRIB\\tlus.ini"_s, ansiLines({u"ORIENT=0"_s}));
    builder().share(u"\\\\SERVER\\SHARE"_s).networkDrive('P', u"\\\\SERVER\\SHARE"_s);
    openWith(std::nullopt);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(position(u"ComboOrient"), 0);
    EXPECT_EQ(bytes(payslipPath), ansiLines({u"ORIENT=0"_s}));
}

// Loading reports the missing file and leaves every list unset. BuildTlush then fails with error
// 53, reports it and creates no file.
TEST_F(Payslip, WithoutFileOrSourceBothStepsSaySoAndNothingIsWritten) {
    prompts.answer(forms::MessageAnswer::Ok);
    openWith(std::nullopt);
    EXPECT_EQ(messageTexts(), QStringList{u"חסר קובץ חיוני להפעלת תוכנית התלוש\r\n"_s + payslipPath});
    EXPECT_EQ(position(u"ComboOrient"), -1) << "no defaults without the file";
    prompts.answer(forms::MessageAnswer::Ok);
    EXPECT_FALSE(launcher::BuildTlush(launcherWindow()));
    EXPECT_EQ(prompts.messages.back().text, u"Error: "_s + payslipPath + u" 53 File not found"_s);
    EXPECT_FALSE(platform().fileExists(payslipPath));
}

} // namespace
