/*
 * Keeps the registry as an in-memory tree, registry_, and writes the whole tree to the host file
 * profile_.registry after every change. saveRegistry remembers the last text written successfully.
 * When a write fails, it rebuilds the tree from that text, so the tree matches the file again.
 * Reads answer only text and 32-bit number entries.
 */
#include "platform/HostFile.h"
#include "platform/HostPlatform.h"
#include "platform/RegistryFile.h"

#include <cerrno>

using namespace Qt::StringLiterals;

namespace zorbiut::platform {

namespace {
constexpr int fileNotFound = 2; // what the registry answers for a missing key or value
constexpr int accessDenied = 5;
constexpr int windowsNt = 2;
} // namespace

// An entry of any other type answers nullopt, just like a missing one.
std::optional<RegistryValue> HostPlatform::registryValue(const QString& key, const QString& name) const {
    const RegistryKey* found = registry_.find(key);
    const RegistryEntry* entry = found ? found->value(name) : nullptr;
    if (!entry)
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(&entry->data))
        return RegistryValue(*text);
    if (const auto* number = std::get_if<quint32>(&entry->data))
        return RegistryValue(*number);
    return std::nullopt; // a type the program does not read
}

bool HostPlatform::registryKeyExists(const QString& key) const {
    return registry_.find(key) != nullptr;
}

IoResult HostPlatform::setRegistryValue(const QString& key, const QString& name, const RegistryValue& value) {
    RegistryKey* target = registry_.ensure(key);
    // When ensure yields no key, nothing is saved and the answer is file not found.
    if (!target)
        return IoResult::failure(fileNotFound, systemReason(ENOENT));
    if (const auto* text = std::get_if<QString>(&value))
        target->setValue(RegistryEntry{name, *text});
    else
        target->setValue(RegistryEntry{name, std::get<quint32>(value)});
    return saveRegistry();
}

IoResult HostPlatform::deleteRegistryValue(const QString& key, const QString& name) {
    RegistryKey* target = registry_.find(key);
    // Removing a value that is not there fails before any save, so the file is not rewritten.
    if (!target || !target->removeValue(name))
        return IoResult::failure(fileNotFound, systemReason(ENOENT));
    return saveRegistry();
}

IoResult HostPlatform::deleteRegistryKey(const QString& key) {
    // Windows 95 and 98 delete a key with everything below it; NT refuses a
    // key that still has subkeys.
    const RegistryKey* found = registry_.find(key);
    // A missing key skips this test and reaches remove, which answers file not found.
    if (found && profile_.platformId == windowsNt && !found->children().empty())
        return IoResult::failure(accessDenied, systemReason(EACCES));
    if (!registry_.remove(key))
        return IoResult::failure(fileNotFound, systemReason(ENOENT));
    return saveRegistry();
}

QStringList HostPlatform::registrySubkeys(const QString& key) const {
    QStringList names;
    // A missing key gives an empty list, the same as a key without subkeys.
    if (const RegistryKey* found = registry_.find(key))
        for (const RegistryKey* child : found->children())
            names << child->name();
    return names;
}

IoResult HostPlatform::saveRegistry() {
    const QByteArray text = RegistryFile::format(registry_);
    const IoResult saved = replaceHostFile(profile_.registry, text);
    if (saved) {
        // savedRegistry_ changes only after a successful write, so it always holds the file's last
        // known text.
        savedRegistry_ = text;
    } else if (auto before = RegistryFile::parse(profile_.registry, savedRegistry_, nullptr)) {
        // The file is as it was: so is the registry.
        registry_ = std::move(*before);
    }
    return saved;
}

} // namespace zorbiut::platform
