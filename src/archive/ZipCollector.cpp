/*
 * Expands listed names into zip items. Each name is resolved against the root through ZipNames and
 * then taken as a wildcard match, a single file or a folder, checked in that order. One Collector
 * serves the whole list, so its sets of visited canonical folders and case-folded entry names are
 * shared: a later name never adds an entry that an earlier one already added.
 */
#include "archive/ZipCollector.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {

using platform::Platform;
using platform::WindowsPath;

bool hasWildcard(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

class Collector {
public:
    Collector(const Platform& platform, const ZipNames& names, const ZipCollectOptions& options)
        : platform_(platform), names_(names), options_(options),
          archive_(QFileInfo(options.archiveHostPath).absoluteFilePath()) {}

    void take(const QString& listed) {
        const auto path = names_.resolve(listed);
        const qsizetype before = result_.items.size();
        // Only the last name is checked for a wildcard; a "*" or "?" in an earlier folder name
        // falls through to the file and folder checks.
        if (path && !path->names.isEmpty() && hasWildcard(path->names.last()))
            takeMatches(*path);
        else if (path && platform_.fileExists(path->toString()))
            addFile(*path);
        else if (path && platform_.folderExists(path->toString()))
            takeFolder(*path);
        // A skip (duplicate, the archive itself, a drive root or a folder seen before) sets
        // matchedSomething_, so that name is not reported unmatched even though it added nothing;
        // the flag is then cleared for the next name.
        if (result_.items.size() == before && !(path && matchedSomething_))
            result_.unmatched.append(listed);
        matchedSomething_ = false;
    }

    ZipCollection result() && { return std::move(result_); }

private:
    // Only names found by listing pass through here, so a dot-name typed directly is still taken.
    bool wanted(const QString& name) const { return options_.includeSystemFiles || !name.startsWith(u'.'); }

    void takeMatches(const WindowsPath& pattern) {
        const auto folder = pattern.parent();
        if (!folder)
            return;
        // The whole pattern goes to list, which filters by the wildcard; each match becomes a
        // child of the pattern's parent folder.
        for (const QString& name : platform_.list(pattern.toString(), Platform::ListKind::Files)) {
            if (wanted(name))
                addFile(folder->child(name));
        }
        if (!options_.recurseFolders)
            return;
        // Subfolders are listed with the same pattern, so only those it matches are descended
        // into.
        for (const QString& name : platform_.list(pattern.toString(), Platform::ListKind::Folders)) {
            if (wanted(name))
                takeFolder(folder->child(name));
        }
    }

    void takeFolder(const WindowsPath& folder) {
        const QString host = platform_.hostPath(folder.toString());
        // An empty canonical path means the host folder could not be resolved; it counts as
        // matched but adds nothing.
        const QString canonical = QFileInfo(host).canonicalFilePath();
        // A folder reached twice (through a link back up the tree) is zipped once.
        if (canonical.isEmpty() || visited_.contains(canonical)) {
            matchedSomething_ = true;
            return;
        }
        visited_.insert(canonical);
        // Folder entries end in "/"; a drive root gives just "/", which add drops.
        add({folder.toString(), host, names_.entryName(folder) + u'/', true});
        if (options_.recurseFolders)
            takeMatches(folder.child(u"*"_s));
    }

    void addFile(const WindowsPath& file) {
        const QString host = platform_.hostPath(file.toString());
        // Compared with the absolute archive path taken once in the constructor, so the archive
        // being written is left out even when a wildcard reaches it.
        if (QFileInfo(host).absoluteFilePath() == archive_) {
            matchedSomething_ = true;
            return;
        }
        add({file.toString(), host, names_.entryName(file), false});
    }

    void add(ZipItem item) {
        // Only a drive or share root has no name below it; it stands for its contents.
        if (item.entryName.isEmpty() || item.entryName == u"/"_s) {
            matchedSomething_ = true;
            return;
        }
        // Case-folded, so "A/b.txt" and "a/B.TXT" are one entry and only the first is kept.
        const QString key = item.entryName.toCaseFolded();
        if (entryKeys_.contains(key)) {
            matchedSomething_ = true;
            return;
        }
        entryKeys_.insert(key);
        result_.items.append(std::move(item));
    }

    const Platform& platform_;
    const ZipNames& names_;
    const ZipCollectOptions& options_;
    QString archive_;
    QSet<QString> visited_;
    QSet<QString> entryKeys_;
    bool matchedSomething_ = false;
    ZipCollection result_;
};

} // namespace

// Items come out in the order the names are listed and, within each name, in the order
// platform_.list answers.
ZipCollection collectZipItems(const platform::Platform& platform, const ZipNames& names,
                              const QStringList& listed, const ZipCollectOptions& options) {
    Collector collector(platform, names, options);
    for (const QString& name : listed)
        collector.take(name);
    return std::move(collector).result();
}

} // namespace zorbiut::archive
