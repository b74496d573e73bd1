/*
 * Gives the settings window its command behaviour. wireCommands() binds confirm, exit and cancel,
 * the panel's open and close buttons, the launcher openers whose index becomes
 * values().launcherMode, and the cmd1 browse buttons, each tied to the field it fills. Confirm()
 * saves the process library, then the app settings, then the Emu settings. Exit() asks first when
 * emuChanged or appChanged is set, and Cancel() unloads without saving. openPanel() sets up the
 * distribution frame and slides FrameZorbiApp into view.
 */
#include "app/MainWindow.h"
#include "app/SharedHelpers.h"
#include "settings/Agdara.h"
#include "settings/AppSettings.h"
#include "settings/EmuSettings.h"
#include "settings/LauncherLink.h"
#include "settings/ProcessLibrary.h"
#include "settings/SettingsValues.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The distribution method whose printing session the panel's "הפצה" frame sets up.
constexpr int printedDistribution = 2;
// The panel slides in twips. With a 7200 screen and a 6600 panel, the top starts at 600 and drops
// 20 per step while it is still at or above 30, so it ends at 20 after 29 steps.
constexpr int panelLeft = 60;
constexpr int panelStop = 30;
constexpr int panelStep = 20;

void setHeight(forms::Control& control, int height) {
    control.setGeometry(control.left(), control.top(), control.width(), height);
}

} // namespace

void frmAgdara::wireCommands() {
    control(u"cmdIshur"_s).onClick = [this] { Confirm(); };
    control(u"cmdExit"_s).onClick = [this] { Exit(); };
    control(u"cmdBitul"_s).onClick = [this] { Cancel(); };
    cmdZorbiApp(0).onClick = [this] { openPanel(); };
    cmdZorbiApp(1).onClick = [this] { closePanel(); };
    // The launcher window opens at the panel of the button's index.
    for (forms::Control* opener : array(u"cmdOpen"_s)) {
        // Every cmdOpen is designed with an index from 0 to 4, which the dereference relies on;
        // the value is copied so each lambda keeps its own mode.
        const int mode = *opener->index();
        opener->onClick = [this, mode] {
            values().launcherMode = mode;
            // An empty LauncherLink callback makes the click do nothing.
            if (const auto& link = session().shared<LauncherLink>(); link.open)
                link.open(session());
        };
    }
    control(u"Cmd_ZorbiApp"_s).onClick = [this] {
        if (const auto& link = session().shared<LauncherLink>(); link.openButtonsPanel)
            link.openButtonsPanel(session());
    };

    // Browse buttons, by the field each fills.
    const std::pair<int, forms::Control*> folders[] = {
        {0, &txtSystemPath},
        {1, &control(u"txtApp_PicturePath"_s)},
        {2, &control(u"txtEmuPath"_s)},
        {4, &TXT_URL(6)},
        {5, &txtProcessLib},
        {7, &TXT_URL(7)},
        {8, &TXT_URL(9)},
    };
    for (const auto& [index, target] : folders) {
        // Copied into a plain pointer so the lambda can capture it by value.
        forms::Control* field = target;
        control(u"cmd1"_s, index).onClick = [this, field] { BrowseFolderInto(*field); };
    }
    const std::pair<int, forms::Control*> files[] = {{3, &control(u"txtSessionPath1"_s)}, {6, &TXT_URL(3)}};
    for (const auto& [index, target] : files) {
        forms::Control* field = target;
        control(u"cmd1"_s, index).onClick = [this, field] { BrowseFileInto(*field); };
    }
}

void frmAgdara::Confirm() {
    SettingsValues& shared = values();
    // A pending modem change is warned about, undone through the launcher link and cleared; saving
    // then goes on regardless.
    if (shared.modemChangePending) {
        prompts().message({u"שינוי הגדרות"_s,
                           u"שים לב - השינוי בשדה 'ניתוק מודם' ו/או 'שמירת סיסמא' לא אושרו"_s,
                           MessageIcon::Critical, MessageButtons::Ok, true, false});
        if (const auto& link = session().shared<LauncherLink>(); link.cancelProtectedChange)
            link.cancelProtectedChange(session());
        shared.modemChangePending = false;
    }
    CreateProcessLib(*this);
    SaveAppSettings(*this);
    SaveEmuSettings(*this);
}

void frmAgdara::Exit() {
    if (emuChanged || appChanged) {
        const MessageAnswer answer =
            prompts().message({u"תוכנית התחזוקה - שינוי הגדרות"_s, u"האם ברצונך לשמור את השינוים"_s,
                               MessageIcon::Question, MessageButtons::YesNo, true, false});
        // Only Yes saves. Either answer, or no changes at all, ends in unloading.
        if (answer == MessageAnswer::Yes) {
            SaveAppSettings(*this);
            Confirm();
        }
    }
    session().unload(*this);
}

void frmAgdara::Cancel() {
    session().unload(*this);
}

void frmAgdara::openPanel() {
    forms::Control& distribution = control(u"FrameHafaza"_s);
    // The method list shows the saved method as its text.
    const forms::Control& method = mainWindow().CMB_SUGHAFAZA;
    // The position comes from the list index, or else from where the shown text sits among the
    // items. Text not found gives -1, which leaves the printed setup off. With listIndex -1 and
    // the text equal to item 2, the position is 2, so the frame opens at height 850 with its file
    // fields shown.
    const int position =
        method.listIndex() >= 0 ? method.listIndex() : int(method.items().indexOf(method.text()));
    const bool printed = position == printedDistribution;
    distribution.setCaption(printed ? u"הפצה"_s : u"הפצה - לאפשרות הפעלה זו בחר במסך הקודם בשיטת הפצה - 2"_s);
    setHeight(distribution, printed ? 850 : 250);
    for (forms::Control* part : {&control(u"Label82"_s), &control(u"Label83"_s), &control(u"Label84"_s),
                                 &control(u"Label85"_s), &control(u"TXT_DistribFile"_s), &ComboYesNo(4)})
        part->setVisible(printed);

    // The panel slides up from the bottom of the screen over the main area.
    const int screenHeight = platform().screenTwips().height();
    FrameZorbiApp.setVisible(true);
    FrameZorbiApp.setGeometry(panelLeft, screenHeight - FrameZorbiApp.height(), FrameZorbiApp.width(),
                              FrameZorbiApp.height());
    // The open button stays disabled until closePanel() enables it again.
    cmdZorbiApp(0).setEnabled(false);
    while (FrameZorbiApp.top() >= panelStop)
        FrameZorbiApp.setGeometry(FrameZorbiApp.left(), FrameZorbiApp.top() - panelStep,
                                  FrameZorbiApp.width(), FrameZorbiApp.height());
}

void frmAgdara::closePanel() {
    FrameZorbiApp.setVisible(false);
    cmdZorbiApp(0).setEnabled(true);
}

void frmAgdara::BrowseFolderInto(forms::Control& field) {
    QString folder = app::BrowseForFolder(prompts(), u"Choose Application directory: "_s);
    if (folder.isEmpty())
        return;
    // A chosen D:\Apps is stored as d:\apps\; cancelling leaves the field as it was.
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    field.setText(folder.toLower());
}

void frmAgdara::BrowseFileInto(forms::Control& field) {
    // The field is marked changed before the picker opens, so cancelling still counts as a change.
    emuChanged = true;
    // The picker starts at the text before the first dot, so c:\x\s.ws starts it at c:\x\s; an
    // empty field starts it in the program folder followed by a backslash.
    QString start = field.text().section(u'.', 0, 0);
    if (start.isEmpty())
        start = platform().programFolder() + u'\\';
    if (const auto chosen = prompts().openFile(start))
        field.setText(*chosen);
}

} // namespace zorbiut::settings
