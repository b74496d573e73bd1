#include "app/MainWindow.h"

namespace zorbiut::app {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

void Phafprm::wireEvents() {
    // Any key typed in the window, and any other edit of a field's text by
    // the technician (a pasted path above all), counts as a change to save;
    // choices made with the mouse alone do not.
    onKeyPress = [this](forms::Control&, QChar&) { settingsChanged = true; };
    onUserEdit = [this](forms::Control&) { settingsChanged = true; };
    CMD_BITUL.onClick = [this] { exitProgram(); };
    cmdClose.onClick = [this] { FrameProblems.setVisible(false); };
    CmdProblems.onClick = [this] { FrameProblems.setVisible(true); };
    CMD_ISHUR.onClick = [this] { saveParameters(); };
    TXT_CURRENT_DIR.onLostFocus = [this] { updateRunAsButton(); };
    StartDistrib.onMouseMove = [this] {
        StartDistrib.setToolTip(QStringLiteral("פתיחת תיקיית הפצה ועדכון גירסה"));
    };
    Timer_Msg.onTimer = [this] { showReminder(); };
    wireParameterEvents();
    wireMappingEvents();
}

bool Phafprm::queryUnload(forms::UnloadMode) {
    // Closing by the title bar ends the program at once, without the save question.
    return true;
}

void Phafprm::exitProgram() {
    if (settingsChanged) {
        const MessageAnswer answer =
            prompts().message({QStringLiteral("שינוי הגדרות"), QStringLiteral(".האם ברצונך לשמור את השינוים"),
                               MessageIcon::Question, MessageButtons::YesNo, false, true});
        // A save that its checks stop still ends the program, as it always
        // has; one whose files could not be written keeps the window open, so
        // that the changes are not lost with it.
        if (answer == MessageAnswer::Yes && saveParameters() == SaveResult::WriteFailed)
            return;
    }
    session().end();
}

void Phafprm::showReminder() {
    Timer_Msg.setInterval(0);
    const QString text = QStringLiteral("שים לב") + QStringLiteral("\n\n") +
                         QStringLiteral("קובץ ההגדרות ששמו") + u'\n' +
                         clientFile(QStringLiteral("HAFAZA.INI")) + u'\n' +
                         QStringLiteral("טרם נוצר בעמדה זו") + QStringLiteral("\n\n") +
                         QStringLiteral("נא לא לשכוח ללחוץ על לחצן שמירת ההגדרות לפני היציאה מתוכנת התחזוקה");
    prompts().message(
        {QStringLiteral("תחזוקה"), text, MessageIcon::Information, MessageButtons::Ok, false, true});
}

} // namespace zorbiut::app
