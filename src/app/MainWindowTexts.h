#pragma once

#include <QString>
#include <QStringList>

// Texts of the main window that more than one of its files uses.
namespace zorbiut::app::texts {

inline constexpr char16_t designTitle[] = u"תחזוקת מערכת  \"זורבי פרו\":";
inline constexpr char16_t newTreeHeading[] = u"תחזוקת \"זורבי PRO\"";
// Server addresses as the window is designed with them.
inline constexpr char16_t internalServer[] = u"10.20.1.15";
inline constexpr char16_t fileTransferHost[] = u"ftp.zorbi.co.il";
inline constexpr char16_t publicSite[] = u"www.zorbi.co.il";
inline constexpr char16_t internalDownloadServer[] = u"10.20.1.16";

// Settings-store locations.
inline constexpr char16_t settingsApplication[] = u"ZRBGroup\\Applications";
inline constexpr char16_t startupSection[] = u"ZorbiUT";
inline constexpr char16_t registeredDriveKey[] = u"RegDrive";
inline constexpr char16_t downloadSection[] = u"DownLoad";
inline constexpr char16_t downloadSiteKey[] = u"Ip_Url";

// The entries of the distribution method list; the index is the leading digit.
QStringList distributionTypes();

} // namespace zorbiut::app::texts
