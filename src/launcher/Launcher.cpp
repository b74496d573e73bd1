#include "launcher/Launcher.h"

#include "launcher/Agdara2.h"
#include "launcher/Payslip.h"
#include "settings/LauncherLink.h"

namespace zorbiut::launcher {

void attachLauncher(forms::Session& session) {
    auto& link = session.shared<settings::LauncherLink>();
    link.window = [](forms::Session& s) -> forms::Form& { return s.form<frmAgdara2>(); };
    link.unloadWindow = [](forms::Session& s) {
        if (s.isLoaded<frmAgdara2>())
            s.unload(s.form<frmAgdara2>());
    };
    link.writePayslipParameters = [](forms::Form& window) { BuildTlush(static_cast<frmAgdara2&>(window)); };
}

} // namespace zorbiut::launcher
