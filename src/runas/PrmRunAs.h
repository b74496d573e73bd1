#pragma once

#include "forms/Session.h"

namespace zorbiut::app {
class Phafprm;
}

namespace zorbiut::runas {

// The Run-As settings window: the account the version program runs under,
// kept in RunAs.dat below the distribution folder with the values and notes
// enciphered. Opened by the main window's Run-As command after the access code.
class PrmRunAs : public forms::Form {
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit PrmRunAs(forms::Session& session);

    forms::Control& Vs = control(QStringLiteral("Vs"));
    forms::Control& Cmd_Ishur = control(QStringLiteral("Cmd_Ishur"));
    forms::Control& Cmd_Bitul = control(QStringLiteral("Cmd_Bitul"));
    forms::Control& Cmd_Erase = control(QStringLiteral("Cmd_Erase"));
    forms::Control& Cmd_Bdika = control(QStringLiteral("Cmd_Bdika"));
    forms::Control& Cmd_Show_User_Password = control(QStringLiteral("Cmd_Show_User_Password"));
    forms::Control& Timer_Unload = control(QStringLiteral("Timer_Unload"));

    // Computed when the window loads; each ends as its comment says.
    QString versionFolder; // "...\GUIZORBI\"
    QString storeFolder;   // "...\RUNAS", no final backslash
    QString storeFile;     // storeFolder + "\RunAs.dat"

    // Enciphers the values, the notes and the hidden password in place, or
    // deciphers them: the cipher is its own inverse.
    void ToggleCipher();
    // Writes the grid enciphered; on failure the grid shows clear text again
    // and the failure is reported. True when the file was written.
    bool SaveStore();
    // Removes the store folder when it is empty; every failure is ignored.
    void RemoveStoreFolder();

protected:
    void load() override;
    bool queryUnload(forms::UnloadMode mode) override;

private:
    bool buildControls();
    app::Phafprm& main() const;
    platform::Platform& platform() const { return session().platform(); }
    forms::Prompts& prompts() const { return session().prompts(); }

    // Loading.
    bool prepareStoreFolder();
    bool readStore();
    void fillDefaults();
    void closeSoon();

    // Editing and commands.
    void currentCellChanged(int row, int column);
    void passwordKey(int row, int column, QChar& key);
    void confirm();
    void cancel();
    void erase();
    void showPassword();
    void check();
};

} // namespace zorbiut::runas
