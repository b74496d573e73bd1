#include "text/TextFile.h"

namespace zorbiut::text {

QStringList splitLines(const QString& text) {
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(lineStart, i - lineStart));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        lineStart = i + 1;
    }
    // Text after the last line end is a line of its own; a final line end is not
    // followed by an empty line.
    if (lineStart < size)
        lines.append(text.sliced(lineStart));
    return lines;
}

QString joinLines(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text.append(line);
        text.append(u"\r\n");
    }
    return text;
}

} // namespace zorbiut::text
