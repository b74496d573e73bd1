/*
 * Reads a file's bytes through the platform and splits them into lines before decoding, so each
 * line is decoded as ANSI only when its visitor is called. readLines and readFirstLine are
 * visitors over visitLines. The write functions encode ANSI text with CR LF line ends.
 */
#include "text/TextFile.h"

#include "text/CodePage.h"

namespace zorbiut::text {

namespace {

// Line by line over the bytes, with the same line ends as splitLines.
void visitByteLines(const QByteArray& bytes, const std::function<bool(const QString&)>& visit) {
    const qsizetype size = bytes.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        // Line ends are found in the raw bytes; in a single-byte code page a CR or LF byte is
        // never part of another character.
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // fromRawData makes a view of the line without copying, and decodeAnsi turns it into a
        // QString before the next line is taken.
        if (!visit(decodeAnsi(QByteArray::fromRawData(bytes.constData() + lineStart, i - lineStart))))
            return;
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < size)
        visit(decodeAnsi(QByteArray::fromRawData(bytes.constData() + lineStart, size - lineStart)));
}

} // namespace

bool visitLines(const platform::Platform& platform, const QString& path,
                const std::function<bool(const QString&)>& visit) {
    const auto bytes = platform.readFile(path);
    if (!bytes)
        return false;
    visitByteLines(*bytes, visit);
    // True even when the visitor stopped early; only an unreadable file gives false.
    return true;
}

std::optional<QStringList> readLines(const platform::Platform& platform, const QString& path) {
    QStringList lines;
    if (!visitLines(platform, path, [&lines](const QString& line) {
            lines.append(line);
            return true;
        }))
        return std::nullopt;
    return lines;
}

std::optional<QString> readFirstLine(const platform::Platform& platform, const QString& path) {
    std::optional<QString> first;
    visitLines(platform, path, [&first](const QString& line) {
        first = line;
        // Stopping at once leaves first unset for an empty file, but a file that starts with a
        // line end gives an empty first line.
        return false;
    });
    return first;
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
