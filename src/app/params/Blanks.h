#pragma once

#include <QString>

// The fields and the parameters files are trimmed of blanks only, as the
// system's own trimming does: a tab or another control character stays.
namespace zorbiut::app::params {

inline QString trimLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return text.mid(start);
}

inline QString trimBlanks(const QString& text) {
    QString trimmed = trimLeadingBlanks(text);
    qsizetype end = trimmed.size();
    while (end > 0 && trimmed.at(end - 1) == u' ')
        --end;
    trimmed.truncate(end);
    return trimmed;
}

} // namespace zorbiut::app::params
