#include "app/MainWindow.h"
#include "distrib/InstallationPaths.h"
#include "distrib/SystemComponents.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// Deletes the files matching the pattern; answers the reason of the last
// failure, or empty when every one went. No file at all is a failure too, as
// deleting by a pattern that matches nothing is.
QString deleteAll(platform::Platform& platform, const QString& folder, const QString& pattern) {
    const QStringList names = platform.list(folder + pattern);
    if (names.isEmpty())
        return QStringLiteral("File not found");
    QString failure;
    for (const QString& name : names)
        if (const auto deleted = platform.deleteFile(folder + name); !deleted)
            failure = folder + name + QStringLiteral(": ") + deleted.error;
    return failure;
}

} // namespace

void eraseComponentFiles(app::Phafprm& main) {
    platform::Platform& platform = main.platform();
    const QString root = installationRoot(main);
    QString failure = deleteAll(platform, root, QStringLiteral("*.DLL"));
    if (const QString client =
            deleteAll(platform, root + QStringLiteral("GUIZORBI\\"), QStringLiteral("*.DLL"));
        !client.isEmpty())
        failure = client;
    // The start-up programs go too, whether or not they are there.
    platform.deleteFile(root + QStringLiteral("STARTUP\\STARTUP.EXE"));
    platform.deleteFile(root + QStringLiteral("STARTUP\\STARTUPF.EXE"));
    const QString text = failure.isEmpty()
                             ? QStringLiteral("נמחק")
                             : QStringLiteral("המחיקה נכשלה") + QStringLiteral("\n\n") + failure;
    main.prompts().message(
        {QStringLiteral("מחיקת DLL'S"), text, MessageIcon::Information, MessageButtons::Ok, true, false});
}

} // namespace zorbiut::distrib
