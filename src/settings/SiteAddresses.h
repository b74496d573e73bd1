#pragma once

// The addresses the client system's settings start from on a new workstation,
// kept in one place: the client portal, the maker's public site and the
// secure gateway.
namespace zorbiut::settings::sites {

// The client portal: reports, the information centre, QlikView and the Java
// download pages live on it.
inline constexpr char16_t defaultServer[] = u"portal.zorbi.co.il";
inline constexpr char16_t makerSite[] = u"http://www.zorbi.co.il";
inline constexpr char16_t gatewayServerName[] = u"ZRBSECURE";
inline constexpr char16_t gatewayAddress[] = u"secure.zorbi.co.il";

} // namespace zorbiut::settings::sites
