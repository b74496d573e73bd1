#include "launcher/Launcher.h"

#include "launcher/Agdara2.h"
#include "launcher/AppButtons.h"
#include "launcher/Payslip.h"
#include "launcher/ProtectedFields.h"
#include "settings/LauncherLink.h"
#include "settings/SettingsValues.h"

namespace zorbiut::launcher {

namespace {

// The window as it opens in the mode: a window still loaded from an earlier
// save holds nothing the file does not, and loads again in the new mode.
frmAgdara2& freshWindow(forms::Session& session) {
    if (session.isLoaded<frmAgdara2>())
        session.unload(session.form<frmAgdara2>());
    return session.form<frmAgdara2>();
}

// The buttons panel opens in the window as designed, with no other panel.
constexpr int buttonsPanelMode = 2;

} // namespace

void attachLauncher(forms::Session& session) {
    auto& link = session.shared<settings::LauncherLink>();
    link.window = [](forms::Session& s) -> forms::Form& { return s.form<frmAgdara2>(); };
    link.unloadWindow = [](forms::Session& s) {
        if (s.isLoaded<frmAgdara2>())
            s.unload(s.form<frmAgdara2>());
    };
    link.writePayslipParameters = [](forms::Form& window) { BuildTlush(static_cast<frmAgdara2&>(window)); };
    link.open = [](forms::Session& s) { s.showModal(freshWindow(s)); };
    link.openButtonsPanel = [](forms::Session& s) {
        s.shared<settings::SettingsValues>().launcherMode = buttonsPanelMode;
        frmAgdara2& window = freshWindow(s);
        slideButtonsPanelIn(window);
        s.showModal(window);
    };
    link.cancelProtectedChange = [](forms::Session& s) { CancSavePass(s.form<frmAgdara2>()); };
}

} // namespace zorbiut::launcher
