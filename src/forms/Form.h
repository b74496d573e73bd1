#pragma once

#include "forms/Control.h"

#include <memory>
#include <vector>

namespace zorbiut::forms {

class Session;

// Why a window is being unloaded, as its QueryUnload handler is told.
enum class UnloadMode { TitleBar = 0, Code = 1 };

// A window: a name, a caption and its controls in control order. A window's
// logic derives from Form, adds its controls in its constructor, wires their
// events, and does its start-up work in load(), which runs the first time
// the program needs the window.
class Form {
public:
    Form(Session& session, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Session& session() const { return session_; }
    const QString& name() const { return name_; }
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    Control& add(ControlKind kind, const QString& name, std::optional<int> index = std::nullopt);
    // Names match case-insensitively, as in the original toolkit.
    Control* find(const QString& name, std::optional<int> index = std::nullopt) const;
    // Throws std::out_of_range for a control the window does not have.
    Control& control(const QString& name, std::optional<int> index = std::nullopt) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // The members of a control array, by index.
    std::vector<Control*> array(const QString& name) const;

    Control* focused() const { return focused_; }
    // Moves the focus: LostFocus of the old control, then GotFocus of the new.
    void setFocus(Control* control);
    // Takes the focus away from the control, firing its LostFocus.
    void leave(Control& control);

    // Every key typed in the window reaches this first; set key to QChar() to swallow it.
    std::function<void(Control& control, QChar& key)> onKeyPress;
    // Every other edit of a field's text by the person (a paste, a cut, a
    // delete, an undo, a drop) reaches this before the text changes. Texts
    // set by the program and choices made with the mouse do not.
    std::function<void(Control& control)> onUserEdit;

    bool isLoaded() const { return loaded_; }

    // A view listens here for the caption and for focus moved by the logic.
    std::function<void(const Form&)> observer;
    std::function<void(Control* focused)> focusObserver;

protected:
    friend class Session;
    // The load handler.
    virtual void load() {}
    // Answer false to keep the window open.
    virtual bool queryUnload(UnloadMode) { return true; }
    virtual void unloaded() {}

private:
    friend class Control;
    void clearOtherOptions(const Control& chosen);

    Session& session_;
    QString name_;
    QString caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focused_ = nullptr;
    bool loaded_ = false;
};

} // namespace zorbiut::forms
