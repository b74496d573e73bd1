/*
 * Completes the process library field into a path that ends in a folder named Process, then
 * creates that folder when it is missing. The user is told when the folder was created or refused,
 * and a refused path empties the field.
 */
#include "settings/ProcessLibrary.h"

#include "app/params/Blanks.h"
#include "settings/Agdara.h"

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

void endInBackslash(forms::Control& field) {
    if (!app::params::trimBlanks(field.text()).endsWith(u'\\'))
        field.setText(field.text() + u'\\');
}

} // namespace

void CreateProcessLib(frmAgdara& settings) {
    forms::Control& field = settings.txtProcessLib;
    // With nothing typed, no folder is named and nothing is created.
    if (field.text().isEmpty())
        return;
    endInBackslash(field);
    const QString folder = app::params::trimBlanks(field.text());
    // This takes the last path part: "C:\Data\" is chopped to "C:\Data", giving "Data", so the
    // field becomes "C:\Data\Process". A field already at "...\Process\" is left as it is.
    const QString last = folder.chopped(1).section(u'\\', -1);
    if (last.toUpper() != u"PROCESS")
        field.setText(field.text() + u"Process"_s);

    // This path has no trailing backslash when "Process" was just appended.
    const QString path = app::params::trimBlanks(field.text());
    if (settings.platform().folderExists(path))
        return;
    if (const auto created = settings.platform().createFolder(path); !created) {
        settings.prompts().message({u"בעיית הרשאות"_s, u"אין גישה לנתיב הבא: "_s + field.text(),
                                    MessageIcon::None, MessageButtons::Ok});
        field.setText(QString());
        return;
    }
    settings.prompts().message({u"ספריית תהליכים"_s, u"ספריית התהליכים נוצרה"_s, MessageIcon::None,
                                MessageButtons::Ok, true, false});
    // Once: a field that already ends in a backslash does not get a second.
    endInBackslash(field);
}

} // namespace zorbiut::settings
