/*
 * Restores the backed-up DLL and OCX files after the user confirms. The backup folder and its
 * FileList.dat must exist. Each listed path is overwritten with the backup file of the same name,
 * and an empty RestDLL.flg marker is written. The user then sees the number of files restored,
 * followed by each failure.
 */
#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "platform/ShownText.h"
#include "settings/Agdara.h"
#include "settings/WorkstationTools.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = u"שחזור קבצים"_s;

// The installation folder: the root-drive text without its final backslash,
// a backslash and the installation root folder name.
QString installationFolder(const frmAgdara& settings) {
    // The drive text "C:\" gives "C:", then a backslash and the root folder name; a text without
    // the final backslash ends the same way.
    QString drive = app::params::trimBlanks(settings.mainWindow().TXT_ZRBGROUP.text());
    if (drive.endsWith(u'\\'))
        drive.chop(1);
    return drive + u'\\' + settings.mainWindow().program().rootFolderName;
}

bool confirmed(frmAgdara& settings) {
    return settings.prompts().message(
               {title,
                u"האם ברצונך לשחזר את קבצי ה - DLL וה - OCX"_s + u"\r\n" +
                    u"שים לב: שחזור הקבצים יגרום לכך שתעבוד עם גירסה לא מעודכנת של חלונות דלפיר"_s + u"\r\n" +
                    u"האם ברצונך להמשיך"_s,
                MessageIcon::Question, MessageButtons::YesNo, true, true}) == MessageAnswer::Yes;
}

void missing(frmAgdara& settings, const QString& text) {
    settings.prompts().message({u"ספרייה לא קיימת"_s, text, MessageIcon::Exclamation});
}

} // namespace

void RestoreSystemFiles(frmAgdara& settings) {
    if (!confirmed(settings))
        return;
    platform::Platform& platform = settings.platform();
    const QString folder = installationFolder(settings) + u"GuiZorbi\\BackupFiles"_s;
    if (!platform.folderExists(folder))
        return missing(settings, u"הספרייה "_s + folder + u" אינה קיימת"_s);
    const QString list = folder + u"\\FileList.dat"_s;
    if (!platform.fileExists(list))
        return missing(settings, u"הקובץ "_s + list + u" אינו קיים"_s);

    int restored = 0;
    QStringList failures;
    // The busy pointer is held in an optional so that it can end before the closing messages are
    // shown.
    std::optional<forms::BusyPointer> busy(std::in_place, settings.prompts());
    const bool read = text::visitLines(platform, list, [&](const QString& line) {
        const QString target = app::params::trimBlanks(line);
        // Blank lines are skipped; the visitor always answers true, so the whole list is read.
        if (target.isEmpty())
            return true;
        // The backup copy is found by the target's last path part alone: for C:\WINDOWS\X.DLL it
        // is X.DLL in the backup folder.
        const QString backup = folder + u'\\' + target.section(u'\\', -1);
        if (const auto copied = platform.copyFile(backup, target); copied)
            ++restored;
        else
            failures << platform::withControlsEscaped(target) + u" - "_s + copied.error;
        return true;
    });
    if (!read)
        failures << list + u" - the file cannot be read"_s;
    // Only a list read to its end marks the files restored.
    const QString marker = installationFolder(settings) + u"GuiZorbi\\RestDLL.flg"_s;
    if (read)
        if (const auto marked = platform.writeFile(marker, {}); !marked)
            failures << marker + u" - "_s + marked.error;
    busy.reset();

    settings.prompts().message(
        {title, u"שחזור הקבצים הסתיים"_s + u"\r\n" + u"שוחזרו "_s + QString::number(restored) + u" קבצים"_s,
         MessageIcon::None, MessageButtons::Ok, true, false});
    if (!failures.isEmpty())
        settings.prompts().message({title, u"הפעולות הבאות נכשלו:"_s + u"\r\n" + failures.join(u"\r\n"_s),
                                    MessageIcon::Exclamation, MessageButtons::Ok, true, true});
}

} // namespace zorbiut::settings
