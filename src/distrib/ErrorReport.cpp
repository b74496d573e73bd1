/*
 * Shows a CommandError as one exclamation box: the failure text, a blank line, then "Error = ",
 * the system's number, two blanks and the system's text.
 */
#include "distrib/ErrorReport.h"

#include "app/MainWindow.h"

namespace zorbiut::distrib {

void showErrorReport(app::Phafprm& main, const CommandError& error) {
    main.prompts().message({QStringLiteral("תחזוקת מערכת זורבי פרו"),
                            error.messageText + QStringLiteral("\n\n") + QStringLiteral("Error = ") +
                                QString::number(error.number) + QStringLiteral("  ") + error.text,
                            forms::MessageIcon::Exclamation, forms::MessageButtons::Ok, false, false});
}

} // namespace zorbiut::distrib
