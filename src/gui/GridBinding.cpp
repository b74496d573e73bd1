#include "gui/GridBinding.h"

#include "forms/UserInput.h"
#include "gui/FormView.h"

#include <QTableWidget>
#include <algorithm>

namespace zorbiut::gui {

GridBinding::GridBinding(FormView& view, forms::Control& control, QTableWidget* table)
    : ControlBinding(view, control, table), table_(table) {
    watch(table->viewport());
    connect(table, &QTableWidget::itemChanged, this, &GridBinding::cellEdited);
}

void GridBinding::cellEdited(QTableWidgetItem* item) {
    if (!fromUser() || item == nullptr)
        return;
    const int row = item->row();
    const int column = item->column();
    const QString text = item->text();
    if (view_.call([this, row, column, &text] {
            forms::focusByMouse(control_);
            control_.setCell(row, column, text);
            if (control_.onCellChanged)
                control_.onCellChanged(row, column);
        })) {
        const FormView::ApplyingModel applying(view_);
        writeCells();
    }
}

// Updates the cells in place rather than rebuilding the table, because this
// runs while Qt is still inside the edit of one of its items.
void GridBinding::writeCells() {
    const QVector<QStringList>& cells = control_.cells();
    int columns = 0;
    for (const QStringList& row : cells)
        columns = std::max(columns, int(row.size()));
    if (table_->rowCount() != cells.size())
        table_->setRowCount(int(cells.size()));
    if (table_->columnCount() != columns)
        table_->setColumnCount(columns);
    for (int row = 0; row < cells.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QString text = control_.cell(row, column);
            QTableWidgetItem* item = table_->item(row, column);
            if (item == nullptr)
                table_->setItem(row, column, new QTableWidgetItem(text));
            else if (item->text() != text)
                item->setText(text);
        }
    }
}

void GridBinding::refresh(forms::Property property) {
    if (!widget_)
        return;
    if (property == forms::Property::Cells)
        writeCells();
    else
        ControlBinding::refresh(property);
}

} // namespace zorbiut::gui
