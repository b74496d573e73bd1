#include "forms/GridSaveFile.h"
#include "text/CodePage.h"

#include <QtEndian>
#include <limits>

// The binary data layout the grid control writes (version 7), little-endian:
//
//   0x00  "FX"      0x02 uint16 K: column records start at 0x10 + K
//   0x04  uint32 version 7      0x08 uint16 1 (the data alone was saved)
//   0x0C  font (60 bytes), 0x48 colours and flags (60 bytes)
//   0x84  int32 rows, 0x88 int32 columns, 0x8C and 0x90 the fixed rows and columns
//   0x10 + K: 32 bytes a column, then four NUL-ended texts a column,
//   then rows x columns NUL-ended cell texts row by row (a check-box cell
//   starts with 0x01 or 0x02), then 12 bytes a row, then 96-byte cell
//   records (int32 row, int32 column, 88 bytes) up to one whose row and
//   column are both -1, which ends the file.
namespace zorbiut::forms::detail {

namespace {

constexpr qsizetype versionAt = 0x04;
constexpr qsizetype savedWhatAt = 0x08;
constexpr qsizetype fontAt = 0x0C;
constexpr qsizetype rowsAt = 0x84;
constexpr qsizetype colsAt = 0x88;
constexpr qsizetype fixedRowsAt = 0x8C;
constexpr qsizetype fixedColsAt = 0x90;
constexpr qsizetype headerEnd = 0x94;
constexpr qsizetype columnRecordsBase = 0x10;
constexpr quint16 usualColumnOffset = 0xB4;
constexpr quint32 knownVersion = 7;
constexpr quint16 dataSaved = 1;
constexpr qsizetype columnRecordSize = 32;
constexpr int columnTexts = 4;
constexpr qsizetype rowRecordSize = 12;
constexpr qsizetype cellRecordSize = 96;
constexpr char checkedBox = 0x01;
constexpr char uncheckedBox = 0x02;

QString hex(qsizetype offset) {
    return QStringLiteral("0x") + QString::number(offset, 16).toUpper();
}

// Reads forward through the file; every read is checked against its end.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    qsizetype at() const { return at_; }
    qsizetype left() const { return bytes_.size() - at_; }
    bool seek(qsizetype offset) {
        if (offset < 0 || offset > bytes_.size())
            return false;
        at_ = offset;
        return true;
    }
    bool skip(qsizetype count) { return count >= 0 && count <= left() && seek(at_ + count); }
    std::optional<qint32> int32() {
        if (left() < 4)
            return std::nullopt;
        const auto value = qFromLittleEndian<qint32>(bytes_.constData() + at_);
        at_ += 4;
        return value;
    }
    // The bytes up to the next NUL, which is passed over; nullopt when the file ends first.
    std::optional<QByteArray> text() {
        const qsizetype end = bytes_.indexOf('\0', at_);
        if (end < 0)
            return std::nullopt;
        QByteArray value = bytes_.mid(at_, end - at_);
        at_ = end + 1;
        return value;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

template <typename T> T numberAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

std::optional<CellTable> decodeBinaryGrid(const QByteArray& bytes, QString* reason) {
    const auto refuse = [reason](const QString& why) -> std::optional<CellTable> {
        *reason = why;
        return std::nullopt;
    };
    if (bytes.size() < headerEnd)
        return refuse(QStringLiteral("the file ends inside the grid's header (%1 bytes)").arg(bytes.size()));
    if (const auto version = numberAt<quint32>(bytes, versionAt); version != knownVersion)
        return refuse(QStringLiteral("grid version %1, not one this program reads").arg(version));
    if (numberAt<quint16>(bytes, savedWhatAt) != dataSaved)
        return refuse(
            QStringLiteral("the grid was saved with its format, a layout this program does not read"));
    const qint32 rows = numberAt<qint32>(bytes, rowsAt);
    const qint32 cols = numberAt<qint32>(bytes, colsAt);
    if (rows < 0 || cols < 0)
        return refuse(QStringLiteral("a negative shape (%1 rows, %2 columns)").arg(rows).arg(cols));
    // Every cell takes at least its NUL and every row its record: a shape the
    // file cannot hold is refused before anything is made for it.
    const qint64 cells = qint64(rows) * cols;
    if (cells > bytes.size() || qint64(rows) * rowRecordSize > bytes.size() ||
        qint64(cols) * columnRecordSize > bytes.size())
        return refuse(QStringLiteral("%1 rows and %2 columns, more than a file of %3 bytes holds")
                          .arg(rows)
                          .arg(cols)
                          .arg(bytes.size()));

    Reader reader(bytes);
    const qsizetype columnRecords = columnRecordsBase + numberAt<quint16>(bytes, 2);
    if (columnRecords < headerEnd || !reader.seek(columnRecords))
        return refuse(QStringLiteral("the column records would start at %1, outside the file's %2 bytes")
                          .arg(hex(columnRecords))
                          .arg(bytes.size()));
    if (!reader.skip(columnRecordSize * cols))
        return refuse(QStringLiteral("the file ends inside the column records"));
    for (qint64 text = 0; text < qint64(cols) * columnTexts; ++text)
        if (!reader.text())
            return refuse(
                QStringLiteral("the file ends inside the column texts, at %1").arg(hex(reader.at())));

    CellTable table;
    table.rows.reserve(rows);
    for (qint32 row = 0; row < rows; ++row) {
        QStringList texts;
        texts.reserve(cols);
        for (qint32 column = 0; column < cols; ++column) {
            const qsizetype start = reader.at();
            std::optional<QByteArray> text = reader.text();
            if (!text)
                return refuse(QStringLiteral("the file ends inside cell (%1, %2), which starts at %3")
                                  .arg(row)
                                  .arg(column)
                                  .arg(hex(start)));
            if (text->startsWith(checkedBox) || text->startsWith(uncheckedBox))
                text->remove(0, 1);
            texts.append(text::decodeAnsi(*text));
        }
        table.rows.append(texts);
    }
    if (!reader.skip(rowRecordSize * rows))
        return refuse(QStringLiteral("the file ends inside the row records"));
    for (;;) {
        const qsizetype start = reader.at();
        if (reader.left() < cellRecordSize)
            return refuse(reader.left() == 0
                              ? QStringLiteral("the file ends without the record that closes it")
                              : QStringLiteral("the file ends inside a cell record, at %1").arg(hex(start)));
        const qint32 row = *reader.int32();
        const qint32 column = *reader.int32();
        reader.skip(cellRecordSize - 8);
        if (row == -1 && column == -1)
            break;
    }
    if (reader.left() != 0)
        return refuse(QStringLiteral("%1 bytes after the record that closes the grid, at %2")
                          .arg(reader.left())
                          .arg(hex(reader.at())));
    return table;
}

QByteArray encodeBinaryGrid(const CellTable& table) {
    qsizetype cols = 0;
    for (const QStringList& row : table.rows)
        cols = std::max(cols, row.size());
    const auto put32 = [](QByteArray& bytes, qsizetype offset, qint32 value) {
        qToLittleEndian<qint32>(value, bytes.data() + offset);
    };
    QByteArray bytes(columnRecordsBase + usualColumnOffset, '\0');
    bytes[0] = 'F';
    bytes[1] = 'X';
    qToLittleEndian<quint16>(usualColumnOffset, bytes.data() + 2);
    put32(bytes, versionAt, knownVersion);
    qToLittleEndian<quint16>(dataSaved, bytes.data() + savedWhatAt);
    // The font: 8 points high, regular weight, in a face every workstation has.
    put32(bytes, fontAt, -11);
    put32(bytes, fontAt + 16, 400);
    bytes.replace(fontAt + 28, 5, "Arial");
    put32(bytes, rowsAt, qint32(table.rowCount()));
    put32(bytes, colsAt, qint32(cols));
    put32(bytes, fixedRowsAt, table.rows.isEmpty() ? 0 : 1);
    put32(bytes, fixedColsAt, cols == 0 ? 0 : 1);

    QByteArray columnRecord(columnRecordSize, '\0');
    put32(columnRecord, 0, -1);
    for (qsizetype column = 0; column < cols; ++column)
        bytes += columnRecord;
    bytes += QByteArray(cols * columnTexts, '\0');
    for (const QStringList& row : table.rows)
        for (qsizetype column = 0; column < cols; ++column) {
            const QByteArray text = text::encodeAnsi(row.value(column));
            // A text that starts like a check-box cell is saved as one, unchecked,
            // so that it reads back as it is.
            if (text.startsWith(checkedBox) || text.startsWith(uncheckedBox))
                bytes += uncheckedBox;
            bytes += text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
            bytes += '\0';
        }
    QByteArray rowRecord(rowRecordSize, '\0');
    put32(rowRecord, 0, -1);
    for (int row = 0; row < table.rowCount(); ++row)
        bytes += rowRecord;
    QByteArray closing(cellRecordSize, '\0');
    put32(closing, 0, -1);
    put32(closing, 4, -1);
    return bytes + closing;
}

} // namespace zorbiut::forms::detail
