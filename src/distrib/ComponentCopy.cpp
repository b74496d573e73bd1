/*
 * Copies one system component chosen in the CMB_COPY_DLL list from the package folder to its place
 * on the workstation, and registers OCX and DLL files afterwards. The command checks the Windows
 * folder field and the choice, reads the package's ZORBIVER.DAT and finds the chosen entry in it.
 * It then works out the target from the entry's installed path and the workstation folders, and
 * starts a copy command. Each failed step shows a box and ends the command.
 */
#include "app/MainWindow.h"
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "distrib/CommandFailure.h"
#include "distrib/ComponentTarget.h"
#include "distrib/EditionFiles.h"
#include "distrib/InstallationPaths.h"
#include "distrib/SystemComponents.h"
#include "distrib/VersionProgram.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = QStringLiteral("העתקת ורישום קבצי מערכת");

void tell(app::Phafprm& main, const QString& text) {
    main.prompts().message({title, text, MessageIcon::Information, MessageButtons::Ok, true, false});
}

// The system's words for the start errors a program start answers.
QString startErrorText(int error) {
    // Error 53 maps to the file-not-found text; every other number gets the same generic text.
    return error == 53 ? QStringLiteral("File not found")
                       : QStringLiteral("Application-defined or object-defined error");
}

// ZORBIVER.DAT of the package as lines; nullopt, once said why, when there is
// none to read.
std::optional<QStringList> editionList(app::Phafprm& main, const QString& packageFolder) {
    const QString path = packageFolder + QStringLiteral("ZORBIVER.DAT");
    platform::Platform& platform = main.platform();
    // An absent file measures as 0 through value_or, so a missing list and one shorter than
    // editionListMinimumSize both get the same not-found box.
    const qint64 size = text::measure(platform, path, text::WhenAbsent::LeaveAbsent).value_or(0);
    if (size < editionListMinimumSize) {
        tell(main, path + QStringLiteral(" קובץ זה לא נמצא "));
        return std::nullopt;
    }
    // A file large enough can still fail to open, and that case is reported separately with its
    // own reason.
    const auto bytes = platform.readFile(path);
    if (!bytes) {
        reportUnreadable(main, title, path, QStringLiteral("the file cannot be opened for reading"));
        return std::nullopt;
    }
    // The bytes are decoded from ANSI before being split, so Hebrew text in the list reads
    // correctly.
    return text::splitLines(text::decodeAnsi(*bytes));
}

bool isRegistered(const QString& name) {
    // Only the last three characters count, case-insensitively: "ZrbCrypt.dll" and "ZRBGRID.OCX"
    // are registered, "ZORBIVER.EXE" is not.
    const QString kind = name.right(3).toUpper();
    return kind == u"OCX" || kind == u"DLL";
}

} // namespace

void copyAndRegisterComponent(app::Phafprm& main) {
    const QString windows = app::params::trimBlanks(main.TXT_WINDOWS.text());
    // A field of blanks alone counts as empty, and the focus goes back to it so the technician can
    // fill it in.
    if (windows.isEmpty()) {
        tell(main, QStringLiteral("יש למלא את שם תיקיית חלונות"));
        main.setFocus(&main.TXT_WINDOWS);
        return;
    }
    const QString package = componentPackageFolder(main);
    forms::Control& list = main.control(QStringLiteral("CMB_COPY_DLL"));
    const QString chosen = app::params::trimBlanks(list.text());
    if (chosen.isEmpty()) {
        tell(main, QStringLiteral("עליך לבחור את קובץ המערכת המיועד להעתקה לתיקיית חלונות") + u'"');
        main.setFocus(&list);
        return;
    }
    const auto lines = editionList(main, package);
    if (!lines)
        return;
    const auto entry = findComponentEntry(*lines, chosen);
    if (!entry) {
        tell(main, chosen.toUpper() + QStringLiteral(" קובץ זה לא נמצא בקובץ הפצה - "));
        return;
    }
    // An entry can be found in the list and still lack the data needed to place the file.
    if (!entry->isUsable()) {
        tell(main, chosen.toUpper() + QStringLiteral(" אין מספיק נתונים להעתקת קובץ זה - "));
        return;
    }
    const WorkstationFolders folders{app::GetSystemFolder(main.platform()), main.TXT_CURRENT_DIR.text(),
                                     windows.endsWith(u'\\') ? windows : windows + u'\\'};
    const QString target = componentTargetPath(entry->installedPath(), chosen, folders);
    // The source is the package folder joined directly with the chosen name.
    const QString command = copyAndRegisterCommand(clientDriveRoot(main), package + chosen, target);
    if (const int error = main.platform().startProgram(command, platform::WindowStyle::Normal); error != 0) {
        // No numbered lines here: the line the system names is 0.
        main.prompts().message({title,
                                QStringLiteral("העתקת הקובץ") + QStringLiteral("\n\n") + chosen +
                                    QStringLiteral("\n\n") + QStringLiteral("אל תיקיית חלונות נכשלה") +
                                    QStringLiteral("\n\n") + startErrorText(error) + QStringLiteral("    ") +
                                    QString::number(error) + QStringLiteral("   at line  ") + u'0',
                                MessageIcon::Exclamation, MessageButtons::Ok, true, false});
        return;
    }
    // Files that are not OCX or DLL end the command with a plain success box.
    if (!isRegistered(chosen)) {
        tell(main, QStringLiteral("ההעתקה בוצעה בהצלחה"));
        return;
    }
    tell(main, QStringLiteral("ההעתקה בוצעה בהצלחה") + QStringLiteral("\r\n") + target +
                   QStringLiteral("\r\n\r\n") + QStringLiteral("כדי להשלים את רישום הקובץ לחץ על אישור"));
    // Registration is started only after the user closes the box above, and it is given the target
    // path on the workstation.
    main.platform().startProgram(QStringLiteral("REGSVR32.EXE ") + target, platform::WindowStyle::Normal);
}

} // namespace zorbiut::distrib
