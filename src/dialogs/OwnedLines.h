#pragma once

#include "platform/Platform.h"

#include <QStringList>
#include <functional>

namespace zorbiut::dialogs {

// Which lines of a file a window writes itself, by place and text; none
// given: the whole file is the window's.
using LineOwnership = std::function<bool(qsizetype index, const QString& line)>;

// Rewrites the file atomically with the window's own lines first, then every
// line of the old file that is not the window's, as it stood. A file that is
// there but cannot be read is left alone and the failure says so.
platform::IoResult rewriteKeepingOthers(platform::Platform& platform, const QString& path,
                                        const QStringList& ownLines, const LineOwnership& isOwn);

// Lines that begin with one of the prefixes, in any case.
LineOwnership prefixedLines(const QStringList& prefixes);

} // namespace zorbiut::dialogs
