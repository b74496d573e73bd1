#pragma once

#include "forms/Session.h"

namespace zorbiut::app {

struct ProgramValues;

// The main window: the distribution parameters and the panel of maintenance
// commands. Loading it does all start-up work; closing it ends the program.
class Phafprm : public forms::Form {
    forms::Control& named(const char16_t* name) { return control(QString::fromUtf16(name)); }
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit Phafprm(forms::Session& session);

    // --- fields
    forms::Control& TXT_USERNAME = named(u"TXT_USERNAME");
    forms::Control& CMB_SUGHAFAZA = named(u"CMB_SUGHAFAZA");
    forms::Control& TXT_DISTRIB = named(u"TXT_DISTRIB");
    forms::Control& TXT_MADPESET = named(u"TXT_MADPESET");
    forms::Control& TXT_TrnPath = named(u"TXT_TrnPath");
    forms::Control& TXT_ZRBGROUP = named(u"TXT_ZRBGROUP");
    forms::Control& TXT_WINDOWS = named(u"TXT_WINDOWS");
    forms::Control& TXT_MIFAL = named(u"TXT_MIFAL");
    forms::Control& TXT_HOST = named(u"TXT_HOST");
    forms::Control& TXT_HOST2 = named(u"TXT_HOST2");
    forms::Control& TXT_TDIRUT = named(u"TXT_TDIRUT");
    forms::Control& Txt_Map = named(u"Txt_Map");
    forms::Control& TXT_HTTP = named(u"TXT_HTTP");
    forms::Control& TXT_SERVER_NAME = named(u"TXT_SERVER_NAME");
    forms::Control& TXT_COMPONENT = named(u"TXT_COMPONENT");
    forms::Control& txt_HAFAZA_9 = named(u"txt_HAFAZA_9");
    forms::Control& CMB_ZORBIVER = named(u"CMB_ZORBIVER");
    forms::Control& cmbYesNo = named(u"cmbYesNo");
    forms::Control& CHK_HATRAOT = named(u"CHK_HATRAOT");
    forms::Control& Cmb_WebZorbi = named(u"Cmb_WebZorbi");
    forms::Control& TXT_RETRO = named(u"TXT_RETRO");
    forms::Control& TXT_ARDO_PATH = named(u"TXT_ARDO_PATH");
    forms::Control& TXT_7XX_PATH = named(u"TXT_7XX_PATH");
    forms::Control& Txt_TreePath = named(u"Txt_TreePath");
    forms::Control& TXT_CURRENT_DIR = named(u"TXT_CURRENT_DIR");
    forms::Control& TXT_DiskDrive = named(u"TXT_DiskDrive");
    forms::Control& Drive1 = named(u"Drive1");
    forms::Control& LblDist = named(u"LblDist");
    forms::Control& Label2 = named(u"Label2");
    forms::Control& lblVer = named(u"lblVer");
    forms::Control& Timer_Msg = named(u"Timer_Msg");
    forms::Control& FrameProblems = named(u"FrameProblems");

    // --- commands of this window's own concern
    forms::Control& CMD_ISHUR = named(u"CMD_ISHUR");
    forms::Control& CMD_BITUL = named(u"CMD_BITUL");
    forms::Control& Cmd_TstMap = named(u"Cmd_TstMap");
    forms::Control& Command1 = named(u"Command1");
    forms::Control& cmdRegDrive = named(u"cmdRegDrive");
    forms::Control& StartDistrib = named(u"StartDistrib");
    forms::Control& CmdProblems = named(u"CmdProblems");
    forms::Control& cmdClose = named(u"cmdClose");
    forms::Control& Cmd_RunAs = named(u"Cmd_RunAs");

    // --- window-level values
    QString driveLetter;  // upper-case letter, or "\" / "/" for a network path
    QString clientFolder; // ends in "\"
    bool settingsChanged = false;
    bool parametersComplete = false;
    bool unattended = false; // the unattended Java repair run
    QString checkMode;
    QString scratch;
    // The changed marker of TXT_DISTRIB: set by any change of its text, never cleared.
    bool distribChanged = false;

    ProgramValues& program() const;
    platform::Platform& platform() const { return session().platform(); }
    forms::Prompts& prompts() const { return session().prompts(); }

    // --- operations other windows and commands use
    // Validates and saves the parameters.
    enum class SaveResult { Saved, CheckFailed, WriteFailed };
    SaveResult saveParameters();
    // Derives Txt_Map from the drive letter of TXT_DISTRIB.
    void deriveMapping(bool mayAppend);
    void writeLog(const QString& message);
    void truncateLog();
    // Path of a file in the client folder.
    QString clientFile(const QString& name) const { return clientFolder + name; }
    // The distribution type's effect on the download-site controls.
    void applyDistributionType(int type);

protected:
    void load() override;
    bool queryUnload(forms::UnloadMode mode) override;

private:
    bool buildControls();
    void wireEvents();
    void wireParameterEvents();
    void wireMappingEvents();
    bool findInstallation();
    void fillPathFields();
    // Drive and root folder as one path: the root in use.
    QString installationFolder() const;
    void showRootInUse();
    bool checkClientFolder();
    // Ends the program at start-up with the message, or in the unattended run
    // with the message logged and the reason kept for the exit status.
    [[noreturn]] void endStartup(const forms::Message& message, const QString& reason,
                                 const std::function<void()>& afterMessage = {});
    void readNewTreeMarker();
    void showVersionLabel();
    void showReminder();
    void exitProgram();
    void updateRunAsButton();

    // Parameters file and its companions.
    void loadParameters();
    void loadCompanionFiles();
    void distribTyped();
    void distribLeft();

    // Drive mapping commands.
    void testMapping();
    void disconnectDrive();
    void mappingLeft();
    void registerDrive();
    QString driveListEntry(const QString& letter);
    void refreshDriveList();
    void showDrives();
};

} // namespace zorbiut::app
