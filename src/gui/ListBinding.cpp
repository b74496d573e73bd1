/*
 * Binds a list box control to a QListWidget. On refresh, the model's items and index are written
 * into the widget. A row the person picks is sent to the model as a list choice, and the widget is
 * then set back to the index the model kept. The widget's minimum width follows its contents on
 * each refresh of the items and on each resize.
 */
#include "gui/ListBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"

#include <QListWidget>
#include <QStyle>

namespace zorbiut::gui {

using forms::Property;

ListBinding::ListBinding(FormView& view, forms::Control& control, QListWidget* list)
    : ControlBinding(view, control, list), list_(list) {
    watch(list->viewport());
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when the list is cleared or has no current row; there is nothing to
        // choose then.
        if (!fromUser() || row < 0)
            return;
        if (view_.call([this, row] { forms::chooseEntry(control_, row); })) {
            const FormView::ApplyingModel applying(view_);
            // The model may refuse or change the choice, so the widget shows the model's index
            // rather than the row that was clicked.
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
        // Clearing and refilling loses the current row, so the model's index is set again.
        list_->setCurrentRow(control_.listIndex());
        fitItemsAcross();
        break;
    case Property::ListIndex:
        list_->setCurrentRow(control_.listIndex());
        break;
    default:
        ControlBinding::refresh(property);
    }
}

void ListBinding::resized() {
    fitItemsAcross();
}

// The list is never narrower than its longest entry, with room for a scroll bar.
void ListBinding::fitItemsAcross() {
    const int across = list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
                       list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    if (list_->minimumWidth() != across)
        list_->setMinimumWidth(across);
}

} // namespace zorbiut::gui
