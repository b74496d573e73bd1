/*
 * Builds the Run-As settings grid and its buttons and routes each control event to the window's
 * members. Closing the window by any path goes through queryUnload, which removes the store
 * folder.
 */
#include "runas/PrmRunAs.h"

#include "app/MainWindow.h"

namespace zorbiut::runas {

using forms::ControlKind;

PrmRunAs::PrmRunAs(forms::Session& session)
    : Form(session, QStringLiteral("PrmRunAs")), controlsBuilt_(buildControls()) {
    Vs.onRowColChange = [this](int row, int column) { currentCellChanged(row, column); };
    Vs.onKeyPressEdit = [this](int row, int column, QChar& key) { passwordKey(row, column, key); };
    Cmd_Ishur.onClick = [this] { confirm(); };
    Cmd_Bitul.onClick = [this] { cancel(); };
    Cmd_Erase.onClick = [this] { erase(); };
    Cmd_Bdika.onClick = [this] { check(); };
    Cmd_Show_User_Password.onClick = [this] { showPassword(); };
    // This timer is the delayed close that closeSoon arms after a load failure; it disables itself
    // first so that it fires only once.
    Timer_Unload.onTimer = [this] {
        Timer_Unload.setEnabled(false);
        this->session().unload(*this);
    };
}

bool PrmRunAs::buildControls() {
    setCaption(QStringLiteral("הגדרות Run As"));
    add(ControlKind::Grid, QStringLiteral("Vs"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Ishur")).setCaption(QStringLiteral("אישור"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Bitul")).setCaption(QStringLiteral("ביטול"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Erase"))
        .setCaption(QStringLiteral("מחיקת הגדרות Run As"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Bdika"))
        .setCaption(QStringLiteral("בדיקת הגדרות Run As"));
    add(ControlKind::CommandButton, QStringLiteral("Cmd_Show_User_Password"))
        .setCaption(QStringLiteral("הצגת סיסמה"));
    forms::Control& timer = add(ControlKind::Timer, QStringLiteral("Timer_Unload"));
    // The timer starts disabled; only closeSoon sets its interval and enables it.
    timer.setEnabled(false);
    return true;
}

app::Phafprm& PrmRunAs::main() const {
    return session().form<app::Phafprm>();
}

// Returning true never blocks the close; RemoveStoreFolder removes the folder only when it is
// empty and ignores its failures.
bool PrmRunAs::queryUnload(forms::UnloadMode) {
    RemoveStoreFolder();
    return true;
}

} // namespace zorbiut::runas
