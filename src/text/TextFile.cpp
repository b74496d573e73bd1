#include "text/TextFile.h"

#include "text/CodePage.h"

namespace zorbiut::text {

std::optional<QStringList> readLines(const platform::Platform& platform, const QString& path) {
    const auto bytes = platform.readFile(path);
    if (!bytes)
        return std::nullopt;
    return splitLines(decodeAnsi(*bytes));
}

std::optional<qint64> measure(platform::Platform& platform, const QString& path, WhenAbsent whenAbsent) {
    if (!platform.fileExists(path)) {
        if (whenAbsent == WhenAbsent::LeaveAbsent)
            return std::nullopt;
        // The open that measures the file is what creates it; where even that
        // fails (no such folder, no right to write) there is nothing to measure.
        if (!platform.writeFile(path, {}))
            return std::nullopt;
        return 0;
    }
    return platform.fileLength(path);
}

platform::IoResult writeLines(platform::Platform& platform, const QString& path, const QStringList& lines,
                              const QString& tempName) {
    return platform.replaceFile(path, encodeAnsi(joinLines(lines)), tempName);
}

platform::IoResult appendLine(platform::Platform& platform, const QString& path, const QString& line) {
    QByteArray bytes = encodeAnsi(line);
    bytes.append("\r\n", 2);
    return platform.appendFile(path, bytes);
}

} // namespace zorbiut::text
