#include "gui/ComboBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"
#include "gui/LineEditSync.h"

#include <QComboBox>
#include <QLineEdit>

namespace zorbiut::gui {

using forms::Property;

ComboBinding::ComboBinding(FormView& view, forms::Control& control, QComboBox* combo)
    : ControlBinding(view, control, combo), combo_(combo) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for its longest entry, so that no entry shows cut.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (QLineEdit* edit = combo->lineEdit()) {
        combo->setCompleter(nullptr);
        watch(edit);
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (fromUser())
                takeLineEditText(view_, control_, *combo_->lineEdit(), text);
        });
    }
    connect(combo, &QComboBox::activated, this, [this](int index) {
        if (!fromUser())
            return;
        if (view_.call([this, index] { forms::chooseEntry(control_, index); })) {
            const FormView::ApplyingModel applying(view_);
            writeChoice();
        }
    });
}

void ComboBinding::writeItems() {
    combo_->clear();
    combo_->addItems(control_.items());
    writeChoice();
}

void ComboBinding::writeChoice() {
    combo_->setCurrentIndex(control_.listIndex());
    if (QLineEdit* edit = combo_->lineEdit())
        writeLineEdit(*edit, control_);
}

void ComboBinding::refresh(Property property) {
    if (!widget_)
        return;
    switch (property) {
    case Property::Items:
        writeItems();
        break;
    case Property::Text:
    case Property::ListIndex:
        writeChoice();
        break;
    case Property::Selection:
        if (QLineEdit* edit = combo_->lineEdit())
            writeLineEditSelection(*edit, control_);
        break;
    default:
        ControlBinding::refresh(property);
    }
}

bool ComboBinding::keyPressed(QKeyEvent* event) {
    if (QLineEdit* edit = combo_->lineEdit())
        return typeIntoLineEdit(view_, control_, *edit, *event);
    return ControlBinding::keyPressed(event);
}

} // namespace zorbiut::gui
