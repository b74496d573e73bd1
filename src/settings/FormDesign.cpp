/*
 * Builds a window's controls from design tables. addControls adds each control with its
 * design-time properties. addBoundFields adds each bound field after a label, tags the field with
 * its Emu.ini section, key and default value, and numbers the fields' tab positions up from a
 * first slot. setItems replaces a list control's items. Unbound controls and labels take tab
 * positions from unboundTabStart upward by control count, so they never collide with the bound
 * fields' slots.
 */
#include "settings/FormDesign.h"

#include "settings/EmuBinding.h"

namespace zorbiut::settings {

namespace {

// The position is taken before the new control is added, so it counts only earlier controls: a
// form holding 3 controls gives the next one 103. Each added control raises the count, so no two
// unbound controls share a position.
int nextUnboundTab(const forms::Form& form) {
    return unboundTabStart + int(form.controls().size());
}

} // namespace

void addControls(forms::Form& form, std::span<const ControlDesign> designs) {
    for (const ControlDesign& design : designs) {
        // A negative design index means the control is not a member of a control array.
        const auto index = design.index >= 0 ? std::optional<int>(design.index) : std::nullopt;
        const int tab = nextUnboundTab(form);
        forms::Control& control = form.add(design.kind, QString::fromUtf16(design.name), index);
        control.setTabIndex(tab);
        control.setCaption(QString::fromUtf16(design.caption));
        control.setText(QString::fromUtf16(design.text));
        control.setContainer(QString::fromUtf16(design.container));
        control.setToolTip(QString::fromUtf16(design.toolTip));
        control.setTag(QString::fromUtf16(design.tag));
    }
}

void addBoundFields(forms::Form& form, std::span<const BoundFieldDesign> fields, int firstSlot) {
    int slot = firstSlot;
    for (const BoundFieldDesign& field : fields) {
        const QString name = QString::fromUtf16(field.name);
        const QString container = QString::fromUtf16(field.container);
        const int tab = nextUnboundTab(form);
        // The label name drops the field name's first three characters: "txtPort" gives "lblPort".
        forms::Control& label = form.add(forms::ControlKind::Label, u"lbl" + name.mid(3));
        label.setTabIndex(tab);
        label.setCaption(QString::fromUtf16(field.caption));
        label.setContainer(container);
        forms::Control& control = form.add(field.kind, name);
        // Bound fields take consecutive slots firstSlot, firstSlot + 1, and so on, in table order.
        control.setTabIndex(slot++);
        control.setContainer(container);
        control.setToolTip(QString::fromUtf16(field.toolTip));
        control.setTag(makeTag({QString::fromUtf16(field.section), QString::fromUtf16(field.key),
                                QString::fromUtf16(field.defaultValue)}));
    }
}

void setItems(forms::Form& form, const QString& name, const QStringList& items, std::optional<int> index) {
    forms::Control& control = form.control(name, index);
    // Clearing first makes a repeated call replace the list rather than append to it.
    control.clearItems();
    for (const QString& item : items)
        control.addItem(item);
}

} // namespace zorbiut::settings
