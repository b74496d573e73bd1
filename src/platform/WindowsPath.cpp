#include "platform/WindowsPath.h"

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isDriveSpec(const QString& path) {
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

// Applies the names of a relative part to a base; ".." may not climb above the root.
std::optional<WindowsPath> appendNames(WindowsPath base, QStringView rest) {
    for (const auto& piece : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (piece == u".")
            continue;
        if (piece == u"..") {
            if (base.names.isEmpty())
                return std::nullopt;
            base.names.removeLast();
            continue;
        }
        base.names.append(piece.toString());
    }
    return base;
}

std::optional<WindowsPath> parseNames(const QString& rawPath, const std::optional<WindowsPath>& current) {
    QString path = rawPath;
    path.replace(u'/', u'\\');
    if (path.trimmed().isEmpty() || path.contains(QChar(0)))
        return std::nullopt;

    if (path.startsWith(uR"(\\)"_s)) {
        const QStringList pieces = path.mid(2).split(u'\\');
        if (pieces.size() < 2 || pieces.at(0).isEmpty() || pieces.at(1).isEmpty())
            return std::nullopt;
        WindowsPath share{uR"(\\)"_s + pieces.at(0) + u'\\' + pieces.at(1), {}};
        const qsizetype restStart = 2 + pieces.at(0).size() + 1 + pieces.at(1).size();
        return appendNames(share, QStringView(path).mid(restStart));
    }
    if (isDriveSpec(path)) {
        const QString root = QString(path.at(0).toUpper()) + u':';
        const QStringView rest = QStringView(path).mid(2);
        const bool absolute = !rest.isEmpty() && rest.at(0) == u'\\';
        // "C:X" continues the current folder when that is on drive C, as it would on the only drive we track.
        if (!absolute && current && current->root.compare(root, Qt::CaseInsensitive) == 0)
            return appendNames(*current, rest);
        return appendNames(WindowsPath{root, {}}, rest);
    }
    if (!current)
        return std::nullopt;
    if (isSeparator(path.at(0)))
        return appendNames(WindowsPath{current->root, {}}, path);
    return appendNames(*current, path);
}

} // namespace

QString WindowsPath::toString() const {
    if (names.isEmpty())
        return onDrive() ? root + u'\\' : root;
    return root + u'\\' + names.join(u'\\');
}

WindowsPath WindowsPath::child(const QString& name) const {
    WindowsPath result = *this;
    result.names.append(name);
    return result;
}

std::optional<WindowsPath> WindowsPath::parent() const {
    if (names.isEmpty())
        return std::nullopt;
    WindowsPath result = *this;
    result.names.removeLast();
    return result;
}

std::optional<WindowsPath> WindowsPath::parse(const QString& path,
                                              const std::optional<WindowsPath>& current) {
    auto parsed = parseNames(path, current);
    // As on Windows, a last name loses its trailing blanks and dots ("HAFAZA.INI " is HAFAZA.INI).
    if (parsed && !parsed->names.isEmpty() && !path.endsWith(u'\\') && !path.endsWith(u'/')) {
        QString& last = parsed->names.last();
        while (!last.isEmpty() && (last.endsWith(u' ') || last.endsWith(u'.')))
            last.chop(1);
        if (last.isEmpty())
            parsed->names.removeLast();
    }
    return parsed;
}

bool isShareName(const QString& text) {
    const auto parsed = WindowsPath::parse(text);
    return parsed && !parsed->onDrive() && parsed->names.isEmpty();
}

QString normalizedShareName(const QString& text) {
    QString result = text.trimmed();
    result.replace(u'/', u'\\');
    while (result.size() > 2 && result.endsWith(u'\\'))
        result.chop(1);
    return result;
}

} // namespace zorbiut::platform
