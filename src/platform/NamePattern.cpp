/*
 * Turns wildcard file patterns into anchored, case-insensitive regular expressions, with special
 * handling for a final ".*" or a final dot. It also provides the name order used for sorted
 * listings.
 */
#include "platform/NamePattern.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

// Each character other than * and ? is escaped, so "Z?.INI" becomes Z.\.INI and its dot matches
// only a dot.
QString wildcardsToExpression(QStringView pattern) {
    QString expression;
    for (const QChar c : pattern) {
        if (c == u'*')
            expression += u".*"_s;
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return expression;
}

} // namespace

NamePattern::NamePattern(const QString& pattern) {
    QStringView body = pattern;
    QString head;
    QString tail;
    // The size check leaves a pattern that is just ".*" as written. "ZORBIVER.*" becomes ZORBIVER
    // followed by an optional (\..*).
    if (body.endsWith(u".*") && body.size() > 2) {
        body.chop(2);
        tail = u"(\\..*)?"_s;
    } else if (body.endsWith(u'.') && body.size() > 1 && !body.endsWith(u"..")) {
        // A final dot stands for "no extension": "*." takes README but not
        // HAFAZA.INI, and the wildcards may not reach past the dots written.
        body.chop(1);
        // For "*.*.", the body is "*.*" with one dot, giving {2}, so "A.B" matches but "A.B.C"
        // does not.
        head = u"(?!(?:[^.]*\\.){%1})"_s.arg(body.count(u'.') + 1);
    }
    expression_ = QRegularExpression(
        QRegularExpression::anchoredPattern(head + wildcardsToExpression(body) + tail),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

bool NamePattern::matches(const QString& name) const {
    return expression_.match(name).hasMatch();
}

bool lessByName(const QString& a, const QString& b) {
    // Ties fall to exact comparison, so "ABC" sorts before "abc" because 'A' comes before 'a'.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

void sortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), lessByName);
}

} // namespace zorbiut::platform
