#pragma once

#include "gui/ControlBinding.h"

class QTableWidget;
class QTableWidgetItem;

namespace zorbiut::gui {

// A grid shown as a QTableWidget: the control's rows of cell texts. A cell
// the person edits is set in the model and its CellChanged fires.
class GridBinding : public ControlBinding {
public:
    GridBinding(FormView& view, forms::Control& control, QTableWidget* table);
    void refresh(forms::Property property) override;

private:
    void writeCells();
    void cellEdited(QTableWidgetItem* item);
    QTableWidget* table_;
};

} // namespace zorbiut::gui
