#include "app/MainWindow.h"
#include "distrib/CommandFailure.h"
#include "distrib/FileQuestion.h"
#include "distrib/Housekeeping.h"
#include "distrib/InstallationPaths.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString eraseTitle = QStringLiteral("מחיקת קבצי הפצת תוכנה");
const QString repeatTitle = QStringLiteral("הכנת קובץ הפצת תוכנה להפצה חוזרת");

// A DISTRIB.OLD shorter than this holds no distribution worth repeating.
constexpr qint64 repeatableSize = 200;
// The line of a package file that carries its version is at least this long.
constexpr qsizetype versionLineLength = 100;

QString transferFolder(const app::Phafprm& main) {
    return installationClientFolder(main) + QStringLiteral("TRN\\");
}

// "VER=" and the 8 characters behind it, from the first line of 100 or more
// characters; empty when there is none or it names no version.
QString versionLabel(const QStringList& lines) {
    for (const QString& line : lines) {
        if (line.size() < versionLineLength)
            continue;
        const qsizetype at = line.indexOf(u"VER=");
        return at < 0 ? QString() : line.mid(at, 12);
    }
    return {};
}

void tell(app::Phafprm& main, const QString& title, const QString& text,
          MessageIcon icon = MessageIcon::Information) {
    main.prompts().message({title, text, icon, MessageButtons::Ok, true, false});
}

} // namespace

void erasePackageFiles(app::Phafprm& main) {
    platform::Platform& platform = main.platform();
    const QString folder = transferFolder(main);
    const QStringList names = platform.list(folder + QStringLiteral("PRTDSK.*"));
    if (names.isEmpty()) {
        tell(main, eraseTitle, QStringLiteral("PRTDSK") + QStringLiteral(" אין קבצי "));
        return;
    }
    for (const QString& name : names) {
        const QString path = folder + name;
        // A file that went since the listing is said and passed over.
        const auto lines = text::readLines(platform, path);
        if (!lines) {
            reportUnreadable(main, eraseTitle, path, QStringLiteral("the file cannot be opened for reading"));
            continue;
        }
        const QString question = fileFacts(platform, folder, name) + versionLabel(*lines) +
                                 QStringLiteral("\n\n") + deleteThisFile;
        if (main.prompts().message({eraseTitle, question, MessageIcon::Question, MessageButtons::YesNo, true,
                                    false}) != MessageAnswer::Yes)
            continue;
        const bool deleted = bool(platform.deleteFile(path));
        tell(main, eraseTitle, name + QStringLiteral("\n\n") + (deleted ? deletedWord : notDeletedWord));
    }
    main.prompts().message({eraseTitle, QStringLiteral(" PRTDSK ") + QStringLiteral("אין יותר קבצי "),
                            MessageIcon::None, MessageButtons::Ok, true, false});
}

void prepareRepeatedDistribution(app::Phafprm& main) {
    platform::Platform& platform = main.platform();
    const QString folder = transferFolder(main);
    const QString old = folder + QStringLiteral("DISTRIB.OLD");
    if (platform.fileLength(old).value_or(0) < repeatableSize) {
        if (platform.fileExists(old))
            platform.deleteFile(old);
        tell(main, repeatTitle, QStringLiteral("DISTRIB.OLD") + QStringLiteral(" אין קובץ  "));
        return;
    }
    // Written whole beside the target and renamed over it: a copy cut short
    // must not leave a package that looks complete.
    const auto bytes = platform.readFile(old);
    const platform::IoResult copied =
        bytes ? platform.replaceFile(folder + QStringLiteral("PRTDSK.888"), *bytes)
              : platform::IoResult::failure(old + QStringLiteral(": the file cannot be opened for reading"));
    if (copied)
        tell(main, repeatTitle, QStringLiteral("בוצע"));
    else
        tell(main, repeatTitle,
             QStringLiteral("הכנת קובץ הפצת התוכנה להפצה חוזרת נכשלה") + QStringLiteral("\n\n") +
                 copied.error);
}

} // namespace zorbiut::distrib
