/*
 * Links a form control to its Qt widget in both directions. refresh() pushes one model property to
 * the widget, and refreshAll() pushes them all in a fixed order. The event filter installed on the
 * widget turns focus, mouse-enter, double-click and key events into model calls through
 * view_.call(), but only while fromUser() holds, so events the view causes itself while applying
 * the model are not fed back. Subclasses override refresh(), keyPressed() and resized() for their
 * widget type.
 */
#include "gui/ControlBinding.h"

#include "forms/Form.h"
#include "forms/UserInput.h"
#include "gui/FormView.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace zorbiut::gui {

using forms::Property;

// Keys held with Control, Alt or Meta never count as typed; backspace maps to '\b', and otherwise
// only a single printable character counts, so Enter, Tab or an arrow gives nothing.
std::optional<QChar> typedKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (event.key() == Qt::Key_Backspace)
        return QChar(u'\b');
    const QString text = event.text();
    if (text.size() == 1 && text.front().isPrint())
        return text.front();
    return std::nullopt;
}

ControlBinding::ControlBinding(FormView& view, forms::Control& control, QWidget* widget)
    : QObject(&view), view_(view), control_(control), widget_(widget),
      designFillsBackground_(widget->autoFillBackground()) {
    widget->installEventFilter(this);
}

bool ControlBinding::fromUser() const {
    return !view_.isDetached() && !view_.isApplyingModel();
}

void ControlBinding::refreshAll() {
    // Items comes before Text and ListIndex, so a list's entries exist by the time its current
    // index is written; Selection is not in this list.
    for (const Property property :
         {Property::Items, Property::Text, Property::Caption, Property::ListIndex, Property::Value,
          Property::Cells, Property::CurrentCell, Property::Editing, Property::Visible, Property::Enabled,
          Property::ToolTip, Property::Color, Property::Geometry})
        refresh(property);
}

void ControlBinding::refresh(Property property) {
    if (!widget_)
        return;
    switch (property) {
    case Property::Visible:
        widget_->setVisible(control_.isVisible());
        break;
    case Property::Enabled:
        widget_->setEnabled(control_.isEnabled());
        break;
    case Property::ToolTip:
        widget_->setToolTip(control_.toolTip());
        break;
    case Property::Color:
        applyColor();
        break;
    case Property::Geometry:
        applyGeometry();
        break;
    default:
        break;
    }
}

void ControlBinding::applyColor() {
    const std::optional<unsigned> color = control_.color();
    if (!color) {
        // A cleared colour returns the widget to the default palette.
        widget_->setPalette(QPalette());
        // A panel that covers others is opaque by design.
        widget_->setAutoFillBackground(designFillsBackground_);
        return;
    }
    const QColor background = QColor::fromRgb(QRgb(*color));
    QPalette palette = widget_->palette();
    // The window, base and button roles all take the colour, so a panel, a text field and a button
    // each show it as their background.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void ControlBinding::applyGeometry() {
    // Only widgets the design places by hand follow the window's twips;
    // the rest sit in layouts.
    if (!widget_->property("twipsPlaced").toBool())
        return;
    // At 96 logical dpi a twip is 96/1440 pixels, so 1440 twips give 96 pixels and 15 twips give
    // 1; adding 0.5 rounds positive values to the nearest pixel.
    const double pixelsPerTwip = widget_->logicalDpiX() / 1440.0;
    const auto pixels = [pixelsPerTwip](int twips) { return int(twips * pixelsPerTwip + 0.5); };
    widget_->setGeometry(pixels(control_.left()), pixels(control_.top()), pixels(control_.width()),
                         pixels(control_.height()));
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    // Resize and font changes reach resized() before the fromUser() test, so size fitting also
    // runs for changes the model makes.
    if (watched == widget_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        resized();
    if (!fromUser() || !widget_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(static_cast<const QFocusEvent&>(*event));
        break;
    case QEvent::FocusOut:
        focusOut(static_cast<const QFocusEvent&>(*event));
        break;
    case QEvent::Enter:
        // Entering the widget fires MouseMove only for a shown, enabled control that has a
        // handler.
        if (control_.isShown() && control_.isEnabled() && control_.onMouseMove)
            view_.call([this] { control_.onMouseMove(); });
        break;
    case QEvent::MouseButtonDblClick:
        view_.call([this] {
            forms::focusByMouse(control_);
            if (control_.onDblClick)
                control_.onDblClick();
        });
        break;
    case QEvent::KeyPress:
        // The subclass's answer decides whether Qt still handles the key.
        return keyPressed(static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return false;
}

namespace {
// Focus moves that the windows see: not a window becoming active again, nor
// a popup (a combo's list, a menu) taking the keyboard for a moment.
bool movesFocus(const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}
} // namespace

void ControlBinding::focusIn(const QFocusEvent& event) {
    if (movesFocus(event))
        view_.call([this] { control_.form().setFocus(&control_); });
}

void ControlBinding::focusOut(const QFocusEvent& event) {
    if (!movesFocus(event))
        return;
    // The focus is already on its new widget; when that is one of this
    // window's controls, its focus-in moves the window's focus in one step.
    const forms::Control* next = view_.controlOf(QApplication::focusWidget());
    // When the focus lands on another of this window's controls nothing happens here; only a move
    // to something outside the window's controls calls leave().
    if (next != nullptr)
        return;
    view_.call([this] { control_.form().leave(control_); });
}

bool ControlBinding::keyPressed(QKeyEvent* event) {
    const std::optional<QChar> key = typedKey(*event);
    // Backspace and keys that typedKey() rejects go straight to Qt; for any other key the model
    // hears it first, and the event is kept from Qt only when view_.call() reports failure.
    if (!key || *key == u'\b')
        return false;
    // Buttons and lists do their own thing with the key after the window saw it.
    return !view_.call([this, key] { forms::pressKey(control_, *key); });
}

} // namespace zorbiut::gui
