/*
 * Builds the failure boxes of maintenance commands. Each report puts a fixed heading, then the
 * file or command line on its own line, then a blank line and the reason, into one exclamation box
 * through tell.
 */
#include "distrib/CommandFailure.h"

#include "app/MainWindow.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

void tell(app::Phafprm& main, const QString& title, const QString& text) {
    main.prompts().message({title, text, MessageIcon::Exclamation, MessageButtons::Ok, true, true});
}

} // namespace

void reportUnwritable(app::Phafprm& main, const QString& title, const QString& path, const QString& reason) {
    tell(main, title,
         QStringLiteral("לא ניתן לכתוב את הקובץ") + u'\n' + path + QStringLiteral("\n\n") + reason);
}

void reportUnreadable(app::Phafprm& main, const QString& title, const QString& path, const QString& reason) {
    tell(main, title,
         QStringLiteral("לא ניתן לקרוא את הקובץ") + u'\n' + path + QStringLiteral("\n\n") + reason);
}

void reportStartFailure(app::Phafprm& main, const QString& title, const QString& commandLine, int error) {
    // Only 53 gets its own words; any other number shows the generic word followed by the number,
    // so error 5 reads "Error (5)".
    const QString reason = error == 53 ? QStringLiteral("File not found") : QStringLiteral("Error");
    tell(main, title,
         QStringLiteral("לא ניתן להפעיל את") + u'\n' + commandLine + QStringLiteral("\n\n") + reason +
             QStringLiteral(" (") + QString::number(error) + u')');
}

} // namespace zorbiut::distrib
