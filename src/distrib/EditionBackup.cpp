#include "distrib/EditionBackup.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/CommandFailure.h"
#include "distrib/DistributionRoot.h"
#include "distrib/EditionBatch.h"
#include "distrib/InstallationPaths.h"

#include <optional>

namespace zorbiut::distrib {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString backupTitle = QStringLiteral("גיבוי מהדורה נוכחית");
const QString restoreTitle = QStringLiteral("שחזור מהדורת תוכנה קודמת");

QString batchPath(const app::Phafprm& main) {
    return installationClientFolder(main) + QStringLiteral("FileTran.Bat");
}

// Without a distribution folder the script would copy from and to folders
// named after the current drive's root; nothing is written then.
bool distributionFolderGiven(app::Phafprm& main, const QString& title) {
    if (!distributionRoot(main).isEmpty())
        return true;
    main.prompts().message({title, QStringLiteral("יש למלא את שם תיקיית ההפצה"), MessageIcon::Information,
                            MessageButtons::Ok, true, true});
    return false;
}

// Writes the script whole and starts it in a console; what it copies is shown
// there. A script that could not be written is never started: an older one
// left from an earlier command would otherwise run in its place.
void writeAndStart(app::Phafprm& main, const QString& title, const QByteArray& script) {
    platform::Platform& platform = main.platform();
    const QString path = batchPath(main);
    if (const auto written = platform.replaceFile(path, script); !written) {
        reportUnwritable(main, title, path, written.error);
        return;
    }
    if (const int error = platform.startProgram(path, platform::WindowStyle::Normal); error != 0)
        reportStartFailure(main, title, path, error);
}

bool askRestore(app::Phafprm& main, const QString& question) {
    return main.prompts().message({restoreTitle, question, MessageIcon::Question, MessageButtons::YesNo, true,
                                   false}) == MessageAnswer::Yes;
}

// The folder to restore from, without a final "\"; nullopt when the
// technician gives up.
std::optional<QString> restoreSource(app::Phafprm& main, const QString& root) {
    if (askRestore(main, QStringLiteral("האם לשחזר את המהדורה מלפני הפצת התוכנה האחרונה")))
        return root + QStringLiteral("DISTRIB1");
    for (;;) {
        // A cancelled box answers nothing, as an empty one does.
        const QString typed = app::params::trimBlanks(
            main.prompts()
                .input(QString(), QStringLiteral("רשום את שם התיקיה שממנה יש להעתיק את קבצי התוכנה"))
                .value_or(QString()));
        if (!typed.isEmpty())
            return typed.endsWith(u'\\') ? typed.chopped(1) : typed;
        if (!askRestore(main, QStringLiteral("לא רשמת את התיקיה שממנה יש להעתיק את קבצי התוכנה") +
                                  QStringLiteral("\n\n") + QStringLiteral("האם ברצונך לנסות שוב ")))
            return std::nullopt;
    }
}

} // namespace

void backUpCurrentEdition(app::Phafprm& main) {
    if (!distributionFolderGiven(main, backupTitle))
        return;
    const QString root = distributionRootFolder(main);
    main.scratch = root;
    // The folder is there already from an earlier backup more often than not;
    // the copy goes into it all the same.
    main.platform().createFolder(root + QStringLiteral("BKUP"));
    writeAndStart(main, backupTitle, backupBatch(root, main.program().packageFolderName));
}

void restorePreviousEdition(app::Phafprm& main) {
    if (!distributionFolderGiven(main, restoreTitle))
        return;
    const QString root = distributionRootFolder(main);
    main.scratch = root;
    if (!askRestore(main, QStringLiteral("האם למחוק את קבצי מהדורה נוכחית"))) {
        main.prompts().message({QStringLiteral("שחזור מהדורת התוכנה הקודמת"),
                                QStringLiteral("שחזור מהדורת התוכנה הקודמת לא בוצע לפי בקשתך.") +
                                    QStringLiteral("\n\n") +
                                    QStringLiteral("לפני ביצוע פעולה זו שוב כדאי לבצע גבוי המהדורה הנוכחית"),
                                MessageIcon::Information, MessageButtons::Ok, true, false});
        return;
    }
    const std::optional<QString> source = restoreSource(main, root);
    if (!source)
        return;
    // Making the source the current folder is the test that it exists; the
    // current folder stays there.
    if (!main.platform().setCurrentFolder(*source)) {
        main.prompts().message({QStringLiteral("שחזור מהדורה קודמת"),
                                QStringLiteral(" התיקיה ") + QStringLiteral("\n\n") + *source +
                                    QStringLiteral("\n\n") + QStringLiteral("לא קיימת על הדיסק"),
                                MessageIcon::Exclamation, MessageButtons::Ok, true, false});
        return;
    }
    writeAndStart(main, restoreTitle, restoreBatch(*source, root, main.program().packageFolderName));
}

void attachEditionBackup(app::Phafprm& main) {
    main.control(QStringLiteral("CMD_BKUP_CURRENT_VERSION")).onClick = [&main] {
        backUpCurrentEdition(main);
    };
    main.control(QStringLiteral("CMD_OLD_VERSION")).onClick = [&main] { restorePreviousEdition(main); };
}

} // namespace zorbiut::distrib
