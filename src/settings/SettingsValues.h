#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace zorbiut::settings {

// The program-wide values the client settings window shares with the
// launcher window and the windows opened from it; they outlive both windows.
struct SettingsValues {
    // The folder below which ZorbiApp.ini and startup\Emu.ini lie; ends in "\".
    // Formed each time a settings window opens its Emu.ini.
    QString clientRoot;

    // The icon shown at each launcher place 1..10 (0: unset); index 0 unused.
    std::array<int, 11> appIconOrder{};
    // The order was filled as 1..10 because the file gave none.
    bool orderDefaulted = false;

    // Set by the ZorbiApp.ini loader when it moves the auto-connect list, so
    // that the click this causes asks the user nothing.
    bool autoConnectLoadFlag = false;

    // The modem-disconnect and password-saving lists were filled from Emu.ini.
    bool modemValuesLoaded = false;
    // The next change of either of those lists comes from loading: no prompt.
    bool modemPromptSuppressed = false;
    // A change of either of those lists waits for its change code.
    bool modemChangePending = false;

    // The launcher's VPN list position (1: yes) and Java provider
    // (0 Microsoft, 1 Sun); -1 while unknown.
    int vpnChoice = -1;
    int javaProvider = -1;

    // Which panel the launcher window opens at: the index of the opener button.
    int launcherMode = 0;

    // The Pardo database path of the settings store, upper-cased.
    QString sharedConnect;
};

// The ten launcher applications, places 1..10.
inline const QStringList& AppIconNames() {
    static const QStringList names = {
        QStringLiteral("Cics"),      QStringLiteral("Cms"),      QStringLiteral("Prt"),
        QStringLiteral("PrtHafaza"), QStringLiteral("ZorbiUT"),  QStringLiteral("WebZorbi"),
        QStringLiteral("Zovero"),    QStringLiteral("WebFocus"), QStringLiteral("News"),
        QStringLiteral("Pardo2000"),
    };
    return names;
}

} // namespace zorbiut::settings
