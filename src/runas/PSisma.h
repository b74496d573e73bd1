#pragma once

#include "forms/Session.h"

namespace zorbiut::runas {

// The access-code window in front of the Run-As settings: only a technician
// who knows the code reaches them.
class PSisma : public forms::Form {
    // Built first, so that the controls exist when the names below bind to them.
    const bool controlsBuilt_;

public:
    explicit PSisma(forms::Session& session);

    forms::Control& Txt_Sisma = control(QStringLiteral("Txt_Sisma"));
    forms::Control& Cmd_Ishur = control(QStringLiteral("Cmd_Ishur"));
    forms::Control& Cmd_Bitul = control(QStringLiteral("Cmd_Bitul"));

protected:
    void load() override;

private:
    bool buildControls();
    void confirm();
};

// The code compared, exactly, with what was typed.
inline constexpr char16_t accessCode[] = u"582604";

} // namespace zorbiut::runas
