/*
 * Writes ZorbiApp.ini from the settings window. Every table key is written in table order as "KEY
 * = value", with a bracketed header whenever the section name changes; valueOf turns each key's
 * control, or the main window's root-drive text, into its text. After two empty lines, the
 * icon-order section is copied from the file already at the save path. A failed write shows the
 * path and error and returns false.
 */
#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "settings/Agdara.h"
#include "settings/AppSettings.h"
#include "settings/AppSettingsTable.h"
#include "settings/ClientRoot.h"
#include "settings/SettingsValues.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

QString valueOf(const frmAgdara& settings, const AppKey& key) {
    // Called only in the cases that have a control: DriveLetter and AlwaysTrue keys name none.
    const auto field = [&] {
        return &settings.control(key.field, key.index >= 0 ? std::optional(key.index) : std::nullopt);
    };
    switch (key.value) {
    case AppValue::YesNo:
        // Position 0 gives "TRUE"; any other position, including none (-1), gives "FALSE".
        return ComboValueText(field()->listIndex(), {});
    case AppValue::YesNoMulti:
        // The member carries the texts of its three positions.
        return ComboValueText(field()->listIndex(), field()->tag());
    case AppValue::OpenType:
        // The open-type position is written in decimal, as the loader's wholeNumber reads it back.
        return QString::number(field()->listIndex());
    case AppValue::Text:
        return field()->text();
    case AppValue::DriveLetter:
        // Only the first character of the trimmed root-drive text is written; "C:\" gives "C".
        return app::params::trimBlanks(settings.mainWindow().TXT_ZRBGROUP.text()).left(1);
    case AppValue::AlwaysTrue:
        return u"TRUE"_s;
    }
    return {};
}

// The launcher icons' order is kept by the client system, not by this
// window: the section travels on unchanged, to the end of the file.
QStringList iconOrderLines(const platform::Platform& platform, const QString& path) {
    // A missing or unreadable file gives an empty list, and then no icon section is written.
    const QStringList lines = text::readLines(platform, path).value_or(QStringList());
    const QString header = u'[' + QString::fromUtf16(iconOrderSection) + u']';
    // The header match ignores case; everything from the header to the end of the file is kept.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].toUpper() == header)
            return lines.mid(i);
    return {};
}

} // namespace

bool SaveAppSettings(frmAgdara& settings) {
    const QString rootDrive = settings.mainWindow().TXT_ZRBGROUP.text();
    const QString path =
        appSavePath(settings.values().clientRoot, rootDrive, settings.mainWindow().program().rootFolderName);

    QStringList lines;
    QString section;
    for (const AppKey& key : appKeys()) {
        // A header is opened whenever the section name changes, so each section's keys must be
        // adjacent in the table.
        if (key.section != section) {
            // An empty line closes each previous section before the next header.
            if (!section.isEmpty())
                lines.append(QString());
            section = key.section;
            lines.append(u'[' + section + u']');
        }
        lines.append(key.key + u" = " + valueOf(settings, key));
    }
    // Every section ends with an empty line, and the file with one more.
    lines.append(QString());
    lines.append(QString());
    // Read from the save path before writing, since the write replaces that file.
    lines.append(iconOrderLines(settings.platform(), path));

    if (const auto written = text::writeLines(settings.platform(), path, lines); !written) {
        settings.prompts().message({u"תחזוקת מערכת"_s,
                                    u"שמירת הקובץ נכשלה"_s + u"\r\n"_s + path + u"\r\n"_s + written.error,
                                    MessageIcon::Critical, MessageButtons::Ok, true, true});
        return false;
    }
    return true;
}

} // namespace zorbiut::settings
