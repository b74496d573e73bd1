/*
 * Lists the windows and window states to bring up once the program has started. Each entry is a
 * WindowVisit that pairs a form name and a picture name with a function that loads the form
 * through the session. Plain windows only load. The settings panel also clicks its first ZorbiApp
 * button, and the version log reads its file from the client folder. Each launcher visit writes a
 * launcher mode into the shared settings values and reloads the launcher. The list is built on the
 * first call and then kept.
 */
#include "program/WindowTour.h"

#include "app/MainWindow.h"
#include "dialogs/Actuaria.h"
#include "dialogs/AllUsers.h"
#include "dialogs/Sqlhgd.h"
#include "distrib/InstallationPaths.h"
#include "distrib/ZorbiverLogWindow.h"
#include "forms/UserInput.h"
#include "launcher/Agdara2.h"
#include "runas/PSisma.h"
#include "runas/PrmRunAs.h"
#include "settings/Agdara.h"
#include "settings/SettingsValues.h"
#include "text/CodePage.h"

namespace zorbiut::program {

namespace {

template <typename Window> forms::Form& loaded(forms::Session& session) {
    return session.form<Window>();
}

// The picture takes the form's name alone, as for a window shown in a single state.
template <typename Window> WindowVisit visit(const QString& form) {
    return {form, form, loaded<Window>};
}

forms::Form& versionLog(forms::Session& session) {
    auto& main = session.form<app::Phafprm>();
    // The log path is the installation's client folder plus the file name; a file that cannot be
    // read shows as an empty log through value_or.
    const QString path = distrib::installationClientFolder(main) + QStringLiteral("ZORBIVER.LOG");
    auto& window = session.form<distrib::frmZorbiverLog>();
    window.showLog(path, text::decodeAnsi(main.platform().readFile(path).value_or(QByteArray())));
    return window;
}

forms::Form& settingsPanel(forms::Session& session) {
    auto& window = session.form<settings::frmAgdara>();
    forms::click(window.cmdZorbiApp(0));
    return window;
}

// The launcher window as its opener leaves it: each mode shows one panel.
WindowVisit launcherPanel(int mode, const QString& panel) {
    return {QStringLiteral("frmAgdara2"), QStringLiteral("frmAgdara2-") + panel,
            [mode](forms::Session& session) -> forms::Form& {
                session.form<settings::frmAgdara>();
                session.shared<settings::SettingsValues>().launcherMode = mode;
                // A launcher left loaded by an earlier visit is unloaded, so that loading it again
                // picks up the mode just set; this is how each of the four launcher visits shows
                // its own panel.
                if (session.isLoaded<launcher::frmAgdara2>())
                    session.unload(session.form<launcher::frmAgdara2>());
                return session.form<launcher::frmAgdara2>();
            }};
}

} // namespace

const std::vector<WindowVisit>& windowTour() {
    static const std::vector<WindowVisit> visits{
        visit<app::Phafprm>(QStringLiteral("Phafprm")),
        visit<settings::frmAgdara>(QStringLiteral("frmAgdara")),
        {QStringLiteral("frmAgdara"), QStringLiteral("frmAgdara-ZorbiApp"), settingsPanel},
        launcherPanel(0, QStringLiteral("payslip")),
        launcherPanel(1, QStringLiteral("modem")),
        launcherPanel(2, QStringLiteral("buttons")),
        launcherPanel(3, QStringLiteral("Pardo")),
        {QStringLiteral("frmZorbiverLog"), QStringLiteral("frmZorbiverLog"), versionLog},
        visit<dialogs::Sqlhgd>(QStringLiteral("Sqlhgd")),
        visit<dialogs::AllUsers>(QStringLiteral("AllUsers")),
        visit<dialogs::Actuaria>(QStringLiteral("Actuaria")),
        visit<runas::PSisma>(QStringLiteral("PSisma")),
        visit<runas::PrmRunAs>(QStringLiteral("PrmRunAs")),
    };
    return visits;
}

} // namespace zorbiut::program
