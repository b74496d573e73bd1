#include "launcher/ProtectedFields.h"

#include "app/params/Blanks.h"
#include "launcher/Agdara2.h"
#include "settings/SettingsValues.h"

#include <array>

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The code that lets a protected change through.
constexpr char16_t changeCode[] = u"ZRB";

// The list position each protected list was changed to, while the change
// waits for its code; -1 for none. Kept for the program's run.
struct ProtectedChange {
    std::array<int, 2> changedTo{-1, -1};
    // The window is moving a list itself: no change of the user's.
    bool switching = false;
};

ProtectedChange& pending(frmAgdara2& window) {
    return window.session().shared<ProtectedChange>();
}

std::array<forms::Control*, 2> protectedLists(frmAgdara2& window) {
    return {&window.cmbDisconnModem, &window.cmbSavePass};
}

void showCodePrompt(frmAgdara2& window, bool shown) {
    for (const char16_t* name : {u"Confirm_Change", u"lblConfirm", u"CmdOK", u"CmdCancel"})
        window.control(QString::fromUtf16(name), 0).setVisible(shown);
}

// Chooses a list's position without it counting as the user's change.
void switchTo(frmAgdara2& window, forms::Control& list, int position) {
    ProtectedChange& change = pending(window);
    change.switching = true;
    list.setListIndex(position);
    change.switching = false;
}

void endChange(frmAgdara2& window) {
    showCodePrompt(window, false);
    window.values().modemChangePending = false;
    pending(window).changedTo = {-1, -1};
}

void askForCode(frmAgdara2& window) {
    forms::Control& code = window.control(u"Confirm_Change"_s, 0);
    code.setText(QString());
    window.setFocus(&code);
}

// The user chose another entry of the list.
void listChosen(frmAgdara2& window, size_t which) {
    settings::SettingsValues& values = window.values();
    if (pending(window).switching)
        return;
    if (values.modemPromptSuppressed) {
        values.modemPromptSuppressed = false;
        return;
    }
    showCodePrompt(window, true);
    askForCode(window);
    pending(window).changedTo[which] = protectedLists(window)[which]->listIndex();
    values.modemChangePending = true;
    values.modemValuesLoaded = false;
}

// The loader put the file's value into the list: the entry that reads as it
// is chosen, and nothing is asked.
void listFilled(frmAgdara2& window, forms::Control& list) {
    window.values().modemPromptSuppressed = false;
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.items().at(i).compare(list.text(), Qt::CaseInsensitive) == 0) {
            switchTo(window, list, i);
            return;
        }
    }
}

void codeTyped(frmAgdara2& window) {
    forms::Control& code = window.control(u"Confirm_Change"_s, 0);
    if (app::params::trimBlanks(code.text()).toUpper() == QString::fromUtf16(changeCode)) {
        endChange(window);
        return;
    }
    window.prompts().message({u"סיסמא שגויה"_s, u"הסיסמא לא נכונה - נסה שנית"_s, MessageIcon::Critical,
                              MessageButtons::Ok, true, false});
    askForCode(window);
}

} // namespace

void CancSavePass(frmAgdara2& window) {
    const std::array<int, 2> changedTo = pending(window).changedTo;
    const auto lists = protectedLists(window);
    for (size_t which = 0; which < lists.size(); ++which) {
        if (changedTo[which] == 0 || changedTo[which] == 1)
            switchTo(window, *lists[which], changedTo[which] == 0 ? 1 : 0);
    }
    endChange(window);
}

void warnUnconfirmedChange(forms::Prompts& prompts) {
    prompts.message({u"שינוי הגדרות"_s, u"שים לב - השינוי בשדה 'ניתוק מודם' ו/או 'שמירת סיסמא' לא אושרו"_s,
                     MessageIcon::Critical, MessageButtons::Ok, true, false});
}

void wireProtectedFields(frmAgdara2& window) {
    const auto lists = protectedLists(window);
    for (size_t which = 0; which < lists.size(); ++which) {
        forms::Control& list = *lists[which];
        list.onClick = [&window, which] { listChosen(window, which); };
        list.onChange = [&window, &list] { listFilled(window, list); };
    }
    window.control(u"CmdOK"_s, 0).onClick = [&window] { codeTyped(window); };
    window.control(u"CmdCancel"_s, 0).onClick = [&window] { CancSavePass(window); };
}

} // namespace zorbiut::launcher
