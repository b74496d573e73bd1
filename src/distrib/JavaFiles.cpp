/*
 * Checks and copies the Java plug-in files for the Java repair. updateCopy copies one file into a
 * folder that must already exist, skipping the copy when the target's modification day equals the
 * source's. checkJavaFiles stops at the first missing file. Both functions log what goes wrong,
 * show it on screen only when main.unattended is false, and return an IoResult whose error text
 * carries the reason.
 */
#include "distrib/JavaFiles.h"

#include "app/MainWindow.h"
#include "distrib/SystemError.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;
using platform::IoResult;

namespace {

const QString maintenanceTitle = QStringLiteral("תוכנית התחזוקה");
const QString crlf = QStringLiteral("\r\n");

QString dayOf(const std::optional<QDateTime>& modified) {
    return modified ? modified->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool sameDay(const platform::Platform& platform, const QString& source, const QString& target) {
    const QString sourceDay = dayOf(platform.lastModified(source));
    // A source date that cannot be read never counts as the same day, so the file gets copied. Two
    // times on the same day match whatever their hours.
    return !sourceDay.isEmpty() && sourceDay == dayOf(platform.lastModified(target));
}

void tellMaintenance(app::Phafprm& main, const QString& text) {
    if (!main.unattended)
        main.prompts().message({maintenanceTitle, text, MessageIcon::Information, MessageButtons::Ok});
}

} // namespace

QStringList javaFileNames() {
    return {QStringLiteral("CKIT.JAR"), QStringLiteral("java1.jav"), QStringLiteral("java2.jav")};
}

IoResult updateCopy(app::Phafprm& main, const QString& source, const QString& targetFolder,
                    const QString& targetName) {
    platform::Platform& platform = main.platform();
    // The target folder is not created here; a missing folder fails the copy outright.
    if (!platform.folderExists(targetFolder)) {
        const QString text = targetFolder + QStringLiteral(" - חסרה ספריה ");
        main.writeLog(QStringLiteral("Error on CopySource2DistFolder !!") + crlf + text);
        tellMaintenance(main, text);
        return IoResult::failure(QStringLiteral("the folder ") + targetFolder +
                                 QStringLiteral(" is missing"));
    }
    const QString target = targetFolder + targetName;
    // A target that already has the source's day is left as it is, even if its contents differ,
    // since the contents are never compared.
    if (platform.fileExists(target) && sameDay(platform, source, target)) {
        main.writeLog(QStringLiteral("No need to overwrite ") + target);
        return IoResult::success();
    }
    const IoResult copied = platform.copyFile(source, target);
    if (copied)
        return copied;
    // copyError turns the failed result into the number and text shown in the message.
    const SystemError error = copyError(platform, source, target, copied);
    const QString text = QStringLiteral("בעיה בהעתקת קבצי JAVA") + crlf + QStringLiteral("שגיאה (") +
                         QString::number(error.number) + QStringLiteral(") - ") + error.text + crlf + crlf +
                         source + crlf + targetFolder;
    // Nobody reads a box in the unattended run; the log is its only trace.
    if (main.unattended)
        main.writeLog(QStringLiteral("Error on CopySource2DistFolder !!") + crlf + text);
    else
        main.prompts().message({QStringLiteral("FILE COPY JAVA - CopySource2DistFolder"), text,
                                MessageIcon::Critical, MessageButtons::Ok, true, true});
    return IoResult::failure(QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target +
                             QStringLiteral(": ") + copied.error);
}

IoResult checkJavaFiles(app::Phafprm& main, const QString& folder) {
    main.writeLog(QStringLiteral("Begin CheckExistFiles with ") + folder);
    // Files are checked in javaFileNames order, so the failure names the first missing file and
    // the remaining ones go unchecked.
    for (const QString& name : javaFileNames()) {
        if (main.platform().fileExists(folder + name))
            continue;
        const QString text = folder + name + QStringLiteral(" - חסר קובץ ");
        main.writeLog(text);
        tellMaintenance(main, text);
        return IoResult::failure(QStringLiteral("the Java file ") + folder + name +
                                 QStringLiteral(" is missing"));
    }
    return IoResult::success();
}

} // namespace zorbiut::distrib
