/*
 * Keeps registry keys as a tree with case-insensitive names. Each key owns its children in a map
 * keyed by case-folded name, and its values in a vector in arrival order, with a hash from
 * case-folded name to position in that vector. RegistryTree creates the five hives below a
 * nameless top key, and every key path goes through splitKey, which takes a full or short hive
 * name and always gives back the full one.
 */
#include "platform/RegistryTree.h"

#include <array>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {

struct Hive {
    QStringView name;
    QStringView shortName;
};
// splitKey matches either spelling case-insensitively; the tree stores only the full name.
constexpr std::array hives{
    Hive{u"HKEY_CLASSES_ROOT", u"HKCR"},   Hive{u"HKEY_CURRENT_USER", u"HKCU"},
    Hive{u"HKEY_LOCAL_MACHINE", u"HKLM"},  Hive{u"HKEY_USERS", u"HKU"},
    Hive{u"HKEY_CURRENT_CONFIG", u"HKCC"},
};

QString folded(const QString& name) {
    // Lookups in the map and the hash go through this, so "Software" and "SOFTWARE" share one
    // slot.
    return name.toCaseFolded();
}

} // namespace

RegistryKey* RegistryKey::child(const QString& name) const {
    const auto found = children_.find(folded(name));
    return found == children_.end() ? nullptr : found->second.get();
}

RegistryKey& RegistryKey::ensureChild(const QString& name) {
    auto& slot = children_[folded(name)];
    // An existing child keeps the spelling it was created with.
    if (!slot)
        slot = std::make_unique<RegistryKey>(name);
    return *slot;
}

bool RegistryKey::removeChild(const QString& name) {
    return children_.erase(folded(name)) > 0;
}

std::vector<const RegistryKey*> RegistryKey::children() const {
    std::vector<const RegistryKey*> result;
    result.reserve(children_.size());
    for (const auto& [name, key] : children_)
        result.push_back(key.get());
    return result;
}

const RegistryEntry* RegistryKey::value(const QString& name) const {
    const auto found = valueIndex_.constFind(folded(name));
    // valueIndex_ holds positions in values_, so it must be rebuilt whenever an erase shifts them.
    return found == valueIndex_.cend() ? nullptr : &values_[*found];
}

void RegistryKey::setValue(RegistryEntry entry) {
    const QString key = folded(entry.name);
    const auto found = valueIndex_.constFind(key);
    if (found != valueIndex_.cend()) {
        // The name keeps its first spelling, as the system keeps it.
        values_[*found].data = std::move(entry.data);
        return;
    }
    // The new entry goes at the end, so its position is the size before the push.
    valueIndex_.insert(key, values_.size());
    values_.push_back(std::move(entry));
}

bool RegistryKey::removeValue(const QString& name) {
    const auto found = valueIndex_.constFind(folded(name));
    if (found == valueIndex_.cend())
        return false;
    // Erasing shifts the later values down by one; reindex then rebuilds every position, in time
    // linear in the key's value count.
    values_.erase(values_.begin() + qsizetype(*found));
    reindex();
    return true;
}

void RegistryKey::reindex() {
    valueIndex_.clear();
    for (std::size_t i = 0; i < values_.size(); ++i)
        valueIndex_.insert(folded(values_[i].name), i);
}

RegistryTree::RegistryTree() {
    for (const auto& hive : hives)
        top_.ensureChild(hive.name.toString());
}

QStringList RegistryTree::splitKey(const QString& key) {
    QStringList names = key.split(u'\\', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return {};
    for (const auto& hive : hives) {
        if (names.first().compare(hive.name, Qt::CaseInsensitive) == 0 ||
            names.first().compare(hive.shortName, Qt::CaseInsensitive) == 0) {
            // A short name is replaced: "hkcu\X" gives "HKEY_CURRENT_USER" and "X".
            names.first() = hive.name.toString();
            return names;
        }
    }
    return {};
}

const RegistryKey* RegistryTree::find(const QString& key) const {
    const QStringList names = splitKey(key);
    if (names.isEmpty())
        return nullptr;
    const RegistryKey* current = &top_;
    for (const auto& name : names) {
        current = current->child(name);
        if (!current)
            return nullptr;
    }
    return current;
}

RegistryKey* RegistryTree::ensure(const QString& key) {
    const QStringList names = splitKey(key);
    if (names.isEmpty())
        return nullptr;
    // splitKey gives only known hives and the constructor made all five, so only the names below
    // the hive are created.
    RegistryKey* current = top_.child(names.first());
    for (qsizetype i = 1; i < names.size(); ++i)
        current = &current->ensureChild(names.at(i));
    // Only the last key is marked listed; keys created above it are not.
    current->listed = true;
    return current;
}

bool RegistryTree::remove(const QString& key) {
    QStringList names = splitKey(key);
    // A lone hive gives one name, so a hive is never removed.
    if (names.size() < 2)
        return false;
    const QString last = names.takeLast();
    RegistryKey* parent = top_.child(names.first());
    // A missing key on the way stops the walk with null, and remove returns false.
    for (qsizetype i = 1; i < names.size() && parent; ++i)
        parent = parent->child(names.at(i));
    return parent && parent->removeChild(last);
}

} // namespace zorbiut::platform
