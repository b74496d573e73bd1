/*
 * Wires the modem, VPN and Java controls of the launcher window. The VPN list stores its index in
 * the shared values, opens the connection list and Java address, and shows or hides the Java
 * panels. The connection list fills the Java address from the default server unless the window is
 * busy loading. The provider list records 0, 1 or -1 in the values and swaps the address fields
 * for the Sun path fields. The Ping button runs the system ping and reports any error code it
 * returns.
 */
#include "launcher/Connectivity.h"

#include "launcher/Agdara2.h"
#include "launcher/Browser.h"
#include "settings/Agdara.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsValues.h"
#include "settings/SiteAddresses.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

constexpr int vpnYes = 1;
constexpr int fileNotFound = 53;

QString javaServer() {
    return u"http://"_s + QString::fromUtf16(settings::sites::defaultServer);
}

void showAll(frmAgdara2& window, std::initializer_list<const char16_t*> names, bool shown) {
    for (const char16_t* name : names)
        window.control(QString::fromUtf16(name)).setVisible(shown);
}

void vpnChosen(frmAgdara2& window) {
    // Only list position 1 means the VPN is in use; the raw index is kept for saving whatever it
    // is.
    const bool vpn = window.cmbVPN.listIndex() == vpnYes;
    window.values().vpnChoice = window.cmbVPN.listIndex();
    window.cmbVPNConnection.setEnabled(vpn);
    window.txtJavaURL.setEnabled(vpn);
    if (vpn) {
        window.control(u"pnlJava2"_s).setVisible(true);
        // Turning the VPN on with no connection chosen selects the first connection.
        if (window.cmbVPNConnection.text().isEmpty())
            window.cmbVPNConnection.setListIndex(0);
    }
    showAll(window, {u"lblJavaProvider", u"cmbJavaProvider", u"FrameJava", u"pnlJava2"}, vpn);
}

bool reads(const forms::Control& list, const char16_t* item) {
    // Compares case-insensitively, so "token" and "TOKEN" both match.
    return list.text().compare(QString::fromUtf16(item), Qt::CaseInsensitive) == 0;
}

void connectionChosen(frmAgdara2& window) {
    // Loading puts the file's address in place: it is not to be replaced.
    if (window.busy)
        return;
    // "Token" points at the token index page and "File" at the Java folder. Any other connection
    // text leaves the address as it is.
    if (reads(window.cmbVPNConnection, u"Token"))
        window.txtJavaURL.setText(javaServer() + u"/Java_9/INDEXtoken.HTM"_s);
    else if (reads(window.cmbVPNConnection, u"File"))
        window.txtJavaURL.setText(javaServer() + u"/Java_9"_s);
}

void providerChosen(frmAgdara2& window) {
    forms::Control& provider = window.cmbJavaProvider;
    // The saver keeps the address or the Sun path by this choice.
    window.values().javaProvider = reads(provider, u"Microsoft") ? 0 : reads(provider, u"Sun") ? 1 : -1;
    const bool sun = window.values().javaProvider == 1;
    // An unknown provider is still recorded as -1 but changes nothing on screen.
    if (window.values().javaProvider < 0)
        return;
    window.control(u"FrameJava"_s).setCaption(sun ? u"Sun"_s : u"Microsoft"_s);
    window.control(u"Label13"_s).setCaption(sun ? u"נתיב"_s : u"URL"_s);
    // Microsoft shows the address and its try button; Sun shows the path, its parameter and the
    // third browse button.
    showAll(window, {u"CmdJavaTry", u"txtJavaURL"}, !sun);
    showAll(window, {u"txtSunParam", u"txtSunPath", u"lblSunParam"}, sun);
    window.control(u"cmd1"_s, 2).setVisible(sun);
}

// Names only error codes 70, 75 and 76; every other code gets the generic text.
QString errorDescription(int error) {
    switch (error) {
    case 70:
        return u"Permission denied"_s;
    case 75:
        return u"Path/File access error"_s;
    case 76:
        return u"Path not found"_s;
    default:
        return u"Application-defined or object-defined error"_s;
    }
}

void ping(frmAgdara2& window) {
    const QString address = window.control(u"txtNumOfPing"_s).text();
    // startProgram returns 0 on success. Code 53 gets its own "file not found" message, and any
    // other code is shown with its number and description.
    const int error = window.platform().startProgram(u"Ping "_s + address, platform::WindowStyle::Maximized);
    if (error == 0)
        return;
    if (error == fileNotFound) {
        window.prompts().message(
            {u"שגיאה"_s, u"לא נמצא קובץ"_s, MessageIcon::Information, MessageButtons::Ok, true, false});
        return;
    }
    window.prompts().message({u"שגיאה"_s,
                              u"שגיאה מספר "_s + QString::number(error) + u"\r\n"_s + errorDescription(error),
                              MessageIcon::None, MessageButtons::Ok, true, false});
}

void wireModemFields(frmAgdara2& window) {
    forms::Control& modem = window.txtUseModem;
    modem.onChange = [&window] { showModemAccess(window); };
    // A double click fills in a default connection name.
    modem.onDblClick = [&modem] { modem.setText(u"DialToZorbi"_s); };
    for (const char16_t* name : {u"txtUseModem", u"txtNumOfPing"}) {
        forms::Control& field = window.control(QString::fromUtf16(name));
        // Both fields select their contents on focus through the settings window helper.
        field.onGotFocus = [&window, &field] { settings::SelectOnFocus(window.settingsWindow(), field); };
    }
    // The three cmd1 buttons are told apart by index: 0 picks the route-fix file, 1 the modem
    // folder, 2 the Sun path folder.
    window.control(u"cmd1"_s, 0).onClick = [&window] {
        window.settingsWindow().BrowseFileInto(window.control(u"txtRouteFix"_s));
    };
    window.control(u"cmd1"_s, 1).onClick = [&window] {
        window.settingsWindow().BrowseFolderInto(window.txtUseModem);
    };
    window.control(u"cmd1"_s, 2).onClick = [&window] {
        window.settingsWindow().BrowseFolderInto(window.control(u"txtSunPath"_s));
    };
    window.control(u"cmdPing"_s).onClick = [&window] { ping(window); };
}

} // namespace

void showModemAccess(frmAgdara2& window) {
    // Without a dial-up connection there is nothing to disconnect or to save.
    const bool named = !window.txtUseModem.text().isEmpty();
    // Both lists follow the modem text, open only while it is not empty.
    window.cmbDisconnModem.setEnabled(named);
    window.cmbSavePass.setEnabled(named);
}

void wireConnectivity(frmAgdara2& window) {
    window.cmbVPN.onClick = [&window] { vpnChosen(window); };
    window.cmbVPNConnection.onClick = [&window] { connectionChosen(window); };
    window.cmbVPNConnection.onChange = [&window] { connectionChosen(window); };
    window.cmbJavaProvider.onClick = [&window] { providerChosen(window); };
    window.cmbJavaProvider.onChange = [&window] { providerChosen(window); };
    window.control(u"CmdJavaTry"_s).onClick = [&window] {
        OpenInBrowser(window.platform(), window.prompts(), javaServer() + u"/JAVA_9/JAVA.htm"_s,
                      u"אין אפשרות לפתוח את האתר המבוקש"_s);
    };
    wireModemFields(window);
}

} // namespace zorbiut::launcher
