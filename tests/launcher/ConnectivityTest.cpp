/*
 * Runs the client settings window headless through AppWorkstation, with all parts attached before
 * start. Each run opens the connectivity panel with cmdOpen(1) and then runs the given steps.
 * Results are read from the run's dumped controls, its "control" and "start" events, and its
 * messages. install writes the three settings files with the chosen VPN value, and
 * associateBrowser registers an open command for .htm pages. The tests combine these to cover how
 * VPN, provider and browser settings change what is shown and started.
 */
#include "program/WholeProgram.h"
#include "settings/EmuBinding.h"
#include "support/AppWorkstation.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString client = u"C:\\ZRBGROUP\\"_s;
const QString browser = u"C:\\Program Files\\Web\\browser.exe"_s;

// The project 33 panel opened headless from the client settings window.
class Connectivity : public ::testing::Test {
protected:
    // Extra emulation lines go after VPN and JavaURL and before the closing empty line.
    void install(const QString& vpn, const QStringList& moreEmulation = {}) {
        ws.installOn('C');
        QStringList emu{u"[Emulation]"_s, settings::emuLine(u"VPN"_s, vpn),
                        settings::emuLine(u"JavaURL"_s, u"http://old.example/java"_s)};
        emu << moreEmulation << QString();
        ws.builder()
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"startup\\Emu.ini"_s, ansiLines(emu))
            .file(client + u"tlus\\tlus.ini"_s, ansiLines({u"TRACE=0"_s}));
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    void associateBrowser() {
        ws.builder()
            .registryValue(u"HKEY_CLASSES_ROOT\\.htm"_s, QString(), u"htmlfile"_s)
            .registryValue(u"HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command"_s, QString(),
                           u'"' + browser + u"\" -nohome"_s);
    }
    // The two trailing cmdBitul clicks close the panel's window and then the settings window, so a
    // clean run exits with status 0.
    AppRun panel(const QString& steps) {
        const AppRun run = ws.run(u"click CMD_EMU_INI\nclick cmdOpen(1)\n"_s + steps +
                                  u"click cmdBitul\nclick cmdBitul\n"_s);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }
    static bool visible(const AppRun& run, const QString& control) {
        // A control that was never dumped gives an empty object, which reads as not visible.
        return run.dumped(control).value(u"visible"_s).toBool();
    }
    AppWorkstation ws;
};

TEST_F(Connectivity, WithoutVpnTheJavaPartIsHiddenAndTheAddressClosed) {
    install(u"False"_s);
    const AppRun run = panel(u"dump txtJavaURL\ndump FrameJava\ndump cmbJavaProvider\ndump pnlJava2\n"_s);
    EXPECT_FALSE(run.dumped(u"txtJavaURL"_s).value(u"enabled"_s).toBool());
    EXPECT_FALSE(visible(run, u"FrameJava"_s));
    EXPECT_FALSE(visible(run, u"cmbJavaProvider"_s));
    EXPECT_FALSE(visible(run, u"pnlJava2"_s));
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
}

TEST_F(Connectivity, LoadingLeavesTheAddressAndChoosingAConnectionSetsIt) {
    install(u"True"_s, {settings::emuLine(u"VPNConnection"_s, u"Token"_s)});
    const AppRun loaded = panel(u"dump txtJavaURL\ndump cmbVPNConnection\n"_s);
    // On load the address is the stored JavaURL in upper case, and the box stays enabled when VPN
    // is True.
    EXPECT_EQ(loaded.dumped(u"txtJavaURL"_s).value(u"text"_s).toString(), u"HTTP://OLD.EXAMPLE/JAVA"_s);
    EXPECT_TRUE(loaded.dumped(u"txtJavaURL"_s).value(u"enabled"_s).toBool());

    const AppRun chosen = panel(u"select cmbVPNConnection 1\ndump txtJavaURL\nselect cmbVPNConnection 0\n"
                                u"dump cmbVPNConnection\ndump txtJavaURL\n"_s);
    // The three control events follow the script's dumps in order: the address after choosing 1,
    // the combo, then the address after choosing 0, so urls[1] is the combo.
    const QList<QJsonObject> urls = chosen.events(u"control"_s);
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(urls[0].value(u"text"_s).toString(), u"http://portal.zorbi.co.il/Java_9"_s);
    EXPECT_EQ(urls[2].value(u"text"_s).toString(), u"http://portal.zorbi.co.il/Java_9/INDEXtoken.HTM"_s);
}

TEST_F(Connectivity, TheSunProviderShowsItsPathInPlaceOfTheAddress) {
    install(u"True"_s);
    const AppRun run = panel(u"select cmbJavaProvider 1\ndump FrameJava\ndump Label13\ndump txtSunPath\n"
                             u"dump txtJavaURL\ndump CmdJavaTry\ndump cmd1(2)\n"_s);
    EXPECT_EQ(run.dumped(u"FrameJava"_s).value(u"caption"_s).toString(), u"Sun"_s);
    EXPECT_EQ(run.dumped(u"Label13"_s).value(u"caption"_s).toString(), u"נתיב"_s);
    EXPECT_TRUE(visible(run, u"txtSunPath"_s));
    EXPECT_TRUE(visible(run, u"cmd1"_s));
    EXPECT_FALSE(visible(run, u"txtJavaURL"_s));
    EXPECT_FALSE(visible(run, u"CmdJavaTry"_s));
}

TEST_F(Connectivity, TheModemNameOpensTheProtectedListsAndPingStartsMaximised) {
    install(u"False"_s);
    // The protected list is dumped before and after the double-click on the modem name, which
    // gives the two control events.
    const AppRun run = panel(u"dump cmbSavePass\ndblclick txtUseModem\ndump cmbSavePass\n"
                             u"type txtNumOfPing 10.0.0.1\nclick cmdPing\n"_s);
    const QList<QJsonObject> lists = run.events(u"control"_s);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_FALSE(lists[0].value(u"enabled"_s).toBool()) << "no modem: nothing to protect";
    EXPECT_TRUE(lists[1].value(u"enabled"_s).toBool());
    const QList<QJsonObject> starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    // The ping command is "Ping " followed by the typed address, and it is started in a maximised
    // window.
    EXPECT_EQ(starts[0].value(u"command"_s).toString(), u"Ping 10.0.0.1"_s);
    EXPECT_EQ(starts[0].value(u"window"_s).toString(), u"maximized"_s);
}

TEST_F(Connectivity, TheJavaPageOpensInTheDefaultBrowser) {
    install(u"True"_s);
    associateBrowser();
    // Writing the browser file makes the program named by the association exist.
    ws.builder().file(browser, "MZ");
    const AppRun run = panel(u"click CmdJavaTry\n"_s);
    EXPECT_TRUE(run.messages().isEmpty()) << run.transcript();
    const QList<QJsonObject> starts = run.events(u"start"_s);
    ASSERT_EQ(starts.size(), 1) << run.transcript();
    // The started command keeps the quoted browser path but not the registry's -nohome argument.
    EXPECT_EQ(starts[0].value(u"command"_s).toString(),
              u'"' + browser + u"\" http://portal.zorbi.co.il/JAVA_9/JAVA.htm"_s);
    // No test page is left in the client folder.
    EXPECT_FALSE(ws.exists(client + u"GUIZORBI\\BrowserTest.HTM"_s));
}

TEST_F(Connectivity, WithoutADefaultBrowserNothingOpens) {
    install(u"True"_s);
    // Without the association no start event happens; "answer ok" dismisses the one message.
    const AppRun none = panel(u"click CmdJavaTry\nanswer ok\n"_s);
    ASSERT_EQ(none.messages().size(), 1) << none.transcript();
    EXPECT_EQ(none.messages()[0].value(u"text"_s).toString(), u"לא מותקן במחשב זה דפדפן"_s);
    EXPECT_EQ(none.messages()[0].value(u"title"_s).toString(), u"השער לזורבי טק - שגיאה"_s);
    EXPECT_EQ(none.messages()[0].value(u"icon"_s).toString(), u"exclamation"_s);
    EXPECT_TRUE(none.events(u"start"_s).isEmpty());
}

TEST_F(Connectivity, ABrowserProgramThatIsGoneGivesTheCallersMessage) {
    install(u"True"_s);
    associateBrowser();
    const AppRun run = panel(u"click CmdJavaTry\nanswer ok\n"_s);
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    EXPECT_EQ(run.messages()[0].value(u"text"_s).toString(), u"אין אפשרות לפתוח את האתר המבוקש"_s);
    // The start is still tried once, and its event carries error 2 along with the message.
    ASSERT_EQ(run.events(u"start"_s).size(), 1);
    EXPECT_EQ(run.events(u"start"_s)[0].value(u"error"_s).toInt(), 2);
}

} // namespace
