#include "GuiModeLoader.h"

#include "guimode/GuiMode.h"
#include "program/RunOutput.h"

#include <QFileInfo>
#include <QLibrary>

namespace zorbiut {

namespace {

// The folder of the running program, found before any Qt application exists.
QString programFolder(const char* argv0) {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

} // namespace

int runGuiMode(int argc, char** argv, const Options& options, const QString& profile) {
    const QString folder = programFolder(argv[0]);
    // Installed, the module lies in the library folder; built, beside the program.
    const QStringList candidates{folder + QStringLiteral("/" ZORBIUT_GUI_MODULE_DIR "/zorbiut-gui"),
                                 folder + QStringLiteral("/zorbiut-gui")};
    QStringList failures;
    for (const QString& candidate : candidates) {
        // Never unloaded: the windows' code runs until the program ends.
        QLibrary module(candidate);
        if (!module.load()) {
            failures << module.errorString();
            continue;
        }
        const auto entry = reinterpret_cast<GuiModeEntry>(module.resolve(guiModeEntryName));
        if (entry == nullptr) {
            failures << module.errorString();
            break;
        }
        return entry(argc, argv, options, profile);
    }
    program::printLine(stderr,
                       QStringLiteral("zorbiut: cannot load the windows' module: ") + failures.join(u"; "));
    return 1;
}

} // namespace zorbiut
