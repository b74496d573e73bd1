#pragma once

#include "forms/Session.h"

namespace zorbiut::dialogs {

// The SQL settings window: the SQL gateway's address, port, path, time-out
// and optional SSL certificate, kept in Sql.ini of the client folder.
// Opened from the client settings window.
class Sqlhgd : public forms::Form {
    forms::Control& named(const char16_t* name) { return control(QString::fromUtf16(name)); }
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit Sqlhgd(forms::Session& session);

    forms::Control& optYes = named(u"optYes");
    forms::Control& optNo = named(u"optNo");
    forms::Control& Label2 = named(u"Label2");
    forms::Control& txtCert = named(u"txtCert");
    forms::Control& txtPort = named(u"txtPort");
    forms::Control& txtSrv = named(u"txtSrv");
    forms::Control& txtURL = named(u"txtURL");
    forms::Control& txtTime = named(u"txtTime");
    forms::Control& CMD_ISHUR = named(u"CMD_ISHUR");
    forms::Control& CMD_BITUL = named(u"CMD_BITUL");

    // The client folder the file lies in, kept from loading: "...\GuiZorbi\".
    QString folder;

protected:
    void load() override;

private:
    bool buildControls();
    void fillDefaults();
    void showCertificate(bool shown);
    void confirm();
    platform::Platform& platform() const { return session().platform(); }

    // Lines of Sql.ini that are not the window's, written back after its six.
    QStringList kept_;
};

inline constexpr char16_t sqlFileName[] = u"Sql.ini";

} // namespace zorbiut::dialogs
