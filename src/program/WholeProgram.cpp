/*
 * Assembles the whole program and its demo workstation. start attaches each part's commands to the
 * session and then starts the main window for the command line. writeDemoWorkstation works in two
 * stages: first the parts' file additions go to the app's workstation writer, then writers that
 * need an opened host platform run on the resulting profile. Any failure returns an empty path,
 * with the reason left in error by the step that failed.
 */
#include "program/WholeProgram.h"

#include "app/DemoWorkstation.h"
#include "app/Program.h"
#include "dialogs/DemoDialogs.h"
#include "dialogs/SideDialogs.h"
#include "distrib/DemoDownload.h"
#include "distrib/DemoEditionFiles.h"
#include "distrib/DemoRepairs.h"
#include "distrib/DemoUtilities.h"
#include "distrib/MaintenanceCommands.h"
#include "distrib/Repairs.h"
#include "launcher/DemoLauncher.h"
#include "launcher/Launcher.h"
#include "platform/HostPlatform.h"
#include "runas/DemoRunAs.h"
#include "runas/RunAsCommand.h"
#include "settings/DemoSettings.h"
#include "settings/DemoTools.h"
#include "settings/SettingsWindow.h"

namespace zorbiut::program {

void attachAllParts(forms::Session& session) {
    distrib::attachMaintenanceCommands(session);
    distrib::attachRepairs(session);
    settings::attachSettingsWindow(session);
    launcher::attachLauncher(session);
    dialogs::attachSideDialogs(session);
    runas::attachRunAsCommand(session);
}

void start(forms::Session& session, const QString& commandLine) {
    // Attaching comes first so that the parts' commands are registered before the main window
    // starts.
    attachAllParts(session);
    app::startProgram(session, commandLine);
}

QString writeDemoWorkstation(const QString& folder, QString* error) {
    // Each part adds the files its commands need to the main window's
    // installation; the files that need the zip library or the platform are
    // written into the workstation afterwards.
    const std::vector<app::DemoAddition> additions{
        distrib::addEditionDemoFiles, distrib::addRepairDemo,      settings::addDemoSettingsFiles,
        launcher::addLauncherDemo,    settings::addDemoToolFiles,  distrib::addUtilityDemoFiles,
        runas::addRunAsDemo,          dialogs::addSideDialogsDemo,
    };
    const QString profile = app::writeDemoWorkstation(folder, error, additions);
    // An empty profile means the workstation could not be written, and the opened platform stage
    // is skipped entirely.
    if (profile.isEmpty())
        return {};
    const auto host = platform::HostPlatform::open(profile, error);
    if (!host)
        return {};
    using Writer = bool (*)(platform::Platform&, QString*);
    // Writers run in order on the opened host; the first that returns false stops the rest, and
    // the profile path is not returned.
    const Writer writers[] = {
        distrib::writeDemoDownload,
    };
    for (const Writer write : writers)
        if (!write(*host, error))
            return {};
    return profile;
}

} // namespace zorbiut::program
