/*
 * Handles the report conversion button. It makes sure the main window's root drive field ends in a
 * backslash, finds the report folder and asks for a plant number. It then loads that plant's data
 * dictionary into the shared report tables and runs ConvertReportBatch, first on four-character
 * and then on seven-character parameter file names.
 */
#include "settings/ReportConversion.h"

#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "settings/Agdara.h"
#include "settings/ReportTables.h"
#include "settings/SettingsValues.h"
#include "settings/VbNumbers.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using app::params::trimBlanks;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString maintenanceTitle = u"תחזוקת מערכת"_s;
constexpr qsizetype plantDigits = 4;

// The Ardo 2000 path of the main window, or the client's own report folder.
QString reportFolder(const frmAgdara& settings) {
    const QString ardo = settings.mainWindow().TXT_ARDO_PATH.text();
    if (ardo.isEmpty())
        return settings.values().clientRoot + u"GuiZorbi\\Rep\\"_s;
    // "D:\Ardo" gives "D:\Ardo\Rep\", and "D:\Ardo\" gives the same path without a doubled
    // backslash.
    return ardo + (trimBlanks(ardo).endsWith(u'\\') ? u"Rep\\"_s : u"\\Rep\\"_s);
}

void tell(frmAgdara& settings, const forms::Message& message) {
    settings.prompts().message(message);
}

} // namespace

void ConvertReports(frmAgdara& settings) {
    forms::Control& rootDrive = settings.mainWindow().TXT_ZRBGROUP;
    if (!trimBlanks(rootDrive.text()).endsWith(u'\\'))
        rootDrive.setText(rootDrive.text() + u'\\');
    const QString folder = reportFolder(settings);
    if (!settings.platform().folderExists(folder)) {
        tell(settings, {maintenanceTitle, u"נתיב קבצי ארדו 2000 לא נמצא"_s, MessageIcon::Critical,
                        MessageButtons::Ok, true, false});
        return;
    }
    const std::optional<QString> plant =
        settings.prompts().input(u"הסבת דוחות ארדו 2000"_s, u"הזן את מספר המפעל"_s);
    // A cancelled prompt ends the step without a message.
    if (!plant)
        return;
    // Text that is empty or not a whole number fails with a message, before any file is touched.
    if (plant->isEmpty() || !wholeNumber(*plant)) {
        tell(settings, {maintenanceTitle, u"הסבת דוחות ארדו 2000 נכשלה"_s, MessageIcon::Critical});
        return;
    }

    // The busy pointer stays on until the function returns, whichever path it leaves by.
    forms::BusyPointer busy(settings.prompts());
    const QString dictionaryPath = plantTablePath(settings.values().clientRoot, *plant, u"grd"_s);
    if (!settings.platform().fileExists(dictionaryPath)) {
        tell(settings, {maintenanceTitle, u"קובץ מילון הנתונים לא קיים בנתיב "_s + dictionaryPath,
                        MessageIcon::Critical, MessageButtons::Ok, true, true});
        return;
    }
    // A plant number that is not four characters long only draws a warning; headerMatches compares
    // it with four header characters.
    if (plant->size() != plantDigits)
        tell(settings, {u"הסבת דוחות"_s, u"מספר מפעל לא תקין"_s, MessageIcon::Exclamation});
    QString error;
    std::optional<forms::CellTable> dictionary =
        forms::loadGridSave(settings.platform(), dictionaryPath, &error);
    if (!dictionary) {
        tell(settings, {maintenanceTitle, error, MessageIcon::Critical});
        return;
    }
    // The dictionary is kept in the settings, where each Batch line reads it by reference.
    settings.reportTables.dictionary = *std::move(dictionary);

    // The long names are converted only when the short ones were, and the
    // technician hears of success only when both were.
    if (ConvertReportBatch(settings, u"r???.prm"_s, folder, *plant) &&
        ConvertReportBatch(settings, u"r??????.prm"_s, folder, *plant))
        tell(settings, {maintenanceTitle, u"הדוחות הוסבו בהצלחה"_s, MessageIcon::Information});
}

} // namespace zorbiut::settings
