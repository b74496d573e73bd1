#pragma once

#include "gui/ControlBinding.h"

#include <QPointer>

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace zorbiut::gui {

// A grid shown as a QTableWidget. Heading rows and columns look like
// headings, check-box columns show real check boxes, and the cell editor is
// opened and closed by the model: Qt never edits a cell on its own, so every
// typed key passes the window's KeyPressEdit (the password cell shows
// asterisks in place of what was typed).
class GridBinding : public ControlBinding {
public:
    GridBinding(FormView& view, forms::Control& control, QTableWidget* table);
    void refresh(forms::Property property) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool keyPressed(QKeyEvent* event) override;

private:
    void writeCells();
    void writeCurrentCell();
    void writeEditor();
    void closeEditor();
    QTableWidgetItem* itemAt(int row, int column);
    void currentCellMoved(int row, int column);
    void cellClicked(int row, int column);
    void boxToggled(QTableWidgetItem* item);
    bool editorKey(QKeyEvent* event);

    QTableWidget* table_;
    // Held as a plain object: while Qt destroys the editor it is no longer a
    // line edit, yet events still reach the filter.
    QPointer<QObject> editor_;
    QLineEdit* lineEditor() const;
    int editorRow_ = -1;
    int editorColumn_ = -1;
};

} // namespace zorbiut::gui
