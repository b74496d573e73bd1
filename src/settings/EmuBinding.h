#pragma once

#include "forms/Form.h"
#include "forms/Prompts.h"
#include "settings/EmuLineTable.h"

#include <QString>
#include <optional>
#include <vector>

// How a field of the settings windows is bound to a key of Emu.ini: its tag
// names the section, the key and the default ("section#$key&*default"), its
// tab position is its slot in the line table, and its kind says how its
// value is read and written.
namespace zorbiut::settings {

struct EmuTag {
    QString section;
    QString key;
    QString defaultValue;
};

std::optional<EmuTag> parseTag(const QString& tag);
QString makeTag(const EmuTag& tag);

enum class EmuKind {
    Text,     // the field's text
    YesNo,    // position 0 "False", 1 "True"
    Terminal, // position 0 "3270", 1 "5250"
    Language, // position 0 "HEB", 1 "ENG"
    Position, // the list position as a number
};

// A bound field: a "txt" text box or a "cmb" list (but txtFilePlay) at tab
// position 68 or below, whose tag parses.
bool isBound(const forms::Control& control);
EmuKind kindOf(const forms::Control& control);

struct BoundField {
    forms::Control* control;
    EmuTag tag;
    int slot;
    EmuKind kind;
};
// The bound fields of a window, in control order.
std::vector<BoundField> boundFields(const forms::Form& window);

// "ללא" gives nothing; "Office 2003 - 11" gives "11"; anything else trimmed.
QString OfficeVersionValue(const forms::Control& field);
// The value the field writes, or nullopt for a list without a choice.
std::optional<QString> emuValueText(const BoundField& field);
// Key, blanks up to 26 characters, "= " and the value: the value starts in column 29.
QString emuLine(const QString& key, const QString& value);
// The value of a written line: the text from column 28 on, trimmed.
QString emuLineValue(const QString& line);

// Shows a message for every pair of fields, one of each window, that share
// a slot under different names; false when there was any.
bool CheckBindingSlots(forms::Prompts& prompts, const forms::Form& first, const forms::Form& second);

} // namespace zorbiut::settings
