/*
 * Keeps names in insertion order beside a set of case-folded keys, so "a.txt" and "A.TXT" are one
 * name. The placeholder is entered first and can never be removed.
 */
#include "archive/ZipFileList.h"

namespace zorbiut::archive {

ZipFileList::ZipFileList() {
    entries_.append(placeholder);
    keys_.insert(keyOf(placeholder));
}

bool ZipFileList::add(const QString& name) {
    const QString key = keyOf(name);
    if (keys_.contains(key))
        return false;
    keys_.insert(key);
    entries_.append(name);
    return true;
}

bool ZipFileList::remove(const QString& name) {
    const QString key = keyOf(name);
    if (key == keyOf(placeholder) || !keys_.remove(key))
        return false;
    for (qsizetype i = 1; i < entries_.size(); ++i) {
        if (keyOf(entries_[i]) == key) {
            entries_.removeAt(i);
            break;
        }
    }
    return true;
}

} // namespace zorbiut::archive
