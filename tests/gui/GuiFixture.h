#pragma once

#include "forms/Session.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "platform/HostPlatform.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zorbiut::testing {

// A temporary workstation (drive C only), the Qt prompts and the presenter,
// with the program's end recorded instead of ending the test run.
class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows a window as the program shows its main window.
    template <typename T> T& showMain() {
        T* shown = nullptr;
        presenter->call([&] {
            T& form = session->form<T>();
            session->show(form);
            shown = &form;
        });
        return *shown;
    }
    QWidget* windowOf(const forms::Form& form) const { return presenter->windowOf(form); }
    template <typename W> W* widget(const forms::Form& form, const QString& name) const {
        QWidget* window = windowOf(form);
        return window != nullptr ? window->findChild<W*>(name) : nullptr;
    }
    // The host folder of drive C.
    QString driveC() const;
    // Saves a picture of the window beside the test program, for review.
    void savePicture(QWidget& window, const QString& name) const;

    QTemporaryDir dir;
    std::unique_ptr<platform::HostPlatform> platform;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    int programEnds = 0;
};

} // namespace zorbiut::testing
