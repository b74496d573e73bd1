/*
 * Opens and starts the programs around the installation's version program: its log in Notepad or
 * in a read-only window, the version program itself, and PrintNow. Each entry point builds its
 * path from the installation client folder or the client drive root and checks that the file
 * exists before using it. Building the log path also stores it in main.scratch, so every log
 * command leaves that field overwritten.
 */
#include "app/MainWindow.h"
#include "distrib/CommandFailure.h"
#include "distrib/Housekeeping.h"
#include "distrib/InstallationPaths.h"
#include "distrib/VersionProgram.h"
#include "distrib/ZorbiverLogWindow.h"
#include "text/CodePage.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

QString versionLog(app::Phafprm& main) {
    main.scratch = installationClientFolder(main) + QStringLiteral("ZORBIVER.LOG");
    return main.scratch;
}

} // namespace

void openVersionLogInNotepad(app::Phafprm& main) {
    main.platform().startProgram(QStringLiteral("NOTEPAD.EXE ") + versionLog(main),
                                 platform::WindowStyle::Normal);
}

void viewVersionLog(app::Phafprm& main) {
    const QString path = versionLog(main);
    const QString title = QStringLiteral("ZORBIVER.LOG");
    platform::Platform& platform = main.platform();
    // A missing log gets a plain notice, while a log that exists but cannot be read goes to
    // reportUnreadable, so the two failures are reported differently.
    if (!platform.fileExists(path)) {
        main.prompts().message({title, QStringLiteral("הקובץ ") + path + QStringLiteral(" לא קיים"),
                                MessageIcon::Exclamation, MessageButtons::Ok, true, false});
        return;
    }
    const auto bytes = platform.readFile(path);
    if (!bytes) {
        reportUnreadable(main, title, path, QStringLiteral("the file cannot be opened for reading"));
        return;
    }
    // showLog fills the window before showModal, so it opens with the log's text already in place.
    auto& window = main.session().form<frmZorbiverLog>();
    window.showLog(path, text::decodeAnsi(*bytes));
    main.session().showModal(window);
}

void startVersionProgram(app::Phafprm& main) {
    const QString program = versionProgram(clientDriveRoot(main));
    // When the version program is absent, nothing starts and nothing is shown, unlike
    // startPrintNow.
    if (main.platform().fileExists(program))
        main.platform().startProgram(program, platform::WindowStyle::Normal);
}

void startPrintNow(app::Phafprm& main) {
    const QString program = clientDriveRoot(main) + QStringLiteral("ZrbGroup\\GuiZorbi\\PrintNow.exe");
    if (main.platform().fileExists(program)) {
        // PrintNow starts minimized and the function returns, so the message below is shown only
        // when the file is absent.
        main.platform().startProgram(program, platform::WindowStyle::Minimized);
        return;
    }
    main.prompts().message({QString(), program + QStringLiteral(" לא קיים בנתיב Printnow.exe הקובץ "),
                            MessageIcon::None, MessageButtons::Ok, true, false});
}

} // namespace zorbiut::distrib
