#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace zorbiut::archive {

// The names a zip wrapper will archive, keyed by the name itself (case does
// not tell names apart, as on Windows). It starts with a placeholder entry
// that is never a file.
class ZipFileList {
public:
    static inline const QString placeholder = QStringLiteral("NOFILE");

    ZipFileList();

    bool contains(const QString& name) const { return keys_.contains(keyOf(name)); }
    // false when the name is listed already.
    bool add(const QString& name);
    // false when the name is not listed (the placeholder never is).
    bool remove(const QString& name);
    // Listed names without the placeholder.
    int count() const { return int(entries_.size()) - 1; }
    // Every entry in order, the placeholder first.
    const QStringList& entries() const { return entries_; }

private:
    static QString keyOf(const QString& name) { return name.toCaseFolded(); }

    QStringList entries_;
    QSet<QString> keys_;
};

} // namespace zorbiut::archive
