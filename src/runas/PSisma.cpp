/*
 * Builds the access-code window and checks the code typed into it. A match sets the shared
 * RunAsAccess flag and closes the window. A mismatch shows a message and leaves the window open.
 * Cancel closes the window with the flag still false.
 */
#include "runas/PSisma.h"

#include "runas/RunAsAccess.h"

namespace zorbiut::runas {

using forms::ControlKind;

PSisma::PSisma(forms::Session& session)
    : Form(session, QStringLiteral("PSisma")), controlsBuilt_(buildControls()) {
    Cmd_Ishur.onClick = [this] { confirm(); };
    Cmd_Bitul.onClick = [this] { this->session().unload(*this); };
}

bool PSisma::buildControls() {
    setCaption(QStringLiteral("RunAs כניסה להגדרות"));
    add(ControlKind::Label, QStringLiteral("lblSisma")).setCaption(QStringLiteral("סיסמה:"));
    add(ControlKind::TextBox, QStringLiteral("Txt_Sisma"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Ishur")).setCaption(QStringLiteral("אישור"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Bitul")).setCaption(QStringLiteral("ביטול"));
    return true;
}

void PSisma::load() {
    // Each load clears the flag, so a grant never carries over from an earlier opening.
    this->session().shared<RunAsAccess>().granted = false;
    setFocus(&Txt_Sisma);
}

void PSisma::confirm() {
    // The comparison is exact: case, blanks and length must all match.
    if (Txt_Sisma.text() == QStringView(accessCode)) {
        session().shared<RunAsAccess>().granted = true;
        session().unload(*this);
        return;
    }
    session().prompts().message({QStringLiteral("RunAs כניסה להגדרות "), QStringLiteral("הסיסמה אינה נכונה"),
                                 forms::MessageIcon::Information, forms::MessageButtons::Ok, true, false});
}

} // namespace zorbiut::runas
