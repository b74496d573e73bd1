#include "distrib/EditionFiles.h"

namespace zorbiut::distrib {

namespace {

constexpr qsizetype editionNumberStart = 64; // position 65, counted from 1
constexpr qsizetype editionNumberLength = 8;

bool isCommentOrEmpty(const QString& line) {
    return line.isEmpty() || line.startsWith(u'*');
}

qsizetype firstLineLength(const QByteArray& file) {
    for (qsizetype i = 0; i < file.size(); ++i)
        if (file.at(i) == '\r' || file.at(i) == '\n')
            return i;
    return file.size();
}

// How many bytes of the field the first line holds.
qsizetype fieldLengthIn(const QByteArray& file) {
    const qsizetype line = firstLineLength(file);
    return std::clamp<qsizetype>(line - editionNumberStart, 0, editionNumberLength);
}

} // namespace

bool ComponentEntry::isUsable() const {
    if (fields.size() < 2)
        return false;
    const QString action = fields.first().toLower();
    return action.contains(u"copy") || action.contains(u"must") || action.contains(u"init");
}

std::optional<ComponentEntry> findComponentEntry(const QStringList& lines, const QString& componentName) {
    const QString name = componentName.toUpper();
    for (const QString& line : lines) {
        if (isCommentOrEmpty(line))
            continue;
        const QString upper = line.toUpper();
        if (upper.contains(name))
            return ComponentEntry{upper.split(u',')};
    }
    return std::nullopt;
}

QByteArray editionNumberField(const QByteArray& file) {
    return file.mid(editionNumberStart, fieldLengthIn(file));
}

bool isBlankEditionNumber(const QByteArray& field) {
    return std::all_of(field.cbegin(), field.cend(), [](char c) { return c == ' '; });
}

QByteArray withBlankEditionNumber(QByteArray file) {
    // A first line that ends inside the field keeps its line end: blanking
    // past it would join the next line to it.
    const qsizetype length = fieldLengthIn(file);
    if (length > 0)
        file.replace(editionNumberStart, length, QByteArray(length, ' '));
    return file;
}

} // namespace zorbiut::distrib
