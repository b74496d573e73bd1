#pragma once

#include "forms/Control.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

class QKeyEvent;
class QFocusEvent;

namespace zorbiut::gui {

class FormView;

// Keeps one control and its widget in step. The model's changes are written
// to the widget while the view ignores the widget's own signals, so no event
// fires twice; what the person does to the widget reaches the model through
// forms/UserInput, inside the view's guard. Subclasses handle one widget type.
class ControlBinding : public QObject {
public:
    ControlBinding(FormView& view, forms::Control& control, QWidget* widget);

    forms::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // Writes the control's state to the widget (called with the view's
    // guard against widget signals raised).
    virtual void refresh(forms::Property property);
    void refreshAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Also watches a part of the widget (a combo's line edit, a list's viewport).
    void watch(QObject* part) { part->installEventFilter(this); }
    // A key pressed in the widget; answer true to swallow it. By default the
    // window and the control see a printable key and the widget handles it.
    virtual bool keyPressed(QKeyEvent* event);
    // The widget's size or font changed (the window was fitted to the screen).
    virtual void resized() {}
    // True when a widget signal comes from the person, not from a model refresh.
    bool fromUser() const;

    FormView& view_;
    forms::Control& control_;
    QPointer<QWidget> widget_;

private:
    void focusIn(const QFocusEvent& event);
    void focusOut(const QFocusEvent& event);
    void applyColor();
    void applyGeometry();
    bool designFillsBackground_;
};

// The key a person typed, as the windows see it: a printable character or a
// backspace ('\b'); nullopt for anything else (arrows, Delete, shortcuts).
std::optional<QChar> typedKey(const QKeyEvent& event);

} // namespace zorbiut::gui
