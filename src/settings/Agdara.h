#pragma once

#include "forms/Session.h"
#include "settings/EmuLineTable.h"
#include "settings/ReportTables.h"

namespace zorbiut::app {
class Phafprm;
}

namespace zorbiut::settings {

struct SettingsValues;

// The client settings window: the fields bound to startup\Emu.ini in its main
// area, and the ZorbiApp.ini panel that slides over it.
class frmAgdara : public forms::Form {
    forms::Control& named(const char16_t* name, std::optional<int> index = std::nullopt) {
        return control(QString::fromUtf16(name), index);
    }
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit frmAgdara(forms::Session& session);

    // --- fields the window's own logic and other windows reach by name
    forms::Control& txtSystemPath = named(u"txtSystemPath");
    forms::Control& txtProcessLib = named(u"txtProcessLib");
    forms::Control& txtUser_Id = named(u"txtUser_Id");
    forms::Control& cmbEmuSql = named(u"cmbEmuSql");
    forms::Control& cmbReportsM18 = named(u"cmbReportsM18");
    forms::Control& cmbFontName = named(u"cmbFontName");
    forms::Control& cmbPcommRevHeb = named(u"cmbPcommRevHeb");
    forms::Control& ComboOpenType = named(u"ComboOpenType");
    forms::Control& LblPath = named(u"LblPath");
    forms::Control& cmdPort = named(u"cmdPort");
    forms::Control& cmdCRS = named(u"cmdCRS");
    forms::Control& txtCRS = named(u"txtCRS");
    forms::Control& cmdAllUsers = named(u"cmdAllUsers");
    forms::Control& FrameZorbiApp = named(u"FrameZorbiApp");
    forms::Control& FrameGeneral = named(u"FrameGeneral");
    forms::Control& ComboYesNo(int index) const { return control(QStringLiteral("ComboYesNo"), index); }
    forms::Control& TXT_URL(int index) const { return control(QStringLiteral("TXT_URL"), index); }
    forms::Control& cmdOpen(int index) const { return control(QStringLiteral("cmdOpen"), index); }
    forms::Control& cmdZorbiApp(int index) const { return control(QStringLiteral("cmdZorbiApp"), index); }

    // --- window state
    bool loading = false;
    bool emuFilePresent = true;
    bool emuChanged = false;      // EmuChangedFlag
    bool reportsFlag = false;     // ReportsFlag
    bool appChanged = false;      // AppChangedFlag
    bool autoConnectUndo = false; // the next auto-connect click is the window's own undo
    int urlNormalWidth = 0;
    int urlWideWidth = 0;
    // Shared with the launcher window while this window lives.
    EmuLineTable emuLines;
    // What report conversion has read of the plant's tables.
    ReportTables reportTables;

    app::Phafprm& mainWindow() const;
    SettingsValues& values() const;
    platform::Platform& platform() const { return session().platform(); }
    forms::Prompts& prompts() const { return session().prompts(); }

    // The pickers that fill a path field; the launcher window's use them too.
    void BrowseFolderInto(forms::Control& field);
    void BrowseFileInto(forms::Control& field);

protected:
    void load() override;
    void unloaded() override;

    // --- commands
    void Confirm();
    void Exit();
    void Cancel();
    void openPanel();
    void closePanel();

private:
    bool buildControls();
    void wireEvents();
    void wireCommands();
    void wireTools();
    void wireAppFields();
    void wireEmuFields();
    void wireAddressFields();
    void yesNoClicked(int index);
    void autoConnectClicked();
    void ScaleToScreen();
    void showSecureFileState();
};

} // namespace zorbiut::settings
