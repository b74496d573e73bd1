/*
 * Lets the technician delete stale edition marker files (*.VER) from the distribution root's
 * DISTRIB and NEWDLPIR folders, with one yes/no question per file. reviewMarkers lists one folder,
 * shows each file's facts through fileFacts, deletes the file on Yes and reports the outcome.
 * showEditionMarkers adds up the counts of both folders and, when both found nothing, shows a
 * "none found" box instead of the closing one.
 */
#include "app/MainWindow.h"
#include "distrib/FileQuestion.h"
#include "distrib/Housekeeping.h"
#include "distrib/InstallationPaths.h"

namespace zorbiut::distrib {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = QStringLiteral("מחיקת קבצי הפצת תוכנה");

// Asks about each marker of the folder; answers how many there were.
int reviewMarkers(app::Phafprm& main, const QString& folder) {
    platform::Platform& platform = main.platform();
    // The pattern is appended directly to folder, so folder must end in "\"; both callers pass one
    // that does.
    const QStringList names = platform.list(folder + QStringLiteral("*.VER"));
    for (const QString& name : names) {
        const QString question = fileFacts(platform, folder, name) + QStringLiteral("נמצא בתיקייה") + u'\n' +
                                 folder + QStringLiteral("\n\n\n") + deleteThisFile;
        if (main.prompts().message({title, question, MessageIcon::Question, MessageButtons::YesNo, true,
                                    false}) != MessageAnswer::Yes)
            continue;
        // A failed delete is not treated as an error here; it only changes the follow-up box to
        // the "not deleted" wording.
        const bool deleted = bool(platform.deleteFile(folder + name));
        main.prompts().message({title,
                                name + QStringLiteral("\n\n") + (deleted ? deletedWord : notDeletedWord) +
                                    QStringLiteral("\n\n") + QStringLiteral("מהתיקייה") + u'\n' + folder,
                                MessageIcon::Information, MessageButtons::Ok, true, false});
    }
    // The count includes files the technician chose to keep, so the caller's "none found" box
    // appears only when neither folder held any marker.
    return int(names.size());
}

} // namespace

void showEditionMarkers(app::Phafprm& main) {
    const QString root = distributionRootFolder(main);
    // Both layouts' package folders, whichever this workstation uses: markers
    // left from the other layout are as stale as any.
    int found = reviewMarkers(main, root + QStringLiteral("DISTRIB\\"));
    found += reviewMarkers(main, root + QStringLiteral("NEWDLPIR\\"));
    if (found == 0) {
        main.prompts().message(
            {QStringLiteral("מחיקת קבצי זיהוי מהדורת תוכנה"),
             QStringLiteral("לא נמצאו בתיקיית ההפצה קבצים בעלי סיומת") + u'\n' + QStringLiteral("VER"),
             MessageIcon::Information, MessageButtons::Ok, true, false});
        return;
    }
    main.prompts().message({title, QStringLiteral(" VER ") + QStringLiteral("אין יותר קבצי "),
                            MessageIcon::None, MessageButtons::Ok, true, false});
}

} // namespace zorbiut::distrib
