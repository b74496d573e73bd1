#pragma once

#include "forms/Form.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QTimer;

namespace zorbiut::gui {

class ControlBinding;

// Binds a window's controls to a widget tree: each control to the widget
// whose object name is the control's (Name, or Name_Index in a control
// array). The view decides nothing: it shows the model and passes on what
// the person does. Timers run as QTimers while their control runs.
class FormView : public QObject {
public:
    // Runs a call into the windows' logic, catching what must not reach Qt.
    using Guard = std::function<void(const std::function<void()>&)>;

    // The view lives as long as root (it is root's child).
    FormView(forms::Form& form, QWidget* root, Guard guard);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    // Lays the named controls' widgets out left to right (all members of an array).
    void setLeftToRight(const QStringList& controlNames);

    // Lets go of the window before it is unloaded: no more observers, timers
    // or calls. The widgets stay as they are.
    void detach();
    bool isDetached() const { return form_ == nullptr; }

    // Runs a call through the guard; answers false when the window went away
    // during it (the view is detached and its widgets must be left alone).
    bool call(const std::function<void()>& action);

    // While the model's state is being written to the widgets, the widgets'
    // own signals are not the person's doing and are ignored.
    bool isApplyingModel() const { return applying_ > 0; }
    class ApplyingModel {
    public:
        explicit ApplyingModel(FormView& view) : view_(view) { ++view_.applying_; }
        ~ApplyingModel() { --view_.applying_; }
        ApplyingModel(const ApplyingModel&) = delete;
        ApplyingModel& operator=(const ApplyingModel&) = delete;

    private:
        FormView& view_;
    };

    QWidget* root() const { return root_; }
    // The control whose widget is this widget or holds it, or nullptr.
    forms::Control* controlOf(const QWidget* widget) const;
    QWidget* widgetOf(const forms::Control& control) const;
    // Controls (timers aside) that found no widget of their name.
    const QStringList& unboundControls() const { return unbound_; }
    QTimer* timerOf(const forms::Control& control) const { return timers_.value(&control); }

    // Called once the model has shown or hidden parts of the window (several
    // changes in one command count once), for the window to take the room
    // they need or give it back.
    std::function<void()> partsShownOrHidden;

private:
    void bind(forms::Control& control);
    ControlBinding* createBinding(forms::Control& control, QWidget* widget);
    void modelChanged(const forms::Control& control, forms::Property property);
    void focusMoved(forms::Control* control);
    void runTimer(const forms::Control& control);
    void noteShownOrHidden();

    forms::Form* form_;
    QPointer<QWidget> root_;
    Guard guard_;
    int applying_ = 0;
    bool shownOrHiddenPending_ = false;
    QHash<const forms::Control*, ControlBinding*> bindings_;
    QHash<const QWidget*, ControlBinding*> byWidget_;
    QHash<const forms::Control*, QTimer*> timers_;
    QStringList unbound_;
};

} // namespace zorbiut::gui
