/*
 * Blanks the edition number stamped in SCRINFO.DAT and LISTDLL.DAT in the program's package
 * folder, reporting on each file separately. eraseEditionNumber measures the file without creating
 * it and reads it. It extracts the field with editionNumberField and writes back the result of
 * withBlankEditionNumber only when the field holds something other than blanks. Every outcome ends
 * in exactly one box, so the second file is handled whatever happened to the first.
 */
#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "distrib/CommandFailure.h"
#include "distrib/EditionFiles.h"
#include "distrib/Housekeeping.h"
#include "distrib/InstallationPaths.h"
#include "text/CodePage.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

const QString title = QStringLiteral("מחיקת מספר מהדורה");

struct StampFile {
    QString name;
    QString missing; // said before the framed name when the file is not there
};

void tell(app::Phafprm& main, const QString& text, MessageIcon icon) {
    main.prompts().message({title, text, icon, MessageButtons::Ok, true, false});
}

void eraseEditionNumber(app::Phafprm& main, const QString& folder, const StampFile& file) {
    platform::Platform& platform = main.platform();
    const QString path = folder + file.name;
    const QString framed = u' ' + file.name + u' ';
    // An absent file measures as nothing, and value_or(0) turns that into 0. It then falls below
    // the minimum of 100 and is reported as missing, just like a file that is too short.
    const qint64 size = text::measure(platform, path, text::WhenAbsent::LeaveAbsent).value_or(0);
    if (size < editionStampMinimumSize) {
        tell(main, file.missing + framed, MessageIcon::Exclamation);
        return;
    }
    const auto bytes = platform.readFile(path);
    if (!bytes) {
        reportUnreadable(main, title, path, QStringLiteral("the file cannot be opened for reading"));
        return;
    }
    const QByteArray field = editionNumberField(*bytes);
    if (isBlankEditionNumber(field)) {
        tell(main, framed + QStringLiteral("אין מספר מהדורה בקובץ"), MessageIcon::Information);
        return;
    }
    if (const auto written = platform.replaceFile(path, withBlankEditionNumber(*bytes)); !written) {
        reportUnwritable(main, title, path, written.error);
        return;
    }
    // The box shows the number that was just erased, decoded from the field taken from the bytes
    // read before the write.
    tell(main,
         file.name + QStringLiteral("\n\n") + QStringLiteral("נמחק מספר המהדורה  ") + text::decodeAnsi(field),
         MessageIcon::Information);
}

} // namespace

void eraseEditionNumbers(app::Phafprm& main) {
    const QString folder = distributionRootFolder(main) + main.program().packageFolderName + u'\\';
    const StampFile files[] = {
        {QStringLiteral("SCRINFO.DAT"), QStringLiteral(" אינו נמצא בספריית ההפצה ")},
        {QStringLiteral("LISTDLL.DAT"), QStringLiteral("  אינו נמצא בספריית ההפצה ")},
    };
    for (const StampFile& file : files)
        eraseEditionNumber(main, folder, file);
}

} // namespace zorbiut::distrib
