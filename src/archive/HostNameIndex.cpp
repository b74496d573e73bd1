/*
 * Caches each host folder's listing once and answers case-insensitive lookups from it; names
 * created during the run are added so that later lookups see them.
 */
#include "archive/HostNameIndex.h"

#include <QDir>

namespace zorbiut::archive {

HostNameIndex::Names& HostNameIndex::namesOf(const QString& hostFolder) {
    auto found = folders_.find(hostFolder);
    if (found != folders_.end())
        return *found;
    Names names;
    const QStringList entries =
        QDir(hostFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // QHash::insert replaces, so going backwards leaves the first in name order.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        names.exact.insert(*it);
        names.byFoldedName.insert(it->toCaseFolded(), *it);
    }
    // Later calls for this folder reuse the cached listing, so changes made on disk by anything
    // else are not seen.
    return *folders_.insert(hostFolder, std::move(names));
}

QString HostNameIndex::spellingIn(const QString& hostFolder, const QString& name) {
    const Names& names = namesOf(hostFolder);
    if (names.exact.contains(name))
        return name;
    // Falls back to the first name in sort order that differs only in case, so "readme.txt" finds
    // "README.TXT"; with no match, the name comes back as given.
    return names.byFoldedName.value(name.toCaseFolded(), name);
}

void HostNameIndex::added(const QString& hostFolder, const QString& name) {
    Names& names = namesOf(hostFolder);
    names.exact.insert(name);
    const QString folded = name.toCaseFolded();
    // An existing case variant keeps its mapping, matching the first-in-order rule of the listing.
    if (!names.byFoldedName.contains(folded))
        names.byFoldedName.insert(folded, name);
}

} // namespace zorbiut::archive
