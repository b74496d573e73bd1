#include "platform/ProfileText.h"

#include <QList>

namespace zorbiut::platform::profile_text {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

char foldedCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldedCase(a[i]) != foldedCase(b[i]))
            return false;
    return true;
}

// One line of the file: where its text starts and ends and where the next
// line starts, so that an edit touches nothing else.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;  // before the line end
    qsizetype next = 0; // after the line end
    enum Kind { Blank, Section, Entry } kind = Blank;
    QByteArrayView name; // the section's or the key's
    std::optional<QByteArrayView> value;
};

Line parseLine(const QByteArray& file, qsizetype start) {
    Line line;
    line.start = start;
    qsizetype end = start;
    while (end < file.size() && file[end] != '\n' && file[end] != '\r')
        ++end;
    line.end = end;
    if (end < file.size())
        end += (file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n') ? 2 : 1;
    line.next = end;

    const QByteArrayView text = trimmed(QByteArrayView(file).sliced(line.start, line.end - line.start));
    if (text.isEmpty())
        return line;
    const qsizetype close = text.indexOf(']');
    if (text.front() == '[' && close > 0) {
        line.kind = Line::Section;
        line.name = trimmed(text.sliced(1, close - 1));
        return line;
    }
    line.kind = Line::Entry;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0) {
        line.name = text;
        return line;
    }
    line.name = trimmed(text.first(equals));
    line.value = trimmed(text.sliced(equals + 1));
    return line;
}

QList<Line> parseLines(const QByteArray& file) {
    QList<Line> lines;
    for (qsizetype start = 0; start < file.size();) {
        lines.append(parseLine(file, start));
        start = lines.last().next;
    }
    return lines;
}

// The lines of the first section of that name: its header and the lines up to
// the next header.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = 0; // index of the next header, or the line count
};

SectionSpan findSection(const QList<Line>& lines, QByteArrayView section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(lines[i].name, section))
            span.header = i;
    }
    span.end = lines.size();
    return span;
}

qsizetype findKey(const QList<Line>& lines, const SectionSpan& span, QByteArrayView key) {
    for (qsizetype i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == Line::Entry && sameName(lines[i].name, key))
            return i;
    return -1;
}

QByteArray entry(QByteArrayView key, QByteArrayView value) {
    QByteArray line;
    line.reserve(key.size() + value.size() + 1);
    line.append(key).append('=').append(value);
    return line;
}

bool endsWithLineEnd(const QByteArray& file) {
    return file.isEmpty() || file.endsWith('\n') || file.endsWith('\r');
}

} // namespace

std::optional<QByteArray> value(const QByteArray& file, const QByteArray& section, const QByteArray& key) {
    const QList<Line> lines = parseLines(file);
    const SectionSpan span = findSection(lines, trimmed(section));
    if (span.header < 0)
        return std::nullopt;
    const qsizetype found = findKey(lines, span, trimmed(key));
    if (found < 0 || !lines[found].value)
        return std::nullopt;
    QByteArrayView text = *lines[found].value;
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.sliced(1, text.size() - 2);
    return text.toByteArray();
}

QByteArray withValue(const QByteArray& file, const QByteArray& section, const QByteArray& key,
                     const std::optional<QByteArray>& value) {
    const QByteArrayView sectionName = trimmed(section);
    const QByteArrayView keyName = trimmed(key);
    // Blanks before a value are dropped; those after it are written (and dropped again on reading).
    QByteArrayView text = value ? QByteArrayView(*value) : QByteArrayView();
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);

    const QList<Line> lines = parseLines(file);
    const SectionSpan span = findSection(lines, sectionName);
    QByteArray result = file;
    if (span.header < 0) {
        if (!value)
            return result;
        if (!endsWithLineEnd(result))
            result += "\r\n";
        return result.append('[')
            .append(sectionName)
            .append("]\r\n")
            .append(entry(keyName, text))
            .append("\r\n");
    }
    const qsizetype found = findKey(lines, span, keyName);
    if (found >= 0) {
        const Line& line = lines[found];
        if (!value)
            return result.remove(line.start, line.next - line.start);
        // The key keeps the spelling it has in the file.
        return result.replace(line.start, line.end - line.start, entry(line.name, text));
    }
    if (!value)
        return result;
    // After the section's last line that is not blank, so that blank lines
    // keeping sections apart stay between them.
    qsizetype last = span.end - 1;
    while (last > span.header && lines[last].kind == Line::Blank)
        --last;
    const Line& after = lines[last];
    QByteArray inserted = entry(keyName, text).append("\r\n");
    if (after.next == after.end) // the last line of the file, without a line end
        inserted.prepend("\r\n");
    return result.insert(after.next, inserted);
}

QByteArray withoutSection(const QByteArray& file, const QByteArray& section) {
    const QList<Line> lines = parseLines(file);
    const SectionSpan span = findSection(lines, trimmed(section));
    if (span.header < 0)
        return file;
    const qsizetype start = lines[span.header].start;
    const qsizetype end = span.end < lines.size() ? lines[span.end].start : file.size();
    return QByteArray(file).remove(start, end - start);
}

} // namespace zorbiut::platform::profile_text
