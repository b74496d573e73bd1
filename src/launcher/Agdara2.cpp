#include "launcher/Agdara2.h"

#include "launcher/Payslip.h"
#include "settings/Agdara.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsValues.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

frmAgdara2::frmAgdara2(forms::Session& session)
    : Form(session, QStringLiteral("frmAgdara2")), controlsBuilt_(buildControls()) {
    // The saver keeps or drops the VPN and Java lines by these two choices.
    cmbVPN.onClick = [this] { values().vpnChoice = cmbVPN.listIndex(); };
    cmbJavaProvider.onChange = [this] {
        int provider = -1;
        for (int i = 0; i < cmbJavaProvider.listCount() && provider < 0; ++i)
            if (cmbJavaProvider.items().at(i).compare(cmbJavaProvider.text(), Qt::CaseInsensitive) == 0)
                provider = i;
        values().javaProvider = provider;
    };
}

settings::frmAgdara& frmAgdara2::settingsWindow() const {
    return session().form<settings::frmAgdara>();
}

settings::SettingsValues& frmAgdara2::values() const {
    return session().shared<settings::SettingsValues>();
}

void frmAgdara2::showPanelOfMode(int mode) {
    if (mode == 1) {
        FramePrj33.setVisible(true);
        return;
    }
    if (mode != 0 && mode != 3)
        return;
    forms::Control& frame = mode == 0 ? FrameTlush : FramePardo2000;
    frame.setVisible(true);
    cmdBitul.setGeometry(cmdBitul.left(), frame.height() + 100, cmdBitul.width(), cmdBitul.height());
    cmdIshur.setGeometry(cmdIshur.left(), cmdBitul.top(), cmdIshur.width(), cmdIshur.height());
}

void frmAgdara2::load() {
    busy = true;
    showPanelOfMode(values().launcherMode);
    settings::OpenEmuSettings(settingsWindow(), *this);
    Tlush(*this);
    busy = false;
}

} // namespace zorbiut::launcher
