#include "distrib/SetupScript.h"

namespace zorbiut::distrib {

namespace {

// Batch files are ANSI text in the Hebrew code page, whose only letters with a
// case are the Latin ones: upper-casing anything else could only turn a
// character into one the code page cannot hold.
QString upperAscii(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

} // namespace

std::optional<QString> rewriteSetupLine(const QString& line, const SetupPlaceholders& values) {
    QString upper = upperAscii(line);
    // Decided on the medium's own text: a workstation path that happens to
    // spell SET (an update folder E:\SETUP\) must not drop the lines using it.
    if (upper.contains(u"SET"))
        return std::nullopt;
    const struct {
        const char16_t* placeholder;
        const QString& value;
    } kinds[] = {
        {u"%V%", values.distributionDrive},
        {u"%W%", values.clientDrive},
        {u"%A%", values.updateFolder},
    };
    // Only the first kind the line holds is filled in; later kinds stay as
    // they are, upper-cased with the rest of the line.
    for (const auto& kind : kinds) {
        const QString placeholder = QString::fromUtf16(kind.placeholder);
        if (upper.contains(placeholder))
            return upper.replace(placeholder, kind.value);
    }
    return line;
}

QStringList rewriteSetupScript(const QStringList& lines, const SetupPlaceholders& values) {
    QStringList rewritten;
    rewritten.reserve(lines.size());
    for (const QString& line : lines) {
        if (auto kept = rewriteSetupLine(line, values))
            rewritten.append(std::move(*kept));
    }
    return rewritten;
}

} // namespace zorbiut::distrib
