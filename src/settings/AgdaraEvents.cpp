/*
 * Wires the settings window's handlers. Each wiring helper attaches lambdas to control-array
 * members and named controls. Yes/no list clicks go to yesNoClicked, which keeps linked lists in
 * step, shows or hides the port-fix button, fills a default BTL folder and marks appChanged. The
 * auto-connect list goes to autoConnectClicked instead, which asks the user and reverts a refused
 * change. It skips the question when autoConnectLoadFlag (set by the loader) or autoConnectUndo
 * (set by its own revert) says the move came from code. Emu fields get visibility, tooltip,
 * zero-fill and select-on-focus handlers, and address fields widen while focused.
 */
#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "settings/Agdara.h"
#include "settings/EmuSettings.h"
#include "settings/SettingsValues.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// Positions in the ComboYesNo control array that have handlers or links of their own; yes is list
// position 0 throughout.
constexpr int autoConnect = 0;
constexpr int cics = 1;
constexpr int maintenanceEntry = 5;
constexpr int portFix = 15;
constexpr int btl = 20;
// The address fields with a browse button beside them are that much narrower.
constexpr int browseButtonWidth = 240;
// A position in the TXT_URL array, not in ComboYesNo.
constexpr int learningModulePath = 7;

// TXT_URL members 3 and 7 sit beside a browse button, so both their widths are browseButtonWidth
// less than the other address fields'.
bool besideBrowseButton(int index) {
    return index == 3 || index == learningModulePath;
}

// Only the width changes; left, top and height are passed back as they are.
void setWidth(forms::Control& control, int width) {
    control.setGeometry(control.left(), control.top(), width, control.height());
}

} // namespace

void frmAgdara::wireEvents() {
    wireAppFields();
    wireEmuFields();
    wireAddressFields();
}

// Shared by every ComboYesNo member except position 0, which has its own confirming handler.
void frmAgdara::yesNoClicked(int index) {
    forms::Control& member = ComboYesNo(index);
    // The maintenance-entry list follows the CICS list: choosing yes (0) on member 1 sets member 5
    // to 0 as well.
    if (index == cics)
        ComboYesNo(maintenanceEntry).setListIndex(member.listIndex());
    // The port-fix button shows only at yes; AppLoader::apply applies the same rule for the
    // PortButton key at load time.
    if (index == portFix)
        cmdPort.setVisible(member.listIndex() == 0);
    // Same rule as AppLoader::fillBtlPath: only for user names with either prefix, only at yes,
    // and only into a blank field, so a typed path is never overwritten.
    if (index == btl) {
        const QString user = mainWindow().TXT_USERNAME.text().toUpper();
        if ((user.startsWith(u"VEV") || user.startsWith(u"IDH")) && member.listIndex() == 0 &&
            app::params::trimBlanks(TXT_URL(9).text()).isEmpty())
            TXT_URL(9).setText(u"P:\\GUI\\Wizard\\BTL\\T102\\"_s);
    }
    // Any click counts as a change, even one that leaves the position where it was.
    appChanged = true;
}

void frmAgdara::autoConnectClicked() {
    // The loader's own selection, and the window's undo of a refused
    // change, ask nothing.
    if (values().autoConnectLoadFlag) {
        // The flag is cleared here, so it excuses only one click and the next user click asks
        // again.
        values().autoConnectLoadFlag = false;
        return;
    }
    if (autoConnectUndo) {
        // Set just before the revert below, so the click that revert produces is passed over and
        // the flag cleared.
        autoConnectUndo = false;
        return;
    }
    forms::Control& list = ComboYesNo(autoConnect);
    // The question follows the new position: 0 means the user has just turned auto-connect on, any
    // other position that it was turned off.
    const QString question =
        list.listIndex() == 0 ? u"?האם אתה רוצה לבצע קישור אוטמטי"_s : u"?האם אתה רוצה להוריד קישור אוטמטי"_s;
    const MessageAnswer answer = prompts().message(
        {u"שינוי הגדרות"_s, question, MessageIcon::Question, MessageButtons::YesNo, true, false});
    // Only Yes marks the settings changed; any other answer reverts.
    if (answer == MessageAnswer::Yes) {
        appChanged = true;
        return;
    }
    autoConnectUndo = true;
    // Reverts by flipping between the two positions: 0 becomes 1, anything else becomes 0.
    list.setListIndex(list.listIndex() == 0 ? 1 : 0);
}

void frmAgdara::wireAppFields() {
    for (forms::Control* member : array(u"ComboYesNo"_s)) {
        const int index = *member->index();
        // Position 0 gets the confirming handler; every other member captures its own index by
        // value for yesNoClicked.
        if (index == autoConnect)
            member->onClick = [this] { autoConnectClicked(); };
        else
            member->onClick = [this, index] { yesNoClicked(index); };
    }
    // One lambda is shared by the six session and profile fields and the open-type list.
    const auto changed = [this] { appChanged = true; };
    for (const char16_t* name :
         {u"Cms_Sess", u"Prt_Sess", u"Distrib_Sess", u"TXT_CMSFile", u"TXT_PrtFile", u"TXT_DistribFile"})
        control(QString::fromUtf16(name)).onChange = changed;
    ComboOpenType.onClick = changed;
}

void frmAgdara::wireEmuFields() {
    cmbPcommRevHeb.onClick = [this] {
        // Moves made while loading, and moves to position 0, ask nothing; only a user's move away
        // from 0 asks, and a No puts the list back at 0.
        if (loading || cmbPcommRevHeb.listIndex() == 0)
            return;
        const MessageAnswer answer = prompts().message(
            {u"תחזוקת מערכת"_s, u"האם ברצונך לשנות ערך זה ל-כן"_s, MessageIcon::None, MessageButtons::YesNo});
        if (answer == MessageAnswer::No)
            cmbPcommRevHeb.setListIndex(0);
    };
    // The SQL button is enabled at every position except 0.
    cmbEmuSql.onClick = [this] { control(u"CMDEMU_SQL"_s).setEnabled(cmbEmuSql.listIndex() != 0); };
    forms::Control& gateway = control(u"cmbZorbiApp"_s);
    // The list is captured by reference, so the handler reads its position at click time; the
    // button is hidden only at position 0.
    gateway.onClick = [this, &gateway] { cmdZorbiApp(0).setVisible(gateway.listIndex() != 0); };
    forms::Control& memo = control(u"cmbMemo"_s);
    memo.onClick = [this, &memo] { cmdOpen(4).setVisible(memo.listIndex() != 0); };
    // The whole window is passed, so UpdateUserIdAccess can read and change any of its controls.
    cmbReportsM18.onClick = [this] { UpdateUserIdAccess(*this); };

    // The user id is three digits, zero-filled.
    txtUser_Id.onLostFocus = [this] {
        // Worked examples: "7" becomes "0007", then its last three characters, "007"; "1234" keeps
        // only "234". A blank id is left as it is.
        const QString id = app::params::trimBlanks(txtUser_Id.text());
        if (!id.isEmpty())
            txtUser_Id.setText(QString(u"000"_s + id).right(3));
    };
    for (const char16_t* name : {u"txtEmulName", u"txtEmuPath", u"txtSessionPath1", u"txtSystemPath"}) {
        forms::Control& field = control(QString::fromUtf16(name));
        // Each tooltip tracks its field's text on every change.
        field.onChange = [&field] { field.setToolTip(field.text()); };
    }
    for (const char16_t* name :
         {u"txtApp_PicturePath", u"txtEmulName", u"txtEmuPath", u"txtFileName", u"txtldleTime",
          u"txtSessionCaption1", u"txtSessionCount", u"txtSessionPath1", u"txtStartDelay", u"txtSystemPath",
          u"txtTubes", u"txtUser_Id"}) {
        forms::Control& field = control(QString::fromUtf16(name));
        // txtSystemPath is in this list too, but its handler is replaced below.
        field.onGotFocus = [this, &field] { SelectOnFocus(*this, field); };
    }
    // Without Emu.ini there is nothing to edit: the window goes at its first focus.
    txtSystemPath.onGotFocus = [this] {
        if (!emuFilePresent) {
            // Returns at once, so nothing is selected in a window being unloaded.
            session().unload(*this);
            return;
        }
        SelectOnFocus(*this, txtSystemPath);
    };

    forms::Control& folders = control(u"LstHlp"_s);
    folders.onDblClick = [this, &folders] {
        // A listIndex of -1 means nothing is chosen: the list is then only hidden.
        if (folders.listIndex() >= 0)
            control(u"txtEmuPath"_s).setText(folders.items().at(folders.listIndex()));
        folders.setVisible(false);
    };
    // Each button toggles its list's visibility; the picture list has no double-click handler
    // here.
    control(u"Command1"_s).onClick = [&folders] { folders.setVisible(!folders.isVisible()); };
    forms::Control& pictures = control(u"LstHlpPictures"_s);
    control(u"Command3"_s).onClick = [&pictures] { pictures.setVisible(!pictures.isVisible()); };
}

void frmAgdara::wireAddressFields() {
    for (forms::Control* address : array(u"TXT_URL"_s)) {
        const int index = *address->index();
        forms::Control& field = *address;
        field.onGotFocus = [this, &field, index] {
            // Worked example: member 7 gets urlWideWidth - 240 on focus; member 0 gets the full
            // urlWideWidth.
            setWidth(field, besideBrowseButton(index) ? urlWideWidth - browseButtonWidth : urlWideWidth);
            if (index == learningModulePath) {
                const QString user = mainWindow().TXT_USERNAME.text();
                // The match ignores case; the message only informs the user, and focus stays in
                // the field.
                if (user.toUpper().contains(u"IDPX"))
                    prompts().message({u"תוכנית התחזוקה"_s,
                                       u"נא להגדיר שם משתמש אמיתי במסך הקודם ולא"_s + u"\r\n"_s + user,
                                       MessageIcon::Information, MessageButtons::Ok});
            }
        };
        field.onLostFocus = [this, &field, index] {
            // Leaving the field returns it to the normal width, less the browse button for members
            // 3 and 7.
            setWidth(field, besideBrowseButton(index) ? urlNormalWidth - browseButtonWidth : urlNormalWidth);
        };
        // The tooltip is refreshed on mouse movement, not on text changes.
        field.onMouseMove = [&field] { field.setToolTip(field.text()); };
        // Any edit of an address marks the settings changed.
        field.onChange = [this] { appChanged = true; };
    }
}

} // namespace zorbiut::settings
