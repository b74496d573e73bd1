// Profile (INI) files as the profile-string calls edit them (AllUsers.ini):
// a key set in whatever file reads back as it would from a file holding only
// that key, the section's other keys read as before, and setting the same
// value twice changes nothing more. The input holds the file, the section,
// the key, the value and another key of the section, split by 0x01.
#include "FuzzSupport.h"
#include "platform/ProfileText.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;
using namespace zorbiut::platform;

namespace {

// Names the calls are given in practice: one line, a key with no "=" and not
// read as a section header, a section name without "]".
bool usableName(const QByteArray& name, char forbidden) {
    const QByteArray trimmed = name.trimmed();
    return !trimmed.isEmpty() && !name.contains('\r') && !name.contains('\n') && !name.contains(forbidden) &&
           !trimmed.startsWith('[') && !trimmed.startsWith(';');
}

QString shown(const std::optional<QByteArray>& value) {
    return value ? QString::fromLatin1(value->toHex()) : u"(none)"_s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> parts = fuzz::bytesOf(data, size).split('\x01');
    if (parts.size() < 5)
        return 0;
    const QByteArray& file = parts[0];
    const QByteArray& section = parts[1];
    const QByteArray& key = parts[2];
    const QByteArray& value = parts[3];
    const QByteArray& otherKey = parts[4];
    if (!usableName(section, ']') || !usableName(key, '=') || value.contains('\r') || value.contains('\n'))
        return 0;

    const QByteArray edited = profile_text::withValue(file, section, key, value);
    const QByteArray alone = '[' + section + "]\r\n" + key + '=' + value + "\r\n";
    fuzz::require(profile_text::value(edited, section, key) == profile_text::value(alone, section, key),
                  "a key set reads back as from a file of its own",
                  shown(profile_text::value(edited, section, key)) + u" / "_s +
                      shown(profile_text::value(alone, section, key)));
    fuzz::require(profile_text::withValue(edited, section, key, value) == edited,
                  "setting the same value again changes nothing");
    if (usableName(otherKey, '=') && otherKey.trimmed().toLower() != key.trimmed().toLower())
        fuzz::require(profile_text::value(edited, section, otherKey) ==
                          profile_text::value(file, section, otherKey),
                      "the section's other keys read as before");
    return 0;
}
