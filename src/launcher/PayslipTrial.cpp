/*
 * Runs the payslip program once as a trial. The folder holding Tlus\Tlus.exe is worked out from
 * the main form's root folder name and group drive, and the user is told when the program is not
 * there. A three-line parameter file is then written under the client root, and the program starts
 * only after that file is written. payslipRoot is string work alone, while runPayslipTrial does
 * every file step through the window's platform.
 */
#include "launcher/PayslipTrial.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "launcher/Agdara2.h"
#include "settings/SettingsValues.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

constexpr char16_t terminalServer[] = u"ZRBTSR";

QString trialFile(const frmAgdara2& window) {
    return window.values().clientRoot + u"Tlus\\TmpFileTlusGui"_s;
}

void sayMissing(frmAgdara2& window, const QString& what) {
    window.prompts().message({u"תלוש"_s, u"שים לב, חסר קובץ "_s + u"\r\n"_s + what, MessageIcon::Critical,
                              MessageButtons::Ok, true, false});
}

} // namespace

QString payslipRoot(const QString& groupPath, const QString& rootDrive) {
    const QString server = QString::fromUtf16(terminalServer);
    // Example: "\\SRV\ZRBTSR\USER\ZRBGROUP\" finds ZRBTSR at 6, keeps its first 6+6+1 = 13
    // characters "\\SRV\ZRBTSR\" and gives "\\SRV\ZRBTSR\ZRBGROUP\"; this search is case-sensitive
    // and no drive is added.
    if (groupPath.startsWith(u"\\\\")) {
        // \\SERVER\ZRBTSR\USER\ZRBGROUP\ shares \\SERVER\ZRBTSR\ZRBGROUP\.
        const qsizetype at = groupPath.indexOf(server);
        if (at < 0)
            return groupPath;
        return groupPath.left(at + server.size() + 1) + u"ZRBGROUP\\"_s;
    }
    // Example: "\ZRBTSR\USER\ZRBGROUP\" on drive "D:" gives "D:\ZRBTSR\ZrbGroup\"; a path with no
    // "ZRBTSR\" in any case is only prefixed with the drive.
    const qsizetype at = groupPath.indexOf(server + u'\\', 0, Qt::CaseInsensitive);
    if (at < 0)
        return rootDrive + groupPath;
    return rootDrive + groupPath.left(at + server.size() + 1) + u"ZrbGroup\\"_s;
}

void runPayslipTrial(frmAgdara2& window) {
    const app::Phafprm& main = window.session().form<app::Phafprm>();
    const QString program =
        payslipRoot(main.program().rootFolderName, main.TXT_ZRBGROUP.text()) + u"Tlus\\Tlus.exe"_s;
    platform::Platform& platform = window.platform();
    if (!platform.fileExists(program)) {
        sayMissing(window, program);
        return;
    }
    const QStringList lines{u"הפצת תלושים ל: ניסיון הפעלת תלוש"_s, u"עובד סתמי"_s,
                            u"קובץ זה נוצר לצורך הפעלה אוטמטית של תוכנית התלוש"_s};
    const QString file = trialFile(window);
    // The folder part, up to the last backslash, is made first so the write does not fail where it
    // is missing.
    platform.createFolder(file.left(file.lastIndexOf(u'\\')));
    if (const auto written = text::writeLines(platform, file, lines); !written) {
        // The payslip program would run on whatever an earlier trial left.
        window.prompts().message({u"תלוש"_s, u"Error: "_s + file + u' ' + written.error,
                                  MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    platform.startProgram(program, platform::WindowStyle::Normal);
}

} // namespace zorbiut::launcher
