/*
 * Converts a filter written as '|'-separated description and pattern pairs into Qt's
 * ';;'-separated list, with the patterns shown in brackets after each description. Pairs with no
 * patterns are dropped, and an unpaired last part is ignored.
 */
#include "gui/FileFilter.h"

#include <QStringList>

namespace zorbiut::gui {

QString toQtFileFilter(const QString& filter) {
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ').trimmed();
        if (patterns.isEmpty())
            continue;
        const QString suffix = u'(' + patterns + u')';
        // A description that already ends in its bracketed patterns is kept as is. For example,
        // "Text (*.txt)" with "*.txt" stays "Text (*.txt)", while "All" with "*.*" becomes "All
        // (*.*)".
        if (description.isEmpty())
            entries.append(suffix);
        else if (description.endsWith(suffix))
            entries.append(description);
        else
            entries.append(description + u' ' + suffix);
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace zorbiut::gui
