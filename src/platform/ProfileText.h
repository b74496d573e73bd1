#pragma once

#include <QByteArray>
#include <optional>

namespace zorbiut::platform {

// A profile (INI) file's bytes read and edited as the system's profile-string
// calls do. Lines are "[section]" headers and "key=value" lines; blanks around
// a line, a section name, a key and a value do not count, and names match
// without regard to case. The bytes are the ANSI code page's: only ASCII
// letters have a case there, so names fold byte by byte.
namespace profile_text {

// The value of a key, or none when the section, the key or its "=" is
// missing. A value enclosed in matching quotes loses them.
std::optional<QByteArray> value(const QByteArray& file, const QByteArray& section, const QByteArray& key);

// The file with the key set (a missing section is added at the end, a missing
// key after the last line of its section) or, for no value, removed. Only that
// line changes; every other byte, line end and blank stays as it was.
QByteArray withValue(const QByteArray& file, const QByteArray& section, const QByteArray& key,
                     const std::optional<QByteArray>& value);
// The file without the section: its header and every line up to the next one.
QByteArray withoutSection(const QByteArray& file, const QByteArray& section);

} // namespace profile_text
} // namespace zorbiut::platform
