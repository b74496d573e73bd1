#pragma once

#include "forms/Form.h"
#include "forms/Prompts.h"
#include "platform/Platform.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zorbiut::forms {

class Transcript;

// Thrown by Session::end() to end the program from wherever the logic stands,
// as the original toolkit's End statement did. Deliberately not a
// std::exception, so that a window's own error handling never swallows it.
struct ProgramEnded {};

// What puts windows in front of someone: the Qt views, or the script runner.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void formShown(Form& form) = 0;
    virtual void formUnloaded(Form& form) = 0;
    // Returns once the modal window is no longer loaded (or the program ended).
    virtual void runModal(Form& form) = 0;
};

// The running program: its windows, the host and the prompts.
class Session {
public:
    Session(platform::Platform& platform, Prompts& prompts);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Platform& platform() const { return platform_; }
    Prompts& prompts() const { return *prompts_; }
    void setPrompts(Prompts& prompts) { prompts_ = &prompts; }
    void setPresenter(Presenter* presenter) { presenter_ = presenter; }
    void setTranscript(Transcript* transcript) { transcript_ = transcript; }
    Transcript* transcript() const { return transcript_; }

    // The window of type T, loading it (running its load handler) the first
    // time the program needs it, shown or not.
    template <typename T> T& form() {
        const std::type_index type(typeid(T));
        if (auto it = forms_.find(type); it != forms_.end())
            return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>(*this);
        T& window = *created;
        forms_.emplace(type, std::move(created));
        loadForm(window);
        return window;
    }
    template <typename T> bool isLoaded() const { return forms_.count(std::type_index(typeid(T))) != 0; }

    // Program-wide values of type T, made on first use and kept for the run.
    template <typename T> T& shared() {
        auto& slot = shared_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Shows a window without waiting; the first one shown is the main window.
    void show(Form& form);
    // Shows a window modally; returns when it has been unloaded.
    void showModal(Form& form);
    // Unloads a window from code. Unloading the main window ends the program.
    void unload(Form& form);
    // Closes a window by its title bar; its QueryUnload may refuse.
    bool close(Form& form);

    Form* mainForm() const { return main_; }
    // The topmost modal window, or the main window.
    Form* activeForm() const;
    const std::vector<Form*>& modalStack() const { return modal_; }

    [[noreturn]] void end();
    bool hasEnded() const { return ended_; }

    // Destroys windows unloaded earlier; call where no window's code is running.
    void collectUnloaded() { unloaded_.clear(); }

private:
    void loadForm(Form& form);
    bool unloadForm(Form& form, UnloadMode mode);

    platform::Platform& platform_;
    Prompts* prompts_;
    Presenter* presenter_ = nullptr;
    Transcript* transcript_ = nullptr;
    // Declared before the windows, so that it outlives them.
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    Form* main_ = nullptr;
    std::vector<Form*> modal_;
    bool ended_ = false;
};

} // namespace zorbiut::forms
