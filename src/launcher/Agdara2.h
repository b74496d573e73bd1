#pragma once

#include "forms/Session.h"

namespace zorbiut::settings {
class frmAgdara;
struct SettingsValues;
} // namespace zorbiut::settings

namespace zorbiut::launcher {

// The launcher settings window: the payslip printing panel, the modem and
// connectivity panel, the Pardo 2000 panel and the launcher buttons' order.
// Its fields bound to Emu.ini are saved together with the client settings
// window's, which loads it the first time it needs them.
class frmAgdara2 : public forms::Form {
    forms::Control& named(const char16_t* name, std::optional<int> index = std::nullopt) {
        return control(QString::fromUtf16(name), index);
    }
    const bool controlsBuilt_;

public:
    explicit frmAgdara2(forms::Session& session);

    forms::Control& FrameTlush = named(u"FrameTlush");
    forms::Control& FramePrj33 = named(u"FramePrj33");
    forms::Control& FramePardo2000 = named(u"FramePardo2000");
    forms::Control& FrmZorbiApp = named(u"FrmZorbiApp");
    forms::Control& comboDevice = named(u"comboDevice");
    forms::Control& cmdIshur = named(u"cmdIshur");
    forms::Control& cmdBitul = named(u"cmdBitul");
    forms::Control& cmbVPN = named(u"cmbVPN");
    forms::Control& cmbVPNConnection = named(u"cmbVPNConnection");
    forms::Control& cmbJavaProvider = named(u"cmbJavaProvider");
    forms::Control& cmbDisconnModem = named(u"cmbDisconnModem");
    forms::Control& cmbSavePass = named(u"cmbSavePass");
    forms::Control& txtUseModem = named(u"txtUseModem");
    forms::Control& txtJavaURL = named(u"txtJavaURL");
    forms::Control& Txt_PardoDB = named(u"Txt_PardoDB");
    forms::Control& ZorbiAppBut(int index) const { return control(QStringLiteral("ZorbiAppBut"), index); }
    forms::Control& TxtZorbiApp(int index) const { return control(QStringLiteral("TxtZorbiApp"), index); }
    forms::Control& cmdClose(int index) const { return control(QStringLiteral("cmdClose"), index); }

    // Set while the window loads and while it saves.
    bool busy = false;
    // The folder the Pardo 2000 files belong in; ends in "\".
    QString pardoFolder;

    settings::frmAgdara& settingsWindow() const;
    settings::SettingsValues& values() const;
    platform::Platform& platform() const { return session().platform(); }
    forms::Prompts& prompts() const { return session().prompts(); }

    // --- commands of the window's shell
    void Confirm();
    void Cancel();
    void CloseWithoutConfirming(int index);

protected:
    void load() override;

private:
    bool buildControls();
    void showPanelOfMode(int mode);
};

} // namespace zorbiut::launcher
