#include "distrib/MaintenanceCommands.h"

#include "app/MainWindowCommands.h"

namespace zorbiut::distrib {

void attachMaintenanceCommands(forms::Session& session) {
    auto& commands = session.shared<app::MainWindowCommands>();
    (void)commands;
}

} // namespace zorbiut::distrib
