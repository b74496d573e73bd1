#pragma once

#include "forms/Session.h"

namespace zorbiut::dialogs {

// The all-users settings window: five keys of AllUsers.ini's Global section
// in a two-column grid, written back key by key. On a workstation that is no
// terminal server it shows an empty grid and cannot save.
class AllUsers : public forms::Form {
    forms::Control& named(const char16_t* name) { return control(QString::fromUtf16(name)); }
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit AllUsers(forms::Session& session);

    forms::Control& Vs = named(u"Vs");
    forms::Control& cmdIshur = named(u"cmdIshur");
    forms::Control& cmdBitul = named(u"cmdBitul");

    // Computed when the window loads; empty on a workstation that is no terminal server.
    QString file;

protected:
    void load() override;

private:
    bool buildControls();
    void fillGrid();
    void confirm();
    platform::Platform& platform() const { return session().platform(); }
};

} // namespace zorbiut::dialogs
