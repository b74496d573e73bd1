/*
 * Recognises a saved grid by its first bytes and hands it to the matching decoder. "FX" goes to
 * the binary decoder, and a little-endian UTF-16 byte order mark leads to UTF-16 text. The marks
 * of other known file kinds are refused, and anything else is read as 8-bit code-page text. Text
 * is split on tabs or commas, chosen from its first line, and the form found is returned with the
 * table. loadGridSave() puts the path in front of any reason.
 */
#include "forms/GridSaveFile.h"

#include "platform/ShownText.h"
#include "text/CodePage.h"

#include <QStringDecoder>

namespace zorbiut::forms {

namespace {

const QByteArray binaryMark = QByteArrayLiteral("FX");
const QByteArray utf16Mark = QByteArrayLiteral("\xFF\xFE");
// Files the grid could also have been saved as, which are no table of text.
const QByteArray utf16BigEndianMark = QByteArrayLiteral("\xFE\xFF");
const QByteArray workbookMark = QByteArrayLiteral("\xD0\xCF\x11\xE0");
const QByteArray zipMark = QByteArrayLiteral("PK\x03\x04");

// The separator of a text form: a TAB when the first line holds one.
QChar separatorOf(const QString& text) {
    // Only the first line decides: "a,b\tc\r\nd" splits on tabs, while "a,b\r\nc\td" splits on
    // commas.
    for (const QChar c : text) {
        if (c == u'\t')
            return u'\t';
        if (c == u'\r' || c == u'\n')
            break;
    }
    return u',';
}

std::optional<GridSave> decodeText(const QString& text, bool utf16, QString* reason) {
    // This check runs for both 8-bit and UTF-16 text.
    if (text.contains(QChar(u'\0'))) {
        *reason = QStringLiteral("NUL characters, which no grid text holds");
        return std::nullopt;
    }
    const QChar separator = separatorOf(text);
    auto table = detail::decodeDelimitedGrid(text, separator, reason);
    if (!table)
        return std::nullopt;
    const bool tabs = separator == u'\t';
    const GridSaveForm form = utf16 ? (tabs ? GridSaveForm::Utf16Tabs : GridSaveForm::Utf16Commas)
                                    : (tabs ? GridSaveForm::Tabs : GridSaveForm::Commas);
    return GridSave{form, *std::move(table)};
}

} // namespace

QString CellTable::cell(int row, int column) const {
    // A row out of range or a negative column gives empty text, and value() gives empty text for a
    // column past the row's end.
    if (row < 0 || row >= rowCount() || column < 0)
        return {};
    return rows[row].value(column);
}

std::optional<GridSave> decodeGridSave(const QByteArray& bytes, QString* reason) {
    if (bytes.isEmpty()) {
        *reason = QStringLiteral("the file is empty");
        return std::nullopt;
    }
    if (bytes.startsWith(binaryMark)) {
        auto table = detail::decodeBinaryGrid(bytes, reason);
        if (!table)
            return std::nullopt;
        return GridSave{GridSaveForm::Binary, *std::move(table)};
    }
    if (bytes.startsWith(utf16Mark)) {
        QStringDecoder decoder(QStringDecoder::Utf16LE,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(utf16Mark.size()));
        // An odd byte count or an unpaired surrogate is refused: a 5-byte file fails here even if
        // the decoder reported no error.
        if (decoder.hasError() || bytes.size() % 2 != 0 || !QStringView(text).isValidUtf16()) {
            *reason = QStringLiteral("UTF-16 text that does not decode");
            return std::nullopt;
        }
        return decodeText(text, true, reason);
    }
    // These marks are refused with a reason rather than being read as 8-bit text.
    if (bytes.startsWith(utf16BigEndianMark) || bytes.startsWith(workbookMark) || bytes.startsWith(zipMark)) {
        *reason = QStringLiteral("a form of grid file this program does not read (big-endian UTF-16 or a "
                                 "workbook)");
        return std::nullopt;
    }
    // Any other bytes are read as code-page text, with no mark required.
    return decodeText(text::decodeAnsi(bytes), false, reason);
}

QByteArray encodeGridSave(const CellTable& table, GridSaveForm form) {
    switch (form) {
    case GridSaveForm::Binary:
        return detail::encodeBinaryGrid(table);
    case GridSaveForm::Tabs:
    case GridSaveForm::Commas:
        return text::encodeAnsi(
            detail::encodeDelimitedGrid(table, form == GridSaveForm::Tabs ? u'\t' : u','));
    case GridSaveForm::Utf16Tabs:
    case GridSaveForm::Utf16Commas: {
        const QString text =
            detail::encodeDelimitedGrid(table, form == GridSaveForm::Utf16Tabs ? u'\t' : u',');
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless);
        // The output starts with the same FF FE mark that decodeGridSave looks for.
        return utf16Mark + QByteArray(encoder.encode(text));
    }
    }
    // Reached only for a value outside the listed forms.
    return {};
}

std::optional<CellTable> loadGridSave(const platform::Platform& platform, const QString& path,
                                      QString* error) {
    const std::optional<QByteArray> bytes = platform.readFile(path);
    if (!bytes) {
        *error = path + QStringLiteral(": the file cannot be read");
        return std::nullopt;
    }
    QString reason;
    std::optional<GridSave> save = decodeGridSave(*bytes, &reason);
    if (!save) {
        *error = path + QStringLiteral(": Invalid file format: ") + platform::withControlsEscaped(reason);
        return std::nullopt;
    }
    return std::move(save->table);
}

} // namespace zorbiut::forms
