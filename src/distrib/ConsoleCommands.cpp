#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "app/params/Blanks.h"
#include "distrib/BatchFile.h"
#include "distrib/DistributionRoot.h"
#include "distrib/InstallationPaths.h"
#include "distrib/WorkstationPaths.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

namespace {

const QString console = QStringLiteral("COMMAND.COM");

// A drive letter and its colon start the path: "C:" alone on a line makes it
// the console's current drive.
bool startsWithDrive(const QString& path) {
    // For "C:\ZRBGROUP" this holds, and "C:" becomes the script's first line; a name of one
    // character never qualifies.
    return path.size() >= 2 && path.at(1) == u':';
}

void writeAndStart(app::Phafprm& main, const QString& path, const QStringList& lines,
                   platform::WindowStyle style) {
    if (writeBatchFile(main, path, lines))
        main.platform().startProgram(path, style);
}

} // namespace

void consoleInClientFolder(app::Phafprm& main) {
    const QString drive = app::params::trimBlanks(main.TXT_ZRBGROUP.text());
    QStringList lines;
    // A field without a drive letter writes no drive line, so the console stays on its current
    // drive.
    if (startsWithDrive(drive))
        lines << drive.left(2);
    // The CD line joins the root folder name and GUIZORBI with no separator added between them.
    lines << QStringLiteral("CD\\") + main.program().rootFolderName + QStringLiteral("GUIZORBI") << console;
    writeAndStart(main, settingsFolder(main) + QStringLiteral("TODOS.BAT"), lines,
                  platform::WindowStyle::Maximized);
}

void consoleInDistributionFolder(app::Phafprm& main) {
    const QString root = withFinalBackslash(distributionRoot(main));
    // main.scratch is overwritten with the distribution root, with its final backslash.
    main.scratch = root;
    QStringList lines;
    // After the drive switch, "CD\" goes to that drive's root before the CD into the package
    // folder.
    if (startsWithDrive(root))
        lines << root.left(2) << QStringLiteral("CD\\");
    // The root already ends in a backslash, so the package folder name is appended to it directly.
    lines << QStringLiteral("CD ") + root + main.program().packageFolderName << console;
    writeAndStart(main, settingsFolder(main) + QStringLiteral("TODOS.BAT"), lines,
                  platform::WindowStyle::Maximized);
}

void showEnvironment(app::Phafprm& main) {
    writeAndStart(main, clientDriveRoot(main) + QStringLiteral("SETT.BAT"),
                  {QStringLiteral("@Echo off"), QStringLiteral("SET")}, platform::WindowStyle::Normal);
}

} // namespace zorbiut::distrib
