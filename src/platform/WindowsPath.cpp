#include "platform/WindowsPath.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool isDriveSpec(const QString& path) {
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

// Characters no name may hold. The wildcards "*" and "?" stand in patterns,
// which are paths too; no file answers to them (HostPlatform::resolve).
bool isForbidden(QChar c) {
    return c.unicode() < 0x20 || QStringView(u"<>:\"|").contains(c);
}

// Applies the names of a relative part to a base; ".." may not climb above the root.
std::optional<WindowsPath> appendNames(WindowsPath base, QStringView rest) {
    const auto pieces = rest.split(u'\\', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces.at(i);
        if (piece == u".")
            continue;
        if (piece == u"..") {
            if (base.names.isEmpty())
                return std::nullopt;
            base.names.removeLast();
            continue;
        }
        if (std::any_of(piece.cbegin(), piece.cend(), isForbidden))
            return std::nullopt;
        // As on Windows, the last name of a path loses all its trailing blanks
        // and dots ("C:\GUI\X. " is C:\GUI\X; a last name of blanks or dots
        // alone stands for its folder), while a name inside the path, or one
        // closed by a final "\", loses a single final dot only: "C:\GUI.\X" is
        // C:\GUI\X, but "C:\GUI..\X" and "C:\GUI \X" name other folders.
        // Those can never stand on this workstation (isWindowsName), so such
        // a path names nothing.
        QStringView name = piece;
        const bool last = i + 1 == pieces.size() && !rest.endsWith(u'\\');
        if (last) {
            while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'.'))
                name.chop(1);
            if (name.isEmpty())
                continue;
        } else {
            if (name.endsWith(u'.') && !name.endsWith(u".."))
                name.chop(1);
            if (name.isEmpty() || name.back() == u' ' || name.back() == u'.')
                return std::nullopt;
        }
        base.names.append(name.toString());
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
    return parseNames(path, current);
}

std::optional<PathPattern> PathPattern::parse(const QString& pattern,
                                              const std::optional<WindowsPath>& current) {
    const QString everything = u"*.*"_s;
    QString text = pattern;
    text.replace(u'/', u'\\');
    const auto whole = WindowsPath::parse(text, current);
    if (whole && (whole->names.isEmpty() || text.endsWith(u'\\')))
        return PathPattern{*whole, everything};
    const qsizetype cut = text.lastIndexOf(u'\\');
    const qsizetype nameStart = cut >= 0 ? cut + 1 : isDriveSpec(text) ? 2 : 0;
    QString names = text.mid(nameStart);
    // A final dot, which a path loses, means "no extension" in a pattern ("*.").
    const bool dotted = names.endsWith(u'.') && std::any_of(names.cbegin(), names.cend(),
                                                            [](QChar c) { return c != u'.' && c != u' '; });
    while (!dotted && !names.isEmpty() && (names.endsWith(u' ') || names.endsWith(u'.')))
        names.chop(1);
    if (names.isEmpty())
        return whole ? std::optional(PathPattern{*whole, everything}) : std::nullopt;
    const QString folderText = text.left(nameStart);
    const auto folder = folderText.isEmpty() ? current : WindowsPath::parse(folderText, current);
    if (!folder)
        return std::nullopt;
    return PathPattern{*folder, names};
}

bool isWindowsName(const QString& name) {
    return !name.isEmpty() && !name.endsWith(u' ') && !name.endsWith(u'.') &&
           std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return isForbidden(c) || c == u'*' || c == u'?'; });
}

bool isShareName(const QString& text) {
    const auto parsed = WindowsPath::parse(text);
    return parsed && !parsed->onDrive() && parsed->names.isEmpty();
}

QString normalizedShareName(const QString& text) {
    QString result = text.trimmed();
    result.replace(u'/', u'\\');
    // "\\SERVER\SHARE \" is \\SERVER\SHARE, as a drive line writes it back.
    while (result.size() > 2 && (result.endsWith(u'\\') || result.back().isSpace()))
        result.chop(1);
    return result;
}

} // namespace zorbiut::platform
