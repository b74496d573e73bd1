#pragma once

#include <QString>

namespace zorbiut::app {
class Phafprm;
}

namespace zorbiut::distrib {

// A distribution folder beginning with "#" names no drive: the distribution
// root is then the network path in Txt_Map.
bool namesNoDrive(const app::Phafprm& main);

// The trimmed TXT_DISTRIB (for example P:\GUI\), or the trimmed Txt_Map under
// the "#" convention.
QString distributionRoot(const app::Phafprm& main);

// The distribution package folder (DISTRIB, or NEWDLPIR in the new tree
// layout) below the root, without a final "\" (for example P:\GUI\DISTRIB).
QString packageFolder(const app::Phafprm& main);

// A folder and a name below it, with exactly the one "\" between them that a
// root such as \\SERVER\SHARE (no final "\") lacks and P:\GUI\ already has.
QString below(const QString& folder, const QString& name);

} // namespace zorbiut::distrib
