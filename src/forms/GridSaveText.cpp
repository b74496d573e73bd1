#include "forms/GridSaveFile.h"

// The grid's cells as text: one row a line (CR LF, LF or a lone CR ends it),
// cells parted by a TAB or a comma. With commas, a cell that starts with a
// double quote runs to the next lone double quote, holding separators and
// line ends, and "" inside it stands for one double quote.
namespace zorbiut::forms::detail {

namespace {

constexpr QChar quote = u'"';

// A first cell that could be taken for the mark of another form of grid
// file ("FX", a byte order mark, a workbook's or a zip file's signature)
// keeps its quotes, or it would read back as that form.
bool couldPassForAMark(const QString& cell) {
    return !cell.isEmpty() && (cell[0] == u'F' || cell[0] == u'P' || cell[0].unicode() >= 0x80);
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Passes over a line end at the position; false when there is none.
bool passLineEnd(QStringView text, qsizetype& at) {
    if (at >= text.size() || !isLineEnd(text[at]))
        return false;
    if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
        ++at;
    ++at;
    return true;
}

} // namespace

std::optional<CellTable> decodeDelimitedGrid(const QString& text, QChar separator, QString* reason) {
    const bool quoted = separator == u',';
    CellTable table;
    QStringList row;
    qsizetype line = 1;
    qsizetype at = 0;
    while (at < text.size()) {
        QString cell;
        if (quoted && text[at] == quote) {
            const qsizetype startLine = line;
            for (++at;; ++at) {
                if (at >= text.size()) {
                    *reason = QStringLiteral("line %1: a quoted cell that never ends").arg(startLine);
                    return std::nullopt;
                }
                if (text[at] == quote) {
                    if (at + 1 < text.size() && text[at + 1] == quote) {
                        cell += quote;
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                if (text[at] == u'\n' ||
                    (text[at] == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n')))
                    ++line;
                cell += text[at];
            }
            if (at < text.size() && text[at] != separator && !isLineEnd(text[at])) {
                *reason = QStringLiteral("line %1: text after the closing double quote of a cell").arg(line);
                return std::nullopt;
            }
        } else {
            const qsizetype start = at;
            while (at < text.size() && text[at] != separator && !isLineEnd(text[at]))
                ++at;
            cell = text.mid(start, at - start);
        }
        row.append(cell);
        if (at < text.size() && text[at] == separator) {
            ++at;
            // A separator at the very end still closes a last, empty cell.
            if (at == text.size())
                row.append(QString());
            continue;
        }
        passLineEnd(text, at);
        table.rows.append(row);
        row.clear();
        ++line;
    }
    if (!row.isEmpty())
        table.rows.append(row);
    return table;
}

QString encodeDelimitedGrid(const CellTable& table, QChar separator) {
    const bool quoted = separator == u',';
    QString text;
    for (const QStringList& row : table.rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += separator;
            const QString& cell = row[column];
            const bool first = &row == &table.rows.first() && column == 0;
            const bool needsQuotes =
                quoted && (cell.contains(separator) || cell.contains(quote) || cell.contains(u'\r') ||
                           cell.contains(u'\n') || (first && couldPassForAMark(cell)));
            if (needsQuotes)
                text += quote + QString(cell).replace(quote, QStringLiteral("\"\"")) + quote;
            else
                text += cell;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace zorbiut::forms::detail
