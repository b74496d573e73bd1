/*
 * Adds each distribution command group's attach function to the attachers list of the session's
 * shared MainWindowCommands. The functions stand in that list in the order they are pushed here.
 */
#include "distrib/MaintenanceCommands.h"

#include "app/MainWindowCommands.h"
#include "distrib/DistributionStart.h"
#include "distrib/DownloadCompletion.h"
#include "distrib/EditionBackup.h"
#include "distrib/Housekeeping.h"
#include "distrib/SystemComponents.h"
#include "distrib/WorkstationUtilities.h"

namespace zorbiut::distrib {

void attachMaintenanceCommands(forms::Session& session) {
    auto& commands = session.shared<app::MainWindowCommands>();
    commands.attachers.push_back(attachDistributionStart);
    commands.attachers.push_back(attachDownloadCompletion);
    commands.attachers.push_back(attachEditionBackup);
    commands.attachers.push_back(attachSystemComponents);
    commands.attachers.push_back(attachHousekeeping);
    commands.attachers.push_back(attachWorkstationUtilities);
}

} // namespace zorbiut::distrib
