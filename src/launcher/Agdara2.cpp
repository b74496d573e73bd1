/*
 * Drives the launcher settings window. The constructor wires the buttons, while buildControls runs
 * first so the control references exist. On load, the window shows the panel of the launcher mode
 * and reads the Emu.ini fields through the client settings window. Confirm saves them through that
 * window, and Cancel and each panel's close button unload without saving. busy is set while
 * loading and saving.
 */
#include "launcher/Agdara2.h"

#include "launcher/AppButtons.h"
#include "launcher/Connectivity.h"
#include "launcher/Pardo.h"
#include "launcher/Payslip.h"
#include "launcher/PayslipTrial.h"
#include "launcher/ProtectedFields.h"
#include "settings/Agdara.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsValues.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

namespace {

// The confirm and cancel buttons stand this far below a single panel, in
// twips; the window's size follows the panel it shows.
constexpr int belowPanel = 100;

// Any other mode, 2 for one, opens no panel: showPanelOfMode leaves the window as designed.
enum OpeningMode { PayslipMode = 0, ModemMode = 1, PardoMode = 3 };

} // namespace

frmAgdara2::frmAgdara2(forms::Session& session)
    : Form(session, QStringLiteral("frmAgdara2")), controlsBuilt_(buildControls()) {
    cmdIshur.onClick = [this] { Confirm(); };
    cmdBitul.onClick = [this] { Cancel(); };
    // Three close buttons, indices 0 to 2, one per panel: payslip, modem, Pardo.
    for (int index = 0; index <= 2; ++index)
        cmdClose(index).onClick = [this, index] { CloseWithoutConfirming(index); };
    control(u"cmdTlush"_s).onClick = [this] { runPayslipTrial(*this); };
    wireAppButtons(*this);
    wireProtectedFields(*this);
    wireConnectivity(*this);
    wirePardo(*this);
}

settings::frmAgdara& frmAgdara2::settingsWindow() const {
    return session().form<settings::frmAgdara>();
}

settings::SettingsValues& frmAgdara2::values() const {
    return session().shared<settings::SettingsValues>();
}

void frmAgdara2::showPanelOfMode(int mode) {
    // The panels share one place in the window: the one the mode opens
    // stands in front of the buttons panel.
    if (mode == ModemMode) {
        FramePrj33.setVisible(true);
        FrmZorbiApp.setVisible(false);
        return;
    }
    if (mode != PayslipMode && mode != PardoMode)
        return;
    forms::Control& frame = mode == PayslipMode ? FrameTlush : FramePardo2000;
    frame.setVisible(true);
    FrmZorbiApp.setVisible(false);
    // Buttons go 100 twips below the panel: FrameTlush, 3600 high, puts them at top 3700. The
    // modem mode leaves them where they were designed.
    cmdBitul.setGeometry(cmdBitul.left(), frame.height() + belowPanel, cmdBitul.width(), cmdBitul.height());
    cmdIshur.setGeometry(cmdIshur.left(), cmdBitul.top(), cmdIshur.width(), cmdIshur.height());
}

void frmAgdara2::load() {
    busy = true;
    showPanelOfMode(values().launcherMode);
    settings::OpenEmuSettings(settingsWindow(), *this);
    showModemAccess(*this);
    Tlush(*this);
    busy = false;
    showPardoDatabase(*this);
}

void frmAgdara2::Confirm() {
    // A protected change that never got its code is not written.
    if (values().modemChangePending) {
        warnUnconfirmedChange(prompts());
        CancSavePass(*this);
    }
    busy = true;
    settings::SaveEmuSettings(settingsWindow());
    busy = false;
    session().unload(*this);
}

void frmAgdara2::Cancel() {
    // Leaves without saving anything; the Pardo panel is not hidden here.
    FrameTlush.setVisible(false);
    FramePrj33.setVisible(false);
    session().unload(*this);
}

void frmAgdara2::CloseWithoutConfirming(int index) {
    switch (index) {
    case 0:
        FrameTlush.setVisible(false);
        break;
    case 1:
        // Only the modem panel's close warns about and undoes a pending protected change.
        if (values().modemChangePending) {
            warnUnconfirmedChange(prompts());
            CancSavePass(*this);
        }
        FramePrj33.setVisible(false);
        break;
    default:
        FramePardo2000.setVisible(false);
        break;
    }
    session().unload(*this);
}

} // namespace zorbiut::launcher
