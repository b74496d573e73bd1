#pragma once

#include "forms/Session.h"

namespace zorbiut::dialogs {

// The actuarial module setup: the companies the table program works for,
// each with its Excel-only flag, the actuarial user, the backup folder and
// the upload addresses. Confirming writes the module's files, makes each
// company's folders and the batch file that starts the table program.
class Actuaria : public forms::Form {
    forms::Control& named(const char16_t* name) { return control(QString::fromUtf16(name)); }
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit Actuaria(forms::Session& session);

    forms::Control& Vs = named(u"Vs");
    forms::Control& Txt_User = named(u"Txt_User");
    forms::Control& TXT_BKUP = named(u"TXT_BKUP");
    forms::Control& CHK_Local = named(u"CHK_Local");
    forms::Control& TXT_HTTP = named(u"TXT_HTTP");
    forms::Control& TXT_SERVER_NAME = named(u"TXT_SERVER_NAME");
    forms::Control& TXT_COMPONENT = named(u"TXT_COMPONENT");
    forms::Control& Cmd_Ishur = named(u"Cmd_Ishur");
    forms::Control& Cmd_Bitul = named(u"Cmd_Bitul");

    // Computed when the window loads: "...\GUIZORBI\".
    QString moduleFolder;

protected:
    void load() override;

private:
    bool buildControls();
    platform::Platform& platform() const { return session().platform(); }

    // Loading; each answers false when a file could not be read (the window
    // has said so and closed).
    void setUpGrid();
    bool readCompanies();
    bool readBackupFolder();
    bool readUser();
    bool readUpload();
    std::optional<QStringList> readLines(const QString& name);
    std::optional<QStringList> readCreatingEmpty(const QString& name);
    void cannotRead(const QString& path);

    // Confirming.
    void confirm();
    bool detailsComplete();
    void missingDetails(const QString& text);
    bool writeFiles();
    bool cannotWrite(const QString& path, const QString& reason);
};

} // namespace zorbiut::dialogs
