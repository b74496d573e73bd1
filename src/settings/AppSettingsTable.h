#pragma once

#include <QString>
#include <vector>

// The keys of ZorbiApp.ini, written once, in the order of the saved file:
// the loader reads each section's keys in this order, the saver writes them.
namespace zorbiut::settings {

enum class AppValue {
    YesNo,       // a ComboYesNo member: "TRUE" at position 0, else "FALSE"
    YesNoMulti,  // the QlikView member: "TRUE", "FALSE" or "MULTI"
    OpenType,    // ComboOpenType's position in decimal
    Text,        // the field's text as it stands
    DriveLetter, // the first character of the root-drive text; never read
    AlwaysTrue,  // written "TRUE"; never read
};

// What loading a key does besides setting its field.
enum class AppEffect {
    None,
    AutoConnect, // notes that the key was seen; the click asks nothing
    PortButton,  // the port-fix button shows at yes
    BtlPath,     // the VEV and IDH users get the BTL wizard's folder
};

struct AppKey {
    QString section; // without brackets
    QString key;     // as written
    AppValue value;
    QString field; // the control; empty for values not taken from a field
    int index;     // in its control array, or -1
    // The value a missing file gives: a list position ("0" yes, "1" no) or a
    // text; empty: the field keeps what the window's design gave it.
    QString missingFileDefault;
    AppEffect effect = AppEffect::None;

    bool isRead() const { return value != AppValue::DriveLetter && value != AppValue::AlwaysTrue; }
};

const std::vector<AppKey>& appKeys();

// The section whose lines hold the launcher icons' order, read only.
inline constexpr char16_t iconOrderSection[] = u"ORDERICON";

} // namespace zorbiut::settings
