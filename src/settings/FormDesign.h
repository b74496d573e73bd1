#pragma once

#include "forms/Form.h"

#include <QStringList>
#include <span>

// Windows as designed: each control with its design-time caption, text,
// container and tool tip in control order, and the fields bound to Emu.ini
// with their binding tags. Both settings windows are built from such tables.
namespace zorbiut::settings {

struct ControlDesign {
    forms::ControlKind kind;
    const char16_t* name;
    const char16_t* caption = u"";
    const char16_t* text = u"";
    const char16_t* container = u"";
    const char16_t* toolTip = u"";
    int index = -1;
    // For a ComboYesNo member: the fallback text it carries in its tag.
    const char16_t* tag = u"";
};

// A field bound to an Emu.ini key, with the caption shown beside it.
struct BoundFieldDesign {
    forms::ControlKind kind;
    const char16_t* name;
    const char16_t* section;
    const char16_t* key;
    const char16_t* defaultValue;
    const char16_t* caption;
    const char16_t* container;
    const char16_t* toolTip = u"";
};

// Controls that no binding tag describes sit at tab positions beyond the
// last slot, so that a name beginning with "txt" or "cmb" alone never binds.
inline constexpr int unboundTabStart = 100;

void addControls(forms::Form& form, std::span<const ControlDesign> designs);
// Each field after a label "lbl" + its name, its slot counting up from firstSlot.
void addBoundFields(forms::Form& form, std::span<const BoundFieldDesign> fields, int firstSlot);
void setItems(forms::Form& form, const QString& name, const QStringList& items,
              std::optional<int> index = {});

} // namespace zorbiut::settings
