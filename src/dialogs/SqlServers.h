#pragma once

#include "settings/SiteAddresses.h"

// The servers the SQL gateway is reached on when a workstation has no
// Sql.ini yet, kept in one place. Workstations whose user id begins with VEV
// sit on the maker's own network and reach the gateway server by its
// address there; that server moved once, and a file still naming its former
// address is pointed at the current one when it loads. Every other
// workstation reaches the gateway on the client portal.
namespace zorbiut::dialogs::sql_servers {

inline constexpr char16_t internalAddress[] = u"10.20.1.25";
inline constexpr char16_t formerInternalAddress[] = u"10.1.1.40";
inline constexpr const char16_t* portalName = settings::sites::defaultServer;

} // namespace zorbiut::dialogs::sql_servers
