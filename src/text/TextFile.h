#pragma once

#include "platform/Platform.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace zorbiut::text {

// Line ends: reading accepts CR LF, LF and a lone CR; writing uses CR LF.
QStringList splitLines(const QString& text);
QString joinLines(const QStringList& lines); // every line followed by CR LF

// The whole file as lines of ANSI text; nullopt when it cannot be read.
std::optional<QStringList> readLines(const platform::Platform& platform, const QString& path);
// The file's lines one by one, each decoded only when its turn comes, until
// the visitor answers false: memory stays near the file's own size, however
// many lines it holds. False when the file cannot be read.
bool visitLines(const platform::Platform& platform, const QString& path,
                const std::function<bool(const QString&)>& visit);
// The first line; nullopt when the file cannot be read or holds no line at all.
std::optional<QString> readFirstLine(const platform::Platform& platform, const QString& path);

// Opening a file in binary mode to measure it creates an empty file where none
// was; the windows rely on that side effect in some places and not in others.
enum class WhenAbsent { Create, LeaveAbsent };
// The file's length in bytes, or nullopt when it is absent (and not created)
// or cannot be opened.
std::optional<qint64> measure(platform::Platform& platform, const QString& path, WhenAbsent whenAbsent);

// Rewrites the file whole with the lines (ANSI, CR LF), atomically: written
// beside it (as tempName when given) and renamed over it.
platform::IoResult writeLines(platform::Platform& platform, const QString& path, const QStringList& lines,
                              const QString& tempName = {});
// Appends one line (ANSI, CR LF), creating the file when absent.
platform::IoResult appendLine(platform::Platform& platform, const QString& path, const QString& line);

} // namespace zorbiut::text
