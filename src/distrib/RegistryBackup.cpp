#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/SystemError.h"
#include "distrib/Repairs.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString backupTitle = QStringLiteral("גיבוי קבצי רישום של חלונות");

QString withFinalBackslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

// The Windows folder itself, also when the field names its SYSTEM folder.
QString windowsFolderOf(const QString& field) {
    const QString folder = withFinalBackslash(field);
    return folder.right(8).toUpper() == u"\\SYSTEM\\" ? folder.chopped(7) : folder;
}

void backUpFile(app::Phafprm& main, const QString& from, const QString& targetFolder, const QString& name) {
    platform::IoResult copied;
    {
        forms::BusyPointer busy(main.prompts());
        copied = main.platform().copyFile(from + name, targetFolder + name);
    }
    const QString twoLines = QStringLiteral("\n\n");
    if (copied) {
        main.prompts().message({backupTitle,
                                QStringLiteral("גיבוי הקובץ") + twoLines + name + twoLines +
                                    QStringLiteral("בוצע בהצלחה לתוך התיקייה") + twoLines + targetFolder,
                                MessageIcon::Information, MessageButtons::Ok});
        return;
    }
    const SystemError error = copyError(main.platform(), from + name, targetFolder + name, copied);
    // The copy is one statement: there is no line to tell apart.
    const int line = 0;
    main.prompts().message({backupTitle,
                            QStringLiteral("גיבוי הקובץ") + twoLines + name + twoLines +
                                QStringLiteral("נכשל") + twoLines + error.text +
                                QStringLiteral("   Error number = ") + QString::number(error.number) +
                                QStringLiteral("  Line = ") + QString::number(line),
                            MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace

void backUpRegistryFiles(app::Phafprm& main) {
    const QString drive = app::params::trimBlanks(main.TXT_ZRBGROUP.text());
    // An installation on a network path leaves the drive field empty; its root
    // folder name is then the whole path.
    const QString target = (drive.isEmpty() ? drive : withFinalBackslash(drive)) +
                           main.program().rootFolderName + QStringLiteral("GUIZORBI\\");
    const QString windows = app::params::trimBlanks(main.TXT_WINDOWS.text());
    if (windows.isEmpty()) {
        main.prompts().message({backupTitle, QStringLiteral("יש למלא את שם תיקיית חלונות"),
                                MessageIcon::Information, MessageButtons::Ok});
        main.setFocus(&main.TXT_WINDOWS);
        return;
    }
    const QString source = windowsFolderOf(windows);
    // Each file on its own: a failed USER.DAT does not keep SYSTEM.DAT from its copy.
    backUpFile(main, source, target, QStringLiteral("USER.DAT"));
    backUpFile(main, source, target, QStringLiteral("SYSTEM.DAT"));
}

} // namespace zorbiut::distrib
