/*
 * Tracks which windows are loaded and shown. main_ is the first window shown, modal_ is the stack
 * of modal windows above it, and the active window is the top of that stack, or main_ when it is
 * empty. Showing and unloading are reported to the transcript and the presenter when these are
 * set. Unloading the main window ends the program, and ending always throws ProgramEnded.
 */
#include "forms/Session.h"

#include "forms/Transcript.h"

#include <algorithm>
#include <stdexcept>

namespace zorbiut::forms {

Session::Session(platform::Platform& platform, Prompts& prompts) : platform_(platform), prompts_(&prompts) {}

Session::~Session() = default;

void Session::loadForm(Form& form) {
    // loaded_ is set before load() runs, so code in load that shows the window passes the isLoaded
    // check.
    form.loaded_ = true;
    form.load();
}

void Session::show(Form& form) {
    if (!form.isLoaded())
        throw std::logic_error("showing a window that is not loaded");
    // Only the first window shown becomes main_, and showing it again does nothing. Any other
    // non-modal window is reported each time it is shown.
    const bool alreadyShown = &form == main_;
    if (main_ == nullptr)
        main_ = &form;
    if (alreadyShown)
        return;
    if (transcript_ != nullptr)
        transcript_->windowOpened(form);
    if (presenter_ != nullptr)
        presenter_->formShown(form);
}

void Session::showModal(Form& form) {
    if (!form.isLoaded())
        throw std::logic_error("showing a window that is not loaded");
    modal_.push_back(&form);
    if (transcript_ != nullptr)
        transcript_->windowOpened(form);
    if (presenter_ != nullptr) {
        presenter_->formShown(form);
        presenter_->runModal(form);
    }
    // A program that ended while the modal window was open throws again here, so control does not
    // go back to the code that showed the modal window.
    if (ended_)
        throw ProgramEnded{};
}

void Session::unload(Form& form) {
    unloadForm(form, UnloadMode::Code);
}

bool Session::close(Form& form) {
    return unloadForm(form, UnloadMode::TitleBar);
}

bool Session::unloadForm(Form& form, UnloadMode mode) {
    if (!form.isLoaded())
        return true;
    // A window that refuses in queryUnload stays loaded and false is returned; unload ignores that
    // result.
    if (!form.queryUnload(mode))
        return false;
    form.loaded_ = false;
    form.unloaded();
    // wasShown is worked out before the window leaves modal_, so only a main or modal window gets
    // a closed entry.
    const bool wasShown = &form == main_ || std::find(modal_.begin(), modal_.end(), &form) != modal_.end();
    if (wasShown && transcript_ != nullptr)
        transcript_->windowClosed(form);
    std::erase(modal_, &form);
    if (presenter_ != nullptr)
        presenter_->formUnloaded(form);
    // The window's code may still be running (it may have unloaded itself),
    // so the instance lives on until collectUnloaded().
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (it->second.get() == &form) {
            unloaded_.push_back(std::move(it->second));
            forms_.erase(it);
            break;
        }
    }
    // Unloading main_ throws ProgramEnded through end(), so the return below is reached only for
    // other windows.
    if (&form == main_)
        end();
    return true;
}

Form* Session::activeForm() const {
    if (!modal_.empty())
        return modal_.back();
    return main_;
}

void Session::end() {
    if (!ended_) {
        ended_ = true;
        if (transcript_ != nullptr)
            transcript_->programEnded(activeForm());
    }
    // The throw happens on every call, even after the program has already ended, so a repeated end
    // still unwinds.
    throw ProgramEnded{};
}

} // namespace zorbiut::forms
