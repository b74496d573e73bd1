/*
 * Builds a widget tree for a form from its controls alone. Each container, the window or a frame,
 * gets a form layout of rows with a grid of its buttons below it. Frames recurse into their own
 * children to a fixed depth. The whole is placed in a scroll area named after the form. Widgets
 * get the same object names a designed view would use, so FormView can find and bind them
 * unchanged.
 */
#include "gui/GenericView.h"

#include "forms/Form.h"
#include "gui/WidgetNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace zorbiut::gui {

using forms::Control;
using forms::ControlKind;

namespace {

// Button n goes to row n / 4, column n % 4. For example, the sixth button (n = 5) sits at row 1,
// column 1.
constexpr int buttonsPerRow = 4;

// These are the kinds a preceding label is paired with in one form row.
bool isField(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ListBox ||
           kind == ControlKind::DriveList;
}

// The editable ComboBox and the non-editable DriveList both become QComboBox. A Timer gets no
// widget, and its caller skips it.
QWidget* createWidget(const Control& control) {
    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ControlKind::TextBox:
        widget = new QLineEdit;
        break;
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        widget = combo;
        break;
    }
    case ControlKind::DriveList:
        widget = new QComboBox;
        break;
    case ControlKind::ListBox:
        widget = new QListWidget;
        break;
    case ControlKind::CheckBox:
        widget = new QCheckBox;
        break;
    case ControlKind::OptionButton:
        widget = new QRadioButton;
        break;
    case ControlKind::CommandButton:
        widget = new QPushButton;
        break;
    case ControlKind::Label: {
        auto* label = new QLabel;
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case ControlKind::Frame:
        widget = new QGroupBox;
        break;
    case ControlKind::Grid: {
        auto* table = new QTableWidget;
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        widget = table;
        break;
    }
    case ControlKind::Timer:
        return nullptr;
    }
    widget->setObjectName(widgetNameOf(control));
    return widget;
}

// The controls that a container holds directly. A control whose frame the
// window lacks sits in the window itself.
std::vector<const Control*> childrenOf(const forms::Form& form, const QString& container) {
    std::vector<const Control*> children;
    for (const auto& control : form.controls()) {
        QString owner = control->container();
        if (!owner.isEmpty()) {
            const Control* frame = form.find(owner);
            // A container that names a missing control, a control that is not a frame, or the
            // control itself also counts as the window. The owner is then compared with the
            // container without case, where an empty name is the window.
            if (frame == nullptr || frame->kind() != ControlKind::Frame || frame == control.get())
                owner.clear();
        }
        if (owner.compare(container, Qt::CaseInsensitive) == 0)
            children.push_back(control.get());
    }
    return children;
}

void fillContainer(const forms::Form& form, const QString& container, QVBoxLayout* layout, int depth) {
    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows->setRowWrapPolicy(QFormLayout::DontWrapRows);
    auto* buttons = new QGridLayout;
    int buttonCount = 0;

    const std::vector<const Control*> children = childrenOf(form, container);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Control& control = *children[i];
        QWidget* widget = createWidget(control);
        if (widget == nullptr)
            continue;
        switch (control.kind()) {
        case ControlKind::Label:
            // A label followed by a field becomes that row's label, with the field as its widget.
            // The field is created here and skipped by the loop through ++i.
            if (i + 1 < children.size() && isField(children[i + 1]->kind())) {
                rows->addRow(widget, createWidget(*children[i + 1]));
                ++i;
            } else {
                rows->addRow(widget);
            }
            break;
        case ControlKind::CommandButton:
            buttons->addWidget(widget, buttonCount / buttonsPerRow, buttonCount % buttonsPerRow);
            ++buttonCount;
            break;
        case ControlKind::Frame: {
            // The frame widget owns this layout, and its children are added to it by the recursive
            // call.
            auto* frameLayout = new QVBoxLayout(widget);
            // A frame's own frames nest no deeper than the window could draw.
            if (depth < 8)
                fillContainer(form, control.name(), frameLayout, depth + 1);
            rows->addRow(widget);
            break;
        }
        default:
            rows->addRow(widget);
        }
    }
    layout->addLayout(rows);
    // A button grid that was never added to a layout has no parent, so it is deleted here when the
    // container has no buttons.
    if (buttonCount > 0)
        layout->addLayout(buttons);
    else
        delete buttons;
}

} // namespace

QWidget* buildGenericView(const forms::Form& form) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("genericContent"));
    auto* layout = new QVBoxLayout(content);
    fillContainer(form, QString(), layout, 0);
    layout->addStretch();

    // Long windows scroll rather than run off the screen.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(form.name());
    // The whole view is laid out right to left. Child widgets inherit this, and setLeftToRight can
    // switch named controls back.
    scroll->setLayoutDirection(Qt::RightToLeft);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // Content hint plus a 24-pixel margin, width held between 420 and 900, height capped at 700.
    // For example, a hint of 300×1000 gives 324×1024 and a minimum size of 420×700, with the rest
    // scrolling.
    const QSize wanted = content->sizeHint() + QSize(24, 24);
    scroll->setMinimumSize(std::clamp(wanted.width(), 420, 900), std::min(wanted.height(), 700));
    return scroll;
}

} // namespace zorbiut::gui
