#include "gui/ListBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"

#include <QListWidget>

namespace zorbiut::gui {

using forms::Property;

ListBinding::ListBinding(FormView& view, forms::Control& control, QListWidget* list)
    : ControlBinding(view, control, list), list_(list) {
    watch(list->viewport());
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!fromUser() || row < 0)
            return;
        if (view_.call([this, row] { forms::chooseEntry(control_, row); })) {
            const FormView::ApplyingModel applying(view_);
            list_->setCurrentRow(control_.listIndex());
        }
    });
}

void ListBinding::refresh(Property property) {
    if (!widget_)
        return;
    switch (property) {
    case Property::Items:
        list_->clear();
        list_->addItems(control_.items());
        list_->setCurrentRow(control_.listIndex());
        break;
    case Property::ListIndex:
        list_->setCurrentRow(control_.listIndex());
        break;
    default:
        ControlBinding::refresh(property);
    }
}

} // namespace zorbiut::gui
