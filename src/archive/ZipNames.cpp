/*
 * Fixes the root directory as a WindowsPath parsed against the current folder, then resolves
 * listed names against that root and turns paths into zip entry names.
 */
#include "archive/ZipNames.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

ZipNames::ZipNames(const platform::Platform& platform, const QString& rootDirectory) {
    const auto current = platform::WindowsPath::parse(platform.currentFolder());
    // If the root cannot be parsed, the current folder is used as the root.
    root_ = platform::WindowsPath::parse(rootDirectory.isEmpty() ? u"\\"_s : rootDirectory, current);
    if (!root_)
        root_ = current;
}

std::optional<platform::WindowsPath> ZipNames::resolve(const QString& listedName) const {
    return platform::WindowsPath::parse(listedName, root_);
}

QString ZipNames::entryName(const platform::WindowsPath& path) const {
    const auto below = [&]() -> bool {
        if (!root_ || root_->root.compare(path.root, Qt::CaseInsensitive) != 0 ||
            path.names.size() <= root_->names.size())
            return false;
        for (qsizetype i = 0; i < root_->names.size(); ++i) {
            if (root_->names[i].compare(path.names[i], Qt::CaseInsensitive) != 0)
                return false;
        }
        return true;
    };
    return (below() ? path.names.mid(root_->names.size()) : path.names).join(u'/');
}

} // namespace zorbiut::archive
