#pragma once

#include "forms/Session.h"
#include "gui/ViewFactory.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QEventLoop;

namespace zorbiut::gui {

class FormView;

// Puts the windows on screen with Qt Widgets. Every call from a widget into
// the windows' logic goes through call(): the end of the program closes
// every window and ends the event loop; any other failure is shown in a
// message box and the program goes on.
//
// Start-up (main.cpp):
//   gui::configureApplication(app);
//   gui::GuiPresenter presenter(session, views);
//   session.setPresenter(&presenter);
//   presenter.call([&] { session.show(session.form<app::Phafprm>()); });
//   return presenter.hasEnded() ? 0 : app.exec();
class GuiPresenter : public forms::Presenter {
public:
    GuiPresenter(forms::Session& session, const ViewFactory& views);
    ~GuiPresenter() override;
    GuiPresenter(const GuiPresenter&) = delete;
    GuiPresenter& operator=(const GuiPresenter&) = delete;

    void formShown(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;
    void runModal(forms::Form& form) override;

    void call(const std::function<void()>& action);

    bool hasEnded() const { return ended_; }
    // What ending the program does once the windows are closed; by default it
    // ends the application's event loop with status 0.
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

    // The room on screen the windows are fitted to: the primary screen's,
    // unless set (tests check the windows on several screens).
    QSize screenSize() const;
    void setScreenSize(QSize size) { screenSize_ = size; }

    // The window showing a form, and its binder; nullptr when not shown.
    QWidget* windowOf(const forms::Form& form) const;
    FormView* viewOf(const forms::Form& form) const;

private:
    struct Shown {
        QPointer<QWidget> window;
        QPointer<FormView> view;
    };
    struct ModalRun {
        const forms::Form* form;
        QEventLoop* loop;
        bool finished;
    };

    QWidget* createWindow(forms::Form& form, QWidget* content);
    QWidget* ownerWindow(const forms::Form& form) const;
    bool requestClose(forms::Form& form);
    void retire(Shown& shown);
    void endProgram();
    void report(const QString& text);

    forms::Session& session_;
    const ViewFactory& views_;
    std::map<const forms::Form*, Shown> shown_;
    std::vector<QPointer<QWidget>> retired_;
    std::vector<ModalRun*> modalRuns_;
    std::function<void()> endHandler_;
    QSize screenSize_;
    int depth_ = 0;
    bool ended_ = false;
};

} // namespace zorbiut::gui
