#pragma once

#include "platform/Platform.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace zorbiut::platform {

// A value of a type the program does not use (binary, multi-string...), kept
// as the exported text after "=" so that it is written back unchanged.
struct RawRegistryValue {
    QStringList lines;
};

struct RegistryEntry {
    QString name; // empty for the key's default value
    std::variant<QString, quint32, RawRegistryValue> data;
};

class RegistryKey {
public:
    explicit RegistryKey(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    // Keys listed on their own (a section of the file, or created by the program).
    bool listed = false;

    RegistryKey* child(const QString& name) const;
    RegistryKey& ensureChild(const QString& name);
    bool removeChild(const QString& name);
    // Children in case-insensitive name order.
    std::vector<const RegistryKey*> children() const;

    const RegistryEntry* value(const QString& name) const;
    void setValue(RegistryEntry entry);
    bool removeValue(const QString& name);
    const std::vector<RegistryEntry>& values() const { return values_; }

private:
    void reindex();

    QString name_;
    std::map<QString, std::unique_ptr<RegistryKey>> children_; // by case-folded name
    std::vector<RegistryEntry> values_;                        // in the order they came
    QHash<QString, std::size_t> valueIndex_;                   // case-folded name -> position
};

// All keys below the hives HKEY_CLASSES_ROOT, HKEY_CURRENT_USER,
// HKEY_LOCAL_MACHINE, HKEY_USERS and HKEY_CURRENT_CONFIG; names match
// case-insensitively.
class RegistryTree {
public:
    RegistryTree();

    // "HKEY_CURRENT_USER\Software\X" (or "HKCU\...") into its names, the hive
    // spelt out in full; empty when the hive is unknown.
    static QStringList splitKey(const QString& key);

    const RegistryKey* find(const QString& key) const;
    RegistryKey* find(const QString& key) {
        return const_cast<RegistryKey*>(static_cast<const RegistryTree*>(this)->find(key));
    }
    // Creates the key and the keys above it as needed; the key itself becomes listed.
    RegistryKey* ensure(const QString& key);
    // Removes the key with everything below it; hives cannot go.
    bool remove(const QString& key);
    const RegistryKey& top() const { return top_; }

private:
    RegistryKey top_{QString()};
};

} // namespace zorbiut::platform
