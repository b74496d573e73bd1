/*
 * Two repairs of the client applications' stored settings: one blanks their download values, the
 * other deletes their stored login key. Each stops at its first error and shows the failing path
 * with the platform's reason; otherwise a titled confirmation follows.
 */
#include "app/MainWindow.h"
#include "distrib/Repairs.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// Used only in error texts and in the login key's path; saveSetting is given the application and
// section without it.
const QString settingsRoot = QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\");

void tellError(app::Phafprm& main, const QString& text) {
    main.prompts().message({QString(), text, MessageIcon::None, MessageButtons::Ok});
}

} // namespace

void resetDownloadSettings(app::Phafprm& main) {
    const QString application = QStringLiteral("ZrbGroup\\Applications");
    const QString section = QStringLiteral("DownLoad");
    const QString values[] = {
        QStringLiteral("Status"),        QStringLiteral("OtherFile"),
        QStringLiteral("PathOtherFile"), QStringLiteral("CheckOptionToDownLoad"),
        QStringLiteral("ShowForm"),      QStringLiteral("Form"),
        QStringLiteral("BytesMax"),      QStringLiteral("BytesRead"),
    };
    for (const QString& value : values) {
        // Each value is saved as an empty string, not removed; the first that cannot be saved
        // stops the loop, so the values after it keep their old contents.
        if (const auto saved = main.platform().saveSetting(application, section, value, QString()); !saved) {
            tellError(main, settingsRoot + application + u'\\' + section + u'\\' + value +
                                QStringLiteral(": ") + saved.error);
            return;
        }
    }
    main.prompts().message({QStringLiteral("תחזוקה - איתחול משתנים"), QStringLiteral("איתחול משתנים בוצע"),
                            MessageIcon::Information, MessageButtons::Ok});
}

void deleteStoredLogin(app::Phafprm& main) {
    const QString key = settingsRoot + QStringLiteral("ZrbGroup\\Secure\\Login");
    platform::Platform& platform = main.platform();
    // Checked first so that the message can tell a deleted key from one that was never there; an
    // absent key is not treated as an error.
    const bool existed = platform.registryKeyExists(key);
    if (existed) {
        // A key that stays is not reported deleted.
        if (const auto deleted = platform.deleteRegistryKey(key); !deleted) {
            tellError(main, key + QStringLiteral(": ") + deleted.error);
            return;
        }
    }
    // Reached when the key was absent or its deletion succeeded.
    main.prompts().message(
        {QStringLiteral("מחיקת ערך מה - Registry"),
         existed ? QStringLiteral("הערך נמחק בהצלחה") : QStringLiteral("הערך לא קיים ב - Registry"),
         MessageIcon::Information, MessageButtons::Ok, true, true});
}

} // namespace zorbiut::distrib
