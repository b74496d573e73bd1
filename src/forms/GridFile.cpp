/*
 * Converts between a grid control and a tab-separated UTF-8 text file. contentsOf() copies the
 * control's shape, texts and hidden values into GridContents. encodeGrid() writes that as a
 * header, a shape line, one escaped line per row and END. decodeGrid() checks every line before it
 * builds GridContents. loadGrid() calls applyContents() only once decoding succeeds, and
 * saveGrid() writes through Platform::replaceFile.
 */
#include "forms/GridFile.h"

#include "platform/ShownText.h"

#include <QStringDecoder>

namespace zorbiut::forms {

namespace {

const QString header = QStringLiteral("ZORBIUT GRID 1");
const QString headerWithoutVersion = QStringLiteral("ZORBIUT GRID ");

// The backslash is escaped too, so a text holding a backslash then "t" is written "\\t" and reads
// back as those two characters, not as a tab.
QString escaped(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (const QChar character : field) {
        switch (character.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        default:
            out += character;
        }
    }
    return out;
}

std::optional<QString> unescaped(QStringView field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype at = 0; at < field.size(); ++at) {
        if (field[at] != u'\\') {
            out += field[at];
            continue;
        }
        if (++at == field.size())
            return std::nullopt;
        switch (field[at].unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u't':
            out += u'\t';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'n':
            out += u'\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// toInt accepts a leading plus sign, so "+3" is refused here, as is any negative number.
std::optional<int> count(QStringView word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < 0 || word.startsWith(u'+'))
        return std::nullopt;
    return value;
}

} // namespace

GridContents contentsOf(const Control& grid) {
    GridContents contents;
    contents.fixedRows = grid.fixedRows();
    contents.fixedCols = grid.fixedCols();
    contents.cols = grid.cols();
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList values;
        for (int column = 0; column < grid.cols(); ++column)
            values.append(grid.cellData(row, column));
        contents.texts.append(grid.cells()[row]);
        contents.cellValues.append(values);
        contents.rowValues.append(grid.rowData(row));
    }
    return contents;
}

void applyContents(Control& grid, const GridContents& contents) {
    // The texts go in whole, so that a view redraws the grid once, not once a cell.
    grid.setCells(contents.texts);
    grid.setCols(contents.cols);
    for (int row = 0; row < contents.texts.size(); ++row) {
        grid.setRowData(row, contents.rowValues[row]);
        for (int column = 0; column < contents.cols; ++column)
            grid.setCellData(row, column, contents.cellValues[row][column]);
    }
    grid.setFixedRows(contents.fixedRows);
    grid.setFixedCols(contents.fixedCols);
}

QByteArray encodeGrid(const GridContents& contents) {
    QString text = header + QStringLiteral("\r\n");
    // For example, 3 rows, 2 columns, 1 heading row and no heading column give
    // "SHAPE\t3\t2\t1\t0".
    text += QStringLiteral("SHAPE\t%1\t%2\t%3\t%4\r\n")
                .arg(contents.texts.size())
                .arg(contents.cols)
                .arg(contents.fixedRows)
                .arg(contents.fixedCols);
    for (int row = 0; row < contents.texts.size(); ++row) {
        // value() gives empty text for a missing entry, so each row still writes one text and
        // value pair per column even when the lists are short.
        text += QStringLiteral("ROW\t") + escaped(contents.rowValues.value(row));
        for (int column = 0; column < contents.cols; ++column)
            text += u'\t' + escaped(contents.texts[row].value(column)) + u'\t' +
                    escaped(contents.cellValues.value(row).value(column));
        text += QStringLiteral("\r\n");
    }
    text += QStringLiteral("END\r\n");
    return text.toUtf8();
}

std::optional<GridContents> decodeGrid(const QByteArray& bytes, QString* reason) {
    auto damaged = [reason](qsizetype line, const QString& why) -> std::optional<GridContents> {
        if (reason != nullptr)
            *reason = line > 0 ? QStringLiteral("damaged grid file, line %1: %2").arg(line).arg(why)
                               : QStringLiteral("damaged grid file: ") + why;
        return std::nullopt;
    };
    if (bytes.isEmpty())
        return damaged(0, QStringLiteral("the file is empty"));
    // A stateless decoder with its error flag checked refuses malformed UTF-8 instead of replacing
    // it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return damaged(0, QStringLiteral("bytes that are not UTF-8 text"));
    if (!text.endsWith(QStringLiteral("\r\n")))
        return damaged(0, QStringLiteral("it ends in the middle of a line"));
    // The final CRLF is cut before splitting so no empty last line appears: "A\r\nB\r\n" becomes
    // "A\r\nB", then the lines A and B.
    const QList<QStringView> lines = QStringView(text).chopped(2).split(QStringLiteral("\r\n"));
    // A header with another version number gets its own reason, naming that version with its
    // control characters escaped.
    if (lines.first() != header) {
        if (lines.first().startsWith(headerWithoutVersion))
            return damaged(
                1, QStringLiteral("version %1 is not one this program reads")
                       .arg(platform::withControlsEscaped(lines.first().mid(headerWithoutVersion.size()))));
        return damaged(1, QStringLiteral("not a grid file"));
    }
    if (lines.size() < 2)
        return damaged(0, QStringLiteral("no shape line"));
    const QList<QStringView> shape = lines[1].split(u'\t');
    std::optional<int> numbers[4];
    // Each number stays nullopt unless the line has exactly five fields starting with SHAPE, so
    // one check covers a wrong layout and a bad number.
    if (shape.size() == 5 && shape[0] == u"SHAPE")
        for (int at = 0; at < 4; ++at)
            numbers[at] = count(shape[at + 1]);
    if (!numbers[0] || !numbers[1] || !numbers[2] || !numbers[3])
        return damaged(2, QStringLiteral("not a shape line"));
    const int rows = *numbers[0];
    GridContents contents;
    contents.cols = *numbers[1];
    contents.fixedRows = *numbers[2];
    contents.fixedCols = *numbers[3];
    if (contents.fixedRows > rows || contents.fixedCols > contents.cols)
        return damaged(2, QStringLiteral("more heading rows or columns than the grid has"));
    // The header, the shape line, one line per row and END: a grid of 2 rows needs 5 lines.
    if (lines.size() != qsizetype(rows) + 3)
        return damaged(
            0,
            QStringLiteral("%1 lines where its shape needs %2").arg(lines.size()).arg(qsizetype(rows) + 3));
    if (lines.last() != u"END")
        return damaged(lines.size(), QStringLiteral("no END line"));
    // The fields are ROW, the row value, then a text and value per column: 3 columns give 8
    // fields.
    const qsizetype fieldsPerRow = 2 + 2 * qsizetype(contents.cols);
    for (int row = 0; row < rows; ++row) {
        const qsizetype lineNumber = row + 3;
        const QList<QStringView> fields = lines[lineNumber - 1].split(u'\t');
        if (fields.size() != fieldsPerRow || fields[0] != u"ROW")
            return damaged(lineNumber, QStringLiteral("not a row of %1 columns").arg(contents.cols));
        QStringList unescapedFields;
        for (qsizetype at = 1; at < fields.size(); ++at) {
            const auto field = unescaped(fields[at]);
            if (!field)
                return damaged(lineNumber, QStringLiteral("a broken escape"));
            unescapedFields.append(*field);
        }
        contents.rowValues.append(unescapedFields[0]);
        QStringList texts;
        QStringList values;
        for (int column = 0; column < contents.cols; ++column) {
            // unescapedFields leaves out ROW: index 0 is the row value, column c's text is at 1 +
            // 2c and its value at 2 + 2c.
            texts.append(unescapedFields[1 + 2 * column]);
            values.append(unescapedFields[2 + 2 * column]);
        }
        contents.texts.append(texts);
        contents.cellValues.append(values);
    }
    return contents;
}

platform::IoResult saveGrid(platform::Platform& platform, const Control& grid, const QString& path) {
    return platform.replaceFile(path, encodeGrid(contentsOf(grid)));
}

platform::IoResult loadGrid(const platform::Platform& platform, Control& grid, const QString& path) {
    const std::optional<QByteArray> bytes = platform.readFile(path);
    if (!bytes)
        return platform::IoResult::failure(QStringLiteral("cannot read ") + path);
    QString reason;
    const std::optional<GridContents> contents = decodeGrid(*bytes, &reason);
    if (!contents)
        return platform::IoResult::failure(reason);
    applyContents(grid, *contents);
    return platform::IoResult::success();
}

} // namespace zorbiut::forms
