/*
 * Keeps a window's owned controls and its focus. add() appends each control and sets its tab index
 * from its position. find(), control() and array() look controls up by name, ignoring case, and by
 * array index. setFocus() and leave() move the single focused pointer, telling the view before the
 * controls' own handlers. clearOtherOptions(), reached from Control, clears every other set option
 * button in the chosen one's container.
 */
#include "forms/Form.h"

#include <stdexcept>

namespace zorbiut::forms {

Form::Form(Session& session, QString name) : session_(session), name_(std::move(name)) {}

Form::~Form() = default;

void Form::setCaption(const QString& caption) {
    // Setting the same caption again does nothing, so the observer hears only real changes.
    if (caption == caption_)
        return;
    caption_ = caption;
    if (observer)
        observer(*this);
}

Control& Form::add(ControlKind kind, const QString& name, std::optional<int> index) {
    // The index is compared too, so a plain control and an array member may share a name, but
    // "Text1" and "TEXT1" with the same index collide.
    if (find(name, index) != nullptr)
        throw std::logic_error("duplicate control " + name.toStdString());
    controls_.push_back(std::make_unique<Control>(*this, kind, name, index));
    Control& control = *controls_.back();
    // The tab order is the order of adding: the third control added gets tab index 2.
    control.setTabIndex(int(controls_.size()) - 1);
    return control;
}

Control* Form::find(const QString& name, std::optional<int> index) const {
    for (const auto& control : controls_) {
        if (control->index() == index && control->name().compare(name, Qt::CaseInsensitive) == 0)
            return control.get();
    }
    return nullptr;
}

Control& Form::control(const QString& name, std::optional<int> index) const {
    Control* control = find(name, index);
    if (control == nullptr)
        throw std::out_of_range(name_.toStdString() + " has no control " + name.toStdString());
    return *control;
}

std::vector<Control*> Form::array(const QString& name) const {
    std::vector<Control*> members;
    for (const auto& control : controls_) {
        // Only indexed controls count, in the order they were added; a plain control of the same
        // name is left out.
        if (control->index() && control->name().compare(name, Qt::CaseInsensitive) == 0)
            members.push_back(control.get());
    }
    return members;
}

void Form::setFocus(Control* control) {
    if (control == focused_)
        return;
    Control* previous = focused_;
    focused_ = control;
    if (focusObserver)
        focusObserver(control);
    if (previous != nullptr && previous->onLostFocus)
        previous->onLostFocus();
    // If the old control's LostFocus handler moved the focus elsewhere, the new control's GotFocus
    // is skipped.
    if (control != nullptr && focused_ == control && control->onGotFocus)
        control->onGotFocus();
}

void Form::leave(Control& control) {
    if (focused_ == &control) {
        focused_ = nullptr;
        if (focusObserver)
            focusObserver(nullptr);
    }
    // LostFocus fires even when the control did not hold the focus.
    if (control.onLostFocus)
        control.onLostFocus();
}

void Form::clearOtherOptions(const Control& chosen) {
    for (const auto& control : controls_) {
        if (control.get() != &chosen && control->kind() == ControlKind::OptionButton &&
            control->container() == chosen.container() && control->value() != 0) {
            control->setValue(0);
        }
    }
}

} // namespace zorbiut::forms
