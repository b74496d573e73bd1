/*
 * Saves the window's settings in a fixed order. First the download site setting, then the alerts
 * file, then the required-field check. Folder fields then get a final backslash, HAFAZA.INI is
 * rewritten, the companion files follow, and the package folder is created. Each write failure
 * stops the save with a message, and a failed field check stops it without one. Whatever was
 * written before the stop stays written.
 */
#include "app/MainWindow.h"
#include "app/MainWindowTexts.h"
#include "app/params/Blanks.h"
#include "app/params/CompanionFiles.h"
#include "app/params/ParametersTable.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::app {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// The fields a distribution needs, in the order they are checked.
struct RequiredField {
    const char16_t* control;
    const char16_t* message;
};
// Checked in this order, and the first empty field stops the save and takes the focus.
constexpr RequiredField requiredFields[] = {
    {u"TXT_USERNAME", u"חסר זיהוי משתמש"},   {u"TXT_MADPESET", u"חסר שם מדפסת"},
    {u"TXT_DISTRIB", u"חסר שם תיקיית הפצה"}, {u"TXT_ZRBGROUP", u"חסר שם תיקיית זורבי פרו"},
    {u"TXT_MIFAL", u"חסר מספר מפעל"},
};

// Type 0, or a type text that begins with no digit, needs no fields.
bool typeNeedsFields(const QString& typeText) {
    // For example, "4 - …" needs the fields, while "0 - …" or an empty text does not.
    return !typeText.isEmpty() && typeText.at(0) >= u'1' && typeText.at(0) <= u'9';
}

QString withFinalBackslash(const QString& text) {
    return text.endsWith(u'\\') ? text : text + u'\\';
}

} // namespace

// Returns Saved only when every step succeeded. That is the only path that clears settingsChanged.
Phafprm::SaveResult Phafprm::saveParameters() {
    // A file that cannot be written keeps its old content; the user is told
    // which and why, and the changes stay marked as unsaved.
    const auto failed = [this](const QString& what, const QString& reason) {
        prompts().message({u"זורבי פרו - שגיאה"_s,
                           u"שמירת ההגדרות נכשלה"_s + u"\r\n"_s + what + u"\r\n"_s + reason,
                           MessageIcon::Critical, MessageButtons::Ok, false, true});
        return SaveResult::WriteFailed;
    };

    const QStringList types = texts::distributionTypes();
    // The setting is stored only when the combo text matches the internet entries (types 6 and 7)
    // exactly.
    if (CMB_SUGHAFAZA.text() == types[6] || CMB_SUGHAFAZA.text() == types[7]) {
        const auto stored = platform().saveSetting(
            QString::fromUtf16(texts::settingsApplication), QString::fromUtf16(texts::downloadSection),
            QString::fromUtf16(texts::downloadSiteKey), Cmb_WebZorbi.text());
        if (!stored)
            return failed(QString::fromUtf16(texts::downloadSiteKey), stored.error);
    }

    const QString alerts = clientFile(QString::fromUtf16(params::alertsFileName));
    // A checked box writes ALERTS.INI with its fixed line. An unchecked box deletes it, and a
    // failed delete is not reported.
    if (CHK_HATRAOT.value() == 1) {
        const auto written = text::writeLines(platform(), alerts, {QString::fromUtf16(params::alertsLine)});
        if (!written)
            return failed(alerts, written.error);
    } else {
        platform().deleteFile(alerts);
    }

    // The download setting and the alerts file are already written when this check fails.
    if (typeNeedsFields(CMB_SUGHAFAZA.text())) {
        for (const RequiredField& required : requiredFields) {
            forms::Control& field = control(QString::fromUtf16(required.control));
            if (!params::trimBlanks(field.text()).isEmpty())
                continue;
            setFocus(&field);
            prompts().message({u"פרמטרים להפצה"_s, QString::fromUtf16(required.message),
                               MessageIcon::Exclamation, MessageButtons::Ok, false, true});
            return SaveResult::CheckFailed;
        }
    }

    // For example, "C:\TRN " becomes "C:\TRN\", and an empty field stays empty.
    for (forms::Control* folder : {&TXT_TrnPath, &TXT_ZRBGROUP, &TXT_WINDOWS}) {
        const QString trimmed = params::trimBlanks(folder->text());
        if (!trimmed.isEmpty() && !trimmed.endsWith(u'\\'))
            folder->setText(trimmed + u'\\');
    }

    QStringList lines;
    // Lines follow each key's line number, not the loader's comparison order.
    for (const params::ParameterKey* key : params::keysInFileOrder()) {
        const forms::Control& field = control(key->control);
        // For example, yes/no index 1 writes "MSGUPDATE=TRUE", index 0 writes "FALSE", and no
        // choice (-1) writes no line.
        if (key->written == params::WhenWritten::WhenChosen) {
            if (field.listIndex() >= 0)
                lines << key->key + (field.listIndex() == 1 ? u"TRUE"_s : u"FALSE"_s);
            continue;
        }
        const QString value = params::trimBlanks(field.text());
        if (key->written == params::WhenWritten::UnlessEmpty && value.isEmpty())
            continue;
        lines << key->key + value;
    }
    const QString parameters = clientFile(QString::fromUtf16(params::parametersFileName));
    if (const auto written = text::writeLines(platform(), parameters, lines); !written)
        return failed(parameters, written.error);

    // An empty field deletes its file unless the table keeps it. A write error stops the remaining
    // files.
    for (const params::CompanionFile& file : params::companionFiles()) {
        const QString path = clientFile(file.name);
        const QString value = params::trimBlanks(control(file.control).text());
        if (value.isEmpty()) {
            if (!file.keptWhenEmpty)
                platform().deleteFile(path);
            continue;
        }
        const auto written =
            text::writeLines(platform(), path, {file.endsInBackslash ? withFinalBackslash(value) : value});
        if (!written)
            return failed(path, written.error);
    }

    // The fixed name, whatever the package folder is called; an existing folder is fine.
    const QString packageFolder = TXT_DISTRIB.text() + u"DISTRIB"_s;
    // For example, a folder field of "D:\" gives "D:\DISTRIB". A create error is ignored when the
    // folder exists anyway.
    if (const auto created = platform().createFolder(packageFolder);
        !created && !platform().folderExists(packageFolder))
        return failed(packageFolder, created.error);

    settingsChanged = false;
    return SaveResult::Saved;
}

} // namespace zorbiut::app
