#include "gui/ComboBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"
#include "gui/LineEditSync.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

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
    if (QLineEdit* edit = combo_->lineEdit()) {
        writeLineEdit(*edit, control_);
        fitTextAcross();
    }
}

void ComboBinding::resized() {
    if (combo_->isEditable())
        fitTextAcross();
}

// An editable combo may show a text that is none of its entries (a font name
// from the settings file): it is as wide as that text too.
void ComboBinding::fitTextAcross() {
    QStyleOptionComboBox option;
    option.initFrom(combo_);
    option.editable = true;
    const QFontMetrics metrics = combo_->fontMetrics();
    // The line edit keeps a few pixels inside its frame on either side.
    const QSize text(metrics.horizontalAdvance(control_.text()) + 8, metrics.height());
    const int across = combo_->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo_).width();
    if (combo_->minimumWidth() != across)
        combo_->setMinimumWidth(across);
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
