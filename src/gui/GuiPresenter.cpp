/*
 * Keeps one Qt window per shown form and sends every action that comes from widgets through
 * call(). call() counts how deeply actions are nested, turns the program's end into closing all
 * windows, and shows any other exception in a message box. formShown builds the content from a
 * registered view, or from a generic one, and wraps it in a main or secondary window owned by the
 * topmost modal form. It then binds the content with a FormView and fits it to the screen.
 * runModal turns a nested event loop for each modal form until formUnloaded or endProgram marks
 * that run finished.
 */
#include "gui/GuiPresenter.h"

#include "gui/FormView.h"
#include "gui/FormWindows.h"
#include "gui/GenericView.h"
#include "gui/MessageBoxes.h"
#include "gui/ScreenFit.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <algorithm>

namespace zorbiut::gui {

GuiPresenter::GuiPresenter(forms::Session& session, const ViewFactory& views)
    : session_(session), views_(views) {}

// Every window still shown is retired first. Then each retired window whose deferred deletion has
// not run yet is deleted; for one already gone, data() is nullptr and the delete does nothing.
GuiPresenter::~GuiPresenter() {
    for (auto& [form, shown] : shown_)
        retire(shown);
    shown_.clear();
    for (const QPointer<QWidget>& window : retired_)
        delete window.data();
}

QWidget* GuiPresenter::windowOf(const forms::Form& form) const {
    const auto it = shown_.find(&form);
    return it != shown_.end() ? it->second.window.data() : nullptr;
}

FormView* GuiPresenter::viewOf(const forms::Form& form) const {
    const auto it = shown_.find(&form);
    return it != shown_.end() ? it->second.view.data() : nullptr;
}

// A size set for tests wins; with no primary screen, 1024 by 768 is used.
QSize GuiPresenter::screenSize() const {
    if (screenSize_.isValid())
        return screenSize_;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableSize();
    return {1024, 768};
}

// depth_ counts the actions in progress, including actions run from events handled in a nested
// modal loop while an outer action still waits.
void GuiPresenter::call(const std::function<void()>& action) {
    if (ended_)
        return;
    ++depth_;
    try {
        action();
    } catch (const forms::ProgramEnded&) {
        // The count is put back before ending, so depth_ stays balanced; ended_ then also stops
        // the unloaded forms from being collected.
        --depth_;
        endProgram();
        return;
    } catch (const std::exception& error) {
        // report() blocks in its own message box until it is dismissed; afterwards the program
        // goes on as if the action had returned.
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QStringLiteral("Unexpected failure."));
    }
    --depth_;
    // Unloaded windows go once no window's code is running any more.
    if (depth_ == 0 && modalRuns_.empty() && !ended_)
        session_.collectUnloaded();
}

void GuiPresenter::report(const QString& text) {
    forms::Message message;
    message.title = QStringLiteral("זורבי פרו - שגיאה");
    message.text = text;
    message.icon = forms::MessageIcon::Critical;
    message.rightToLeft = true;
    buildMessageBox(message, promptParent())->exec();
}

// Walks the modal stack from the top and skips the form itself and forms that have no window. For
// example, with stack [A, B] and form B, the owner is A's window. Otherwise the main form's window
// is used, and the main form itself gets nullptr (no owner).
QWidget* GuiPresenter::ownerWindow(const forms::Form& form) const {
    const std::vector<forms::Form*>& modal = session_.modalStack();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it) {
        if (*it != &form) {
            if (QWidget* window = windowOf(**it))
                return window;
        }
    }
    const forms::Form* main = session_.mainForm();
    return main != nullptr && main != &form ? windowOf(*main) : nullptr;
}

QWidget* GuiPresenter::createWindow(forms::Form& form, QWidget* content) {
    CloseRequest closeRequest = [this, &form] { return requestClose(form); };
    if (&form == session_.mainForm())
        return new MainFormWindow(content, std::move(closeRequest));
    auto* dialog = new SecondaryFormWindow(ownerWindow(form), content, std::move(closeRequest));
    const auto& modal = session_.modalStack();
    // A form on the modal stack blocks input to every other window while runModal's loop turns.
    if (std::find(modal.begin(), modal.end(), &form) != modal.end())
        dialog->setWindowModality(Qt::ApplicationModal);
    return dialog;
}

void GuiPresenter::formShown(forms::Form& form) {
    if (ended_)
        return;
    // A form that is already shown is only brought to the front; it never gets a second window.
    if (QWidget* window = windowOf(form)) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    QWidget* content = views_.create(form.name());
    // When the factory has no widget for the form's name, a generic view is built from the form.
    if (content == nullptr)
        content = buildGenericView(form);
    QWidget* window = createWindow(form, content);
    window->setObjectName(form.name() + QStringLiteral("Window"));
    window->setWindowTitle(form.caption());

    // The view sends its widget events back through call(), so they get the same failure handling
    // and depth count.
    auto* view = new FormView(form, content, [this](const std::function<void()>& action) { call(action); });
    view->setLeftToRight(views_.leftToRight(form.name()));
    shown_[&form] = Shown{window, view};

    fitToScreen(*window, screenSize());
    // The view may outlive its window once the window is retired; the guard then skips the refit.
    view->partsShownOrHidden = [this, guarded = QPointer<QWidget>(window)] {
        if (guarded)
            refitToScreen(*guarded, screenSize());
    };
    window->show();
    window->raise();
    window->activateWindow();
    if (forms::Control* focused = form.focused(); focused != nullptr && form.focusObserver)
        form.focusObserver(focused);
}

// Answers whether the window may close. The answer is true when no attached view binds the form.
// Otherwise the session decides, and the window stays while its view is still attached afterwards.
bool GuiPresenter::requestClose(forms::Form& form) {
    const auto it = shown_.find(&form);
    if (it == shown_.end() || !it->second.view || it->second.view->isDetached())
        return true;
    QPointer<FormView> view = it->second.view;
    call([this, &form] { session_.close(form); });
    // The window may go when its form went: unloaded, or the program ended.
    return !view || view->isDetached();
}

// The window is hidden at once but deleted by the event loop, because retiring can start inside
// that window's own close handling. retired_ keeps a guarded pointer so that the destructor can
// delete any window the loop never reached.
void GuiPresenter::retire(Shown& shown) {
    if (shown.view)
        shown.view->detach();
    if (shown.window) {
        shown.window->hide();
        shown.window->deleteLater();
        retired_.push_back(shown.window);
    }
}

// Modal runs waiting on this form end first, so runModal returns once control gets back to its
// loop. Entries in retired_ that are already deleted are pruned here.
void GuiPresenter::formUnloaded(forms::Form& form) {
    for (ModalRun* run : modalRuns_) {
        if (run->form == &form) {
            run->finished = true;
            run->loop->exit();
        }
    }
    const auto it = shown_.find(&form);
    if (it == shown_.end())
        return;
    retire(it->second);
    shown_.erase(it);
    std::erase_if(retired_, [](const QPointer<QWidget>& window) { return window.isNull(); });
}

// exec() repeats until this run is finished or the program ends, so an exit not meant for this run
// restarts the loop. run lives on this stack frame and leaves modalRuns_ before the frame goes.
void GuiPresenter::runModal(forms::Form& form) {
    if (ended_ || !form.isLoaded())
        return;
    QEventLoop loop;
    ModalRun run{&form, &loop, false};
    modalRuns_.push_back(&run);
    while (!run.finished && !ended_ && !session_.hasEnded())
        loop.exec();
    std::erase(modalRuns_, &run);
}

// Safe to call twice. Modal loops are told to exit before the windows are retired, so each nested
// runModal unwinds once control returns to it.
void GuiPresenter::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    for (ModalRun* run : modalRuns_) {
        run->finished = true;
        run->loop->exit();
    }
    for (auto& [form, shown] : shown_)
        retire(shown);
    shown_.clear();
    if (endHandler_)
        endHandler_();
    else
        QCoreApplication::exit(0);
}

} // namespace zorbiut::gui
