/*
 * Wires five tool buttons of the settings window to free functions and defines two of them.
 * CheckControls runs the binding-slot check on this window and, when a launcher window is
 * available, on that window as well, then reports one combined result. StartPortFix launches the
 * port program below the client root with a GUI argument and reports a missing file or a failed
 * start.
 */
#include "settings/Agdara.h"
#include "settings/EmuBinding.h"
#include "settings/LauncherLink.h"
#include "settings/ReportConversion.h"
#include "settings/SettingsValues.h"
#include "settings/WorkstationTools.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

void frmAgdara::wireTools() {
    // Each handler hands the whole window to its tool.
    control(u"CmdArdoRep"_s).onClick = [this] { ConvertReports(*this); };
    control(u"cmdRestoreDLL"_s).onClick = [this] { RestoreSystemFiles(*this); };
    control(u"Command2"_s).onClick = [this] { CheckControls(*this); };
    cmdCRS.onClick = [this] { TurnOnSecureSignIn(*this); };
    cmdPort.onClick = [this] { StartPortFix(*this); };
}

void CheckControls(frmAgdara& settings) {
    bool sound = false;
    {
        // The busy pointer lives only in this block, so it ends before the result message appears.
        forms::BusyPointer busy(settings.prompts());
        forms::Prompts& prompts = settings.prompts();
        // Each check runs, so that every conflict is told.
        sound = CheckBindingSlots(prompts, settings, settings);
        if (const auto& link = settings.session().shared<LauncherLink>(); link.window) {
            forms::Form& launcher = link.window(settings.session());
            // The check is written before "&& sound" so that short-circuiting never skips it after
            // an earlier failure.
            sound = CheckBindingSlots(prompts, launcher, settings) && sound;
            sound = CheckBindingSlots(prompts, launcher, launcher) && sound;
        }
    }
    // The success text shows only when every check that ran passed.
    settings.prompts().message({u"בדיקת רכיבים"_s, sound ? u"הבדיקה הסתיימה בהצלחה"_s : u"הבדיקה נכשלה"_s,
                                MessageIcon::Information, MessageButtons::Ok, true, false});
}

void StartPortFix(frmAgdara& settings) {
    // clientRoot is expected to end with a backslash, since the relative part is appended
    // directly.
    const QString program = settings.values().clientRoot + u"Port\\FreePort.exe"_s;
    if (!settings.platform().fileExists(program)) {
        settings.prompts().message({u"תוכנית התחזוקה"_s, u"הקובץ להפעלה לא נמצא בנתיבו"_s + u"\r\n" + program,
                                    MessageIcon::Critical});
        return;
    }
    // A path with a space is quoted, for example "C:\My Root\Port\FreePort.exe" GUI, so the
    // argument stays separate from the path.
    const QString quoted = program.contains(u' ') ? u'"' + program + u'"' : program;
    const QString command = quoted + u" GUI"_s;
    // A nonzero return is taken as failure and shown with its number.
    if (const int error = settings.platform().startProgram(command, platform::WindowStyle::Normal);
        error != 0)
        settings.prompts().message({u"תוכנית התחזוקה"_s,
                                    u"לא ניתן להפעיל את"_s + u"\r\n" + command + u"\r\n\r\n"_s + u"Error "_s +
                                        QString::number(error),
                                    MessageIcon::Critical});
}

} // namespace zorbiut::settings
