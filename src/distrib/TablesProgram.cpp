/*
 * Opens the tables program from the TBL subfolder of the settings folder. TBL.EXE and then TBL.DAT
 * are first copied from the distribution's NEWDLPIR package when the workstation lacks them. A
 * failed copy or start is shown as a warning and ends the command.
 */
#include "app/MainWindow.h"
#include "distrib/DistributionRoot.h"
#include "distrib/SystemError.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = QStringLiteral("תחזוקת מערכת");

void warn(app::Phafprm& main, const QString& text) {
    main.prompts().message({title, text, MessageIcon::Exclamation, MessageButtons::Ok, false, false});
}

// Copies a file of the tables program from the distribution when the
// workstation lacks it; false once the technician has been told why not.
bool ensureCopied(app::Phafprm& main, const QString& sourceFolder, const QString& targetFolder,
                  const QString& name) {
    platform::Platform& platform = main.platform();
    const QString target = targetFolder + name;
    // A file that is there is kept as it is, whatever the distribution holds.
    if (platform.fileExists(target))
        return true;
    const QString source = sourceFolder + name;
    // The TBL folder is not created here; when it is missing and the copy fails, copyError reports
    // path not found.
    const platform::IoResult copied = platform.copyFile(source, target);
    if (copied)
        return true;
    warn(main, QStringLiteral("תקלה בהעתקת") + u'\n' + source + u'\n' + QStringLiteral("אל") + u'\n' +
                   target + QStringLiteral("\n\n") + errorLines(copyError(platform, source, target, copied)));
    return false;
}

} // namespace

void openTables(app::Phafprm& main) {
    // The tables program is distributed in the NEWDLPIR package, whichever
    // package folder this workstation uses.
    const QString source = below(distributionRoot(main), QStringLiteral("NEWDLPIR\\"));
    const QString target = settingsFolder(main) + QStringLiteral("TBL\\");
    // TBL.DAT is not tried once TBL.EXE could not be copied, and the program is started only when
    // both files are in place.
    if (!ensureCopied(main, source, target, QStringLiteral("TBL.EXE")) ||
        !ensureCopied(main, source, target, QStringLiteral("TBL.DAT")))
        return;
    // A result of 0 means started; any other number is an error, worded by startError.
    if (const int error = main.platform().startProgram(target + QStringLiteral("TBL.EXE"),
                                                       platform::WindowStyle::Maximized)) {
        warn(main, QStringLiteral("תקלה בפתיחת טבלאות") + QStringLiteral("\n\n") + QStringLiteral("TBL.EXE") +
                       u'\n' + QStringLiteral("לא הופעל") + QStringLiteral("\n\n") +
                       errorLines(startError(error)));
        return;
    }
    // The confirmation only means the program was started; it is not waited for.
    main.prompts().message(
        {title, QStringLiteral("בוצע"), MessageIcon::Information, MessageButtons::Ok, false, false});
}

} // namespace zorbiut::distrib
