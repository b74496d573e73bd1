#include "app/MainWindow.h"
#include "distrib/InstallationPaths.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

namespace {

// Anything shorter holds no history line worth reading.
constexpr qint64 shortestHistory = 5;

} // namespace

void viewClientFile(app::Phafprm& main, const QString& name) {
    const QString path = installationClientFolder(main) + name;
    // Measured without creating: a history that is not there stays not there.
    const auto length = text::measure(main.platform(), path, text::WhenAbsent::LeaveAbsent);
    if (length.value_or(0) < shortestHistory) {
        main.prompts().message({QStringLiteral("תחזוקת מערכת זורבי פרו"), path + QStringLiteral(" not found"),
                                forms::MessageIcon::Exclamation, forms::MessageButtons::Ok, false, false});
        return;
    }
    main.platform().startProgram(QStringLiteral("NOTEPAD.EXE ") + path, platform::WindowStyle::Normal);
}

} // namespace zorbiut::distrib
