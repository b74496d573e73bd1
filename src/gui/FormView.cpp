/*
 * Builds the link between a form's controls and an existing widget tree. Timer controls get a
 * QTimer; every other control is matched by object name to a widget and given a binding chosen by
 * that widget's type. Model changes arrive through the controls' observers and are written to the
 * widgets inside an ApplyingModel scope, so the bindings ignore the signals this raises. What the
 * person does comes back through call(), which runs the guard and reports whether the window was
 * detached meanwhile. Several visibility changes are folded into one deferred partsShownOrHidden
 * call.
 */
#include "gui/FormView.h"

#include "gui/ButtonBinding.h"
#include "gui/CaptionBinding.h"
#include "gui/ComboBinding.h"
#include "gui/GridBinding.h"
#include "gui/ListBinding.h"
#include "gui/PlainTextBinding.h"
#include "gui/TextBinding.h"
#include "gui/WidgetNames.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

namespace zorbiut::gui {

using forms::Control;
using forms::ControlKind;
using forms::Property;

FormView::FormView(forms::Form& form, QWidget* root, Guard guard)
    : QObject(root), form_(&form), root_(root), guard_(std::move(guard)) {
    for (const auto& control : form.controls())
        bind(*control);
    // root_ is a QPointer, so a caption change arriving after the root widget is gone does
    // nothing.
    form.observer = [this](const forms::Form& changed) {
        if (root_)
            root_->window()->setWindowTitle(changed.caption());
    };
    form.focusObserver = [this](Control* control) { focusMoved(control); };
}

FormView::~FormView() {
    detach();
}

void FormView::bind(Control& control) {
    // A timer has no widget: it gets its own QTimer, named like a widget, and an observer that
    // only reacts to the Timer property.
    if (control.kind() == ControlKind::Timer) {
        auto* timer = new QTimer(this);
        timer->setObjectName(widgetNameOf(control));
        timers_.insert(&control, timer);
        // The control is captured by reference and checked again at each tick, so nothing runs for
        // a control that is not running or has no onTimer handler. Once the view is detached,
        // call() runs nothing.
        connect(timer, &QTimer::timeout, this, [this, &control] {
            call([&control] {
                if (control.isTimerRunning() && control.onTimer)
                    control.onTimer();
            });
        });
        control.observer = [this](const Control& changed, Property property) {
            if (property == Property::Timer)
                runTimer(changed);
        };
        runTimer(control);
        return;
    }
    const QString name = widgetNameOf(control);
    // findChild searches the whole tree under root. A control with no widget of its name is only
    // recorded in unbound_ and gets no observer, so its model changes reach no widget.
    QWidget* widget = root_->findChild<QWidget*>(name);
    if (widget == nullptr) {
        unbound_.append(control.id());
        return;
    }
    ControlBinding* binding = createBinding(control, widget);
    bindings_.insert(&control, binding);
    byWidget_.insert(widget, binding);
    // An editable combo's line edit is registered too, so controlOf maps focus or events inside it
    // to the combo's control.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr)
        byWidget_.insert(combo->lineEdit(), binding);
    control.observer = [this](const Control& changed, Property property) { modelChanged(changed, property); };
    // The initial state is written with the model flagged as applying, so the signals it raises
    // are not taken as the person's input.
    const ApplyingModel applying(*this);
    binding->refreshAll();
}

// The first type that matches decides. Any widget not of these types, such as a label or a group
// box, falls back to a CaptionBinding.
ControlBinding* FormView::createBinding(Control& control, QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return new TextBinding(*this, control, edit);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        return new PlainTextBinding(*this, control, lines);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return new ComboBinding(*this, control, combo);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        return new ListBinding(*this, control, list);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return new ButtonBinding(*this, control, button);
    if (auto* table = qobject_cast<QTableWidget*>(widget))
        return new GridBinding(*this, control, table);
    return new CaptionBinding(*this, control, widget);
}

void FormView::setLeftToRight(const QStringList& controlNames) {
    for (ControlBinding* binding : std::as_const(bindings_)) {
        // Names are compared without case, so every member of a control array, which all share one
        // name, is switched.
        if (controlNames.contains(binding->control().name(), Qt::CaseInsensitive) && binding->widget())
            binding->widget()->setLayoutDirection(Qt::LeftToRight);
    }
}

// A second call returns at once. The bindings and widgets stay, but call() refuses work from then
// on, and runTimer will not restart a stopped timer.
void FormView::detach() {
    if (form_ == nullptr)
        return;
    for (const auto& control : form_->controls())
        control->observer = nullptr;
    form_->observer = nullptr;
    form_->focusObserver = nullptr;
    form_ = nullptr;
    for (QTimer* timer : std::as_const(timers_))
        timer->stop();
}

bool FormView::call(const std::function<void()>& action) {
    if (isDetached())
        return false;
    guard_(action);
    // Detachment is checked again after the action, because the action itself may unload the
    // window and detach the view.
    return !isDetached();
}

Control* FormView::controlOf(const QWidget* widget) const {
    // The walk goes from the widget up through its parents, so a part inside a bound widget (a
    // table's viewport, say) maps to that widget's control. It stops at root.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (ControlBinding* binding = byWidget_.value(w))
            return &binding->control();
        if (w == root_)
            break;
    }
    return nullptr;
}

QWidget* FormView::widgetOf(const Control& control) const {
    ControlBinding* binding = bindings_.value(&control);
    return binding != nullptr ? binding->widget() : nullptr;
}

void FormView::modelChanged(const Control& control, Property property) {
    if (ControlBinding* binding = bindings_.value(&control)) {
        const ApplyingModel applying(*this);
        binding->refresh(property);
    }
    // Each change to Visible also schedules the window's room adjustment, after the binding has
    // been refreshed.
    if (property == Property::Visible)
        noteShownOrHidden();
}

// The first call posts a zero-delay single shot, and later calls return until it runs. For
// example, three controls hidden in one command give one partsShownOrHidden call once control
// returns to the event loop. The single shot is tied to this view, so it does not run after the
// view is destroyed.
void FormView::noteShownOrHidden() {
    if (shownOrHiddenPending_)
        return;
    shownOrHiddenPending_ = true;
    QTimer::singleShot(0, this, [this] {
        shownOrHiddenPending_ = false;
        if (!isDetached() && partsShownOrHidden)
            partsShownOrHidden();
    });
}

void FormView::focusMoved(Control* control) {
    // Moving the focus raises focus events in the bindings; the applying flag keeps them from
    // being reported back to the model.
    const ApplyingModel applying(*this);
    if (control == nullptr) {
        // The focus leaves the field for no other: the window keeps no focused field.
        if (QWidget* focused = root_ ? root_->focusWidget() : nullptr;
            focused != nullptr && controlOf(focused))
            focused->clearFocus();
        return;
    }
    // A disabled widget is not given the focus.
    if (QWidget* widget = widgetOf(*control); widget != nullptr && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

void FormView::runTimer(const Control& control) {
    QTimer* timer = timers_.value(&control);
    if (timer == nullptr)
        return;
    // The detached check keeps a model change arriving after detach from starting the timer again.
    if (control.isTimerRunning() && !isDetached())
        timer->start(control.interval());
    else
        timer->stop();
}

} // namespace zorbiut::gui
