/*
 * Completes a downloaded package. completeDownload takes every path from the form through pathsOf
 * and checks that the archive exists. It then asks the technician, showing the archive's path,
 * date and size, and checks for unzip32.dll in the client folder. Spared users are told of success
 * at once; for everyone else refreshAndExtract keeps the current package as the previous edition
 * and extracts the archive flat into the package folder, showing progress. The resulting Outcome
 * picks the message shown.
 */
#include "distrib/DownloadCompletion.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "archive/CGUnzipFiles.h"
#include "distrib/DistributionRoot.h"
#include "distrib/FolderChoice.h"
#include "distrib/PreviousEdition.h"
#include "distrib/SizeText.h"

namespace zorbiut::distrib {

using forms::Message;
using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString openedTitle = QStringLiteral("פתיחה הקובץ");
const QString openedText = QStringLiteral("הקובץ נפתח בהצלחה לספריית ההפצה: ");

QString withoutOneFinalBackslash(const QString& path) {
    return path.endsWith(u'\\') ? path.chopped(1) : path;
}

// Where the downloaded package lands: always below ZRBGROUP\GUIZORBI on the
// client drive, whatever the installation root folder is called.
struct DownloadPaths {
    QString clientFolder; // ends in "\"
    QString archive;
    QString distribution;    // D, for example P:\GUI
    QString packageFolder;   // D\DISTRIB or D\NEWDLPIR
    QString previousEdition; // D\Distrib1
};

// With TXT_ZRBGROUP "C:\" and TXT_DISTRIB "P:\GUI\" this gives C:\ZRBGROUP\GUIZORBI\, the archive
// ...\ZIP\INT.ZIP (INTPRO.ZIP in the new tree layout), P:\GUI\DISTRIB and P:\GUI\Distrib1.
// Trimming one "\" first keeps "C:\" from giving a doubled separator.
DownloadPaths pathsOf(const app::Phafprm& main) {
    DownloadPaths paths;
    paths.clientFolder = withoutOneFinalBackslash(app::params::trimBlanks(main.TXT_ZRBGROUP.text())) +
                         QStringLiteral("\\ZRBGROUP\\GUIZORBI\\");
    paths.archive = paths.clientFolder + (main.program().newTreeLayout ? QStringLiteral("ZIP\\INTPRO.ZIP")
                                                                       : QStringLiteral("ZIP\\INT.ZIP"));
    paths.distribution = withoutOneFinalBackslash(distributionRoot(main));
    paths.packageFolder = paths.distribution + u'\\' + main.program().packageFolderName;
    paths.previousEdition = paths.distribution + QStringLiteral("\\Distrib1");
    return paths;
}

// Uppercased after trimming, so a name such as vev01 matches the VEV prefix too.
bool isSparedUser(const app::Phafprm& main) {
    const QString user = app::params::trimBlanks(main.TXT_USERNAME.text()).toUpper();
    return user.startsWith(u"VEV") || user.startsWith(u"IDH");
}

// The archive's last-modified date and time as the system's short date and
// long time show them.
QString dateTimeText(const std::optional<QDateTime>& modified) {
    // Uses a fixed day/month/year pattern with a 24-hour clock; when the platform knows no date,
    // the text is empty.
    return modified ? modified->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

// An unknown size is shown as the text for 0; only a Yes answer lets the download go on.
bool confirmOpening(app::Phafprm& main, const DownloadPaths& paths) {
    platform::Platform& platform = main.platform();
    const QString text =
        QStringLiteral("האם ברצונך לפתוח את הקובץ המכיל את הפרטים הבאים:") + QStringLiteral("\r\n\r\n") +
        QStringLiteral("נתיב: ") + paths.archive + QStringLiteral("\r\n") + QStringLiteral("נוצר בתאריך: ") +
        dateTimeText(platform.lastModified(paths.archive)) + QStringLiteral("\r\n") +
        QStringLiteral("גודל: ") + megabyteText(platform.fileLength(paths.archive).value_or(0)) +
        QStringLiteral(" מגה בייט");
    return main.prompts().message({QStringLiteral("השלמת ההורדה"), text, MessageIcon::Question,
                                   MessageButtons::YesNo, true, true}) == MessageAnswer::Yes;
}

void announceOpened(app::Phafprm& main, const QString& folder) {
    main.prompts().message(
        {openedTitle, openedText + folder, MessageIcon::Information, MessageButtons::Ok, true, true});
}

// What one attempt to fill the package folder came to.
struct Outcome {
    // The default is success with no message, which is what the empty return in refreshAndExtract
    // yields.
    enum class Kind { Extracted, PreviousEditionFailed, ExtractionFailed } kind = Kind::Extracted;
    QString message;
};

// The busy pointer lasts until return on every path. The current package is kept first because
// extraction writes over it; if keeping fails, nothing is extracted.
Outcome refreshAndExtract(app::Phafprm& main, const DownloadPaths& paths) {
    forms::BusyPointer busy(main.prompts());
    if (const auto kept = keepPreviousEdition(main.platform(), paths.packageFolder, paths.previousEdition);
        !kept)
        return {Outcome::Kind::PreviousEditionFailed, kept.error};
    archive::CGUnzipFiles unzipper(main.platform(), main.prompts());
    // A large package takes a while: the technician sees which file is being
    // opened and how much of the package is done. There is no stopping it
    // half-way, which would leave the package folder half-filled.
    const forms::ProgressScope progressShown(main.prompts());
    unzipper.setProgressHandler([&main](const QString& entry, qint64 done, qint64 total) {
        main.prompts().showProgress(
            {QStringLiteral("השלמת ההורדה"), QStringLiteral("פותח את הקובץ: ") + entry, done, total});
    });
    unzipper.setZipFileName(paths.archive);
    unzipper.setExtractDir(paths.packageFolder);
    // Every file lands directly in the package folder, whatever folders the
    // archive holds.
    unzipper.setHonorDirectories(0);
    // Any nonzero result counts as failure, and the unzipper's last message is carried out to be
    // shown.
    if (unzipper.unzip({}, {}) != 0)
        return {Outcome::Kind::ExtractionFailed, unzipper.lastMessage()};
    return {};
}

} // namespace

void completeDownload(app::Phafprm& main) {
    const DownloadPaths paths = pathsOf(main);
    platform::Platform& platform = main.platform();
    // Checked before the question, so the technician is never asked about an archive that is not
    // there.
    if (!platform.fileExists(paths.archive)) {
        main.prompts().message({QString(),
                                QStringLiteral("הקובץ ") + paths.archive + QStringLiteral(" לא קיים"),
                                MessageIcon::Exclamation, MessageButtons::Ok, true, true});
        return;
    }
    if (!confirmOpening(main, paths))
        return;
    // Checked only after a Yes; the message shows the client folder without its final "\".
    if (!platform.fileExists(paths.clientFolder + QStringLiteral("unzip32.dll"))) {
        main.prompts().message({QStringLiteral("קובץ לא קיים"),
                                QStringLiteral("הקובץ unzip32.dll לא קיים בנתיב הבא: ") +
                                    paths.clientFolder.chopped(1) + QStringLiteral("\r\n") +
                                    QStringLiteral("הפעולה נכשלה"),
                                MessageIcon::Exclamation, MessageButtons::Ok, true, true});
        return;
    }
    // These users' workstations take their package from P:\GUI\ themselves.
    if (isSparedUser(main)) {
        // Nothing is extracted or kept for these users, yet they get the same success message.
        announceOpened(main, paths.packageFolder);
        return;
    }
    // The pointer is normal again before anything is said about the outcome.
    const Outcome outcome = refreshAndExtract(main, paths);
    switch (outcome.kind) {
    case Outcome::Kind::Extracted:
        announceOpened(main, paths.packageFolder);
        break;
    case Outcome::Kind::PreviousEditionFailed:
        main.prompts().message({QStringLiteral("השלמת ההורדה"),
                                QStringLiteral("עדכון המהדורה הקודמת בתיקייה ") + paths.previousEdition +
                                    QStringLiteral(" נכשל:") + QStringLiteral("\r\n") + outcome.message +
                                    QStringLiteral("\r\n") + QStringLiteral("הקובץ לא נפתח"),
                                MessageIcon::Critical, MessageButtons::Ok, true, true});
        break;
    case Outcome::Kind::ExtractionFailed:
        // The unzipper's own message is shown alone, with no title or icon.
        main.prompts().message(
            {QString(), outcome.message, MessageIcon::None, MessageButtons::Ok, false, false});
        break;
    }
}

// An empty choice leaves the field as it was; any other choice is stored in upper case.
void chooseNetworkPackageFolder(app::Phafprm& main) {
    const QString folder = chooseFolder(main);
    if (!folder.isEmpty())
        main.txt_HAFAZA_9.setText(folder.toUpper());
}

// Both handlers hold main by reference, so the form must outlive these controls.
void attachDownloadCompletion(app::Phafprm& main) {
    main.control(QStringLiteral("CmdCompleteDownLoad")).onClick = [&main] { completeDownload(main); };
    main.control(QStringLiteral("cmd_HAFAZA_9")).onClick = [&main] { chooseNetworkPackageFolder(main); };
}

} // namespace zorbiut::distrib
