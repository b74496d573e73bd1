/*
 * Checks the code prompt that guards the DisconnModem and SavePass lists of the launcher window.
 * SetUp writes Emu.ini with TRUE and false for them. It opens the settings window before the
 * launcher window, so both exist for the test that confirms from the settings window. Changing
 * either list sets modemChangePending and shows the code box with CmdOK. The tests follow what the
 * code, cancel, confirm and close each do with such a pending change.
 */
#include "launcher/ProtectedFields.h"

#include "settings/EmuBinding.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsFixture.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

class ProtectedFields : public SettingsFixture {
protected:
    void SetUp() override {
        install();
        builder().file(emuPath, ansiLines({u"[Emulation]"_s, settings::emuLine(u"DisconnModem"_s, u"TRUE"_s),
                                           settings::emuLine(u"SavePass"_s, u"false"_s), QString()}));
        start();
        settingsWindow();
        launcherWindow();
    }
    forms::Control& disconnect() { return launcherWindow().cmbDisconnModem; }
    forms::Control& savePass() { return launcherWindow().cmbSavePass; }
    forms::Control& code() { return launcherWindow().control(u"Confirm_Change"_s, 0); }
    // The prompt counts as open only when both the code box and its OK button are visible.
    bool asking() { return code().isVisible() && launcherWindow().control(u"CmdOK"_s, 0).isVisible(); }
    void answerCode(const QString& typed) {
        code().setText(typed);
        launcherWindow().control(u"CmdOK"_s, 0).fireClick();
    }
    QString emuLineOf(const QString& key) {
        for (const QString& line : text::splitLines(text::decodeAnsi(bytes(emuPath))))
            if (line.startsWith(key + u' '))
                return settings::emuLineValue(line);
        return u"<none>"_s;
    }
};

// TRUE selects entry 0 and false selects entry 1, so loading the file's own values counts as no
// change.
TEST_F(ProtectedFields, LoadingChoosesTheFilesEntriesAndAsksNothing) {
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(asking());
    EXPECT_EQ(disconnect().listIndex(), 0);
    EXPECT_EQ(savePass().listIndex(), 1);
    EXPECT_FALSE(values().modemChangePending);
}

// The code is accepted in lower case with surrounding blanks. After that, a cancelled change of
// the other list reverts only that list and keeps the accepted one.
TEST_F(ProtectedFields, TheCodeInAnyCaseWithBlanksLetsTheChangeThrough) {
    savePass().setListIndex(0);
    EXPECT_TRUE(asking());
    EXPECT_EQ(launcherWindow().focused(), &code());
    EXPECT_TRUE(values().modemChangePending);
    answerCode(u"  zrb "_s);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(asking());
    EXPECT_FALSE(values().modemChangePending);
    EXPECT_EQ(savePass().text(), u"True"_s);

    // An accepted change is not undone by a later cancelled one.
    disconnect().setListIndex(1);
    launcherWindow().control(u"CmdCancel"_s, 0).fireClick();
    EXPECT_EQ(disconnect().listIndex(), 0);
    EXPECT_EQ(savePass().listIndex(), 0);
}

// A wrong code brings a critical message, clears the box, puts focus back on it and keeps the
// change pending.
TEST_F(ProtectedFields, AWrongCodeIsRefusedAndAskedAgain) {
    disconnect().setListIndex(1);
    prompts.answer(forms::MessageAnswer::Ok);
    answerCode(u"ABC"_s);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, u"סיסמא שגויה"_s);
    EXPECT_EQ(prompts.messages[0].text, u"הסיסמא לא נכונה - נסה שנית"_s);
    EXPECT_EQ(prompts.messages[0].icon, forms::MessageIcon::Critical);
    EXPECT_TRUE(asking());
    EXPECT_TRUE(code().text().isEmpty());
    EXPECT_EQ(launcherWindow().focused(), &code());
    EXPECT_TRUE(values().modemChangePending);
}

// Cancel restores only the changed list to its loaded entry and shows no message.
TEST_F(ProtectedFields, CancellingSwitchesBackOnlyTheListThatChanged) {
    disconnect().setListIndex(1);
    launcherWindow().control(u"CmdCancel"_s, 0).fireClick();
    EXPECT_FALSE(asking());
    EXPECT_FALSE(values().modemChangePending);
    EXPECT_EQ(disconnect().listIndex(), 0);
    EXPECT_EQ(savePass().listIndex(), 1);
    EXPECT_TRUE(prompts.messages.empty());
}

// Confirming with an unconfirmed change shows a warning and then a saved notice, and unloads the
// window. It writes the loaded values back as True and False, whatever case the file had.
TEST_F(ProtectedFields, ConfirmingWithAChangePendingWritesTheOldValue) {
    savePass().setListIndex(0);
    prompts.answer(forms::MessageAnswer::Ok); // not confirmed
    prompts.answer(forms::MessageAnswer::Ok); // the file was updated
    launcherWindow().cmdIshur.fireClick();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, u"שים לב - השינוי בשדה 'ניתוק מודם' ו/או 'שמירת סיסמא' לא אושרו"_s);
    EXPECT_EQ(prompts.messages[0].title, u"שינוי הגדרות"_s);
    EXPECT_FALSE(session().isLoaded<launcher::frmAgdara2>());
    EXPECT_EQ(emuLineOf(u"SavePass"_s), u"False"_s);
    EXPECT_EQ(emuLineOf(u"DisconnModem"_s), u"True"_s);
}

// Closing the launcher window through the session leaves the change pending. The settings window's
// confirm then warns first, clears the change, writes the old value and moves the list back.
TEST_F(ProtectedFields, TheSettingsWindowsConfirmUndoesAChangeLeftByTheTitleBar) {
    disconnect().setListIndex(1);
    session().close(launcherWindow());
    ASSERT_TRUE(values().modemChangePending);
    prompts.answer(forms::MessageAnswer::Ok);
    prompts.answer(forms::MessageAnswer::Ok);
    settingsWindow().control(u"cmdIshur"_s).fireClick();
    ASSERT_GE(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].title, u"שינוי הגדרות"_s);
    EXPECT_FALSE(values().modemChangePending);
    EXPECT_EQ(emuLineOf(u"DisconnModem"_s), u"True"_s);
    EXPECT_EQ(launcherWindow().cmbDisconnModem.listIndex(), 0);
}

// The panel's close button reports the pending change with a critical message, clears it and
// unloads the window.
TEST_F(ProtectedFields, ClosingThePanelWithAChangePendingSaysSoAndSwitchesItBack) {
    disconnect().setListIndex(1);
    prompts.answer(forms::MessageAnswer::Ok);
    launcherWindow().cmdClose(1).fireClick();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, forms::MessageIcon::Critical);
    EXPECT_FALSE(values().modemChangePending);
    EXPECT_FALSE(session().isLoaded<launcher::frmAgdara2>());
}

} // namespace
