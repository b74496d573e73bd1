#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "distrib/CommandFailure.h"
#include "distrib/InstallationPaths.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = QStringLiteral("מעבר לתחזוקת תיקייה אחרת");

// The folder a path lies in, with its final "\": C:\ZRBGROUP\ gives C:\.
QString parentOf(const QString& folder) {
    const QString path = withoutFinalBackslash(folder);
    return path.left(path.lastIndexOf(u'\\') + 1);
}

// Where the maintenance program of the chosen folder is installed. A
// terminal server keeps one installation beside its users' folders
// (D:\ZRBTSR\ZRBGROUP beside D:\ZRBTSR\USER1); otherwise it is the one
// beside this installation's root.
QString installationBase(const app::Phafprm& main, const QString& chosen) {
    if (chosen.contains(QStringLiteral("\\ZRBTSR\\")))
        return parentOf(chosen);
    return parentOf(installationRoot(main));
}

} // namespace

void switchToOtherFolder(app::Phafprm& main) {
    const MessageAnswer answer = main.prompts().message(
        {title, QStringLiteral("האם להפעיל את התחזוקה עבור תיקייה הרשומה כעת בסעיף 9/ד"),
         MessageIcon::Question, MessageButtons::YesNo, true, false});
    if (answer != MessageAnswer::Yes)
        return;
    const QString chosen = app::params::trimBlanks(main.TXT_CURRENT_DIR.text()).toUpper();
    const QString command = withoutFinalBackslash(installationBase(main, chosen) +
                                                  QStringLiteral("ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE ") +
                                                  main.TXT_CURRENT_DIR.text());
    // The running program ends only when the other one has started: a
    // technician must not be left with neither.
    if (const int error = main.platform().startProgram(command, platform::WindowStyle::Normal)) {
        reportStartFailure(main, title, command, error);
        return;
    }
    main.session().end();
}

} // namespace zorbiut::distrib
