#pragma once

#include <QString>
#include <vector>

// The keys of HAFAZA.INI, written once: the loader walks them in their
// comparison order, the saver in the order of the file's lines.
namespace zorbiut::app::params {

inline constexpr char16_t parametersFileName[] = u"HAFAZA.INI";
// A file shorter than this holds no parameters worth reading.
inline constexpr qint64 parametersMinimumLength = 30;
// The one key whose presence tells that the parameters were ever saved.
inline constexpr char16_t distributionFolderKey[] = u"DISTRIB=";

// What a key's value stands for in the window.
enum class KeyRole {
    Field,         // the text of its field
    CheckMode,     // read into the check mode; written from the check-mode list
    UpdateMessage, // kept aside when read; written from the yes/no list's choice
};

// When the save writes the key's line.
enum class WhenWritten {
    Always,
    UnlessEmpty,
    WhenChosen, // only when an entry of the field's list is chosen
};

struct ParameterKey {
    QString key;     // with its "="
    QString control; // the field that shows and edits the value
    KeyRole role;
    bool readBack; // false: written only, since the field is refilled at each start
    int line;      // the line's place in the saved file, from 1
    WhenWritten written;
};

// Every key, in the order a line of the file is compared with them.
const std::vector<ParameterKey>& parameterKeys();
// The same keys in the order of the saved file's lines.
std::vector<const ParameterKey*> keysInFileOrder();

} // namespace zorbiut::app::params
