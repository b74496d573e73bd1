/*
 * Exercises two maintenance controls on the designed main window. The setup puts two components in
 * the package folder and one line in the version log, then builds the same prompts, session, views
 * and presenter chain as the program does. The first test checks that the component box fills only
 * on taking focus and that a choice enables the copy button. The second opens the log viewer as a
 * modal secondary window, reads it and closes it.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "distrib/MaintenanceCommands.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/FormWindows.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "support/AppWorkstation.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zorbiut::testing {
namespace {

const QString clientFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");

// The designed main window with the maintenance commands, on a workstation
// whose package folder holds components and whose version program kept a log.
class EditionCommandsViewTest : public ::testing::Test {
protected:
    // Two component files and a one-line log are the only data the tests below expect to see.
    void SetUp() override {
        workstation.installOn('C');
        workstation.builder()
            .file(clientFolder + QStringLiteral("HAFAZA.INI"),
                  ansiLines({QStringLiteral("DISTRIB=C:\\GUI\\"), QStringLiteral("USERNAME=IDP12345"),
                             QStringLiteral("ZRBGROUP=C:\\")}))
            .file(QStringLiteral("C:\\GUI\\DISTRIB\\ZRBGRID.OCX"), "MZ")
            .file(QStringLiteral("C:\\GUI\\DISTRIB\\ZrbCrypt.dll"), "MZ")
            .file(clientFolder + QStringLiteral("ZORBIVER.LOG"),
                  ansiLines({QStringLiteral("COPY ZRBGRID.OCX")}));
        platform::HostPlatform& host = workstation.platform();
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        presenter->setEndHandler([this] { ++programEnds; });
        session->setPresenter(presenter.get());
        presenter->call([this] {
            distrib::attachMaintenanceCommands(*session);
            app::startProgram(*session, QString());
        });
        form = session->mainForm();
        ASSERT_NE(form, nullptr);
        view = presenter->viewOf(*form);
        ASSERT_NE(view, nullptr);
        QCoreApplication::processEvents();
    }

    // Presenter before session, then deferred deletes, then the check that no queued modal handler
    // was left unused.
    void TearDown() override {
        EXPECT_EQ(programEnds, 0);
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModalAnswers::expectModalsAnswered();
    }

    // Null when the control's widget is not a W, which the tests then assert against.
    template <typename W> W* widgetOf(const QString& name) const {
        return qobject_cast<W*>(view->widgetOf(form->control(name)));
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    int programEnds = 0;
    forms::Form* form = nullptr;
    gui::FormView* view = nullptr;
};

TEST_F(EditionCommandsViewTest, ComponentListFillsWhenTheBoxTakesTheFocusAndAChoiceEnablesTheCopy) {
    auto* list = widgetOf<QComboBox>(QStringLiteral("CMB_COPY_DLL"));
    auto* copy = widgetOf<QPushButton>(QStringLiteral("CMD_COPY_DLL"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(copy, nullptr);
    // Disabled first so that only the later choice can enable it.
    presenter->call([this] { form->control(QStringLiteral("CMD_COPY_DLL")).setEnabled(false); });
    ASSERT_FALSE(copy->isEnabled());

    // Qt gives focus to a widget in an inactive window only when that window becomes active, so
    // the window is activated before focusing the box.
    presenter->windowOf(*form)->activateWindow();
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("ZRBGRID.OCX"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("ZrbCrypt.dll"));

    // Down moves to an entry, and that choice is what enables the copy button.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(list->currentText().isEmpty());
    EXPECT_TRUE(copy->isEnabled());
}

TEST_F(EditionCommandsViewTest, LogButtonOpensTheReadOnlyViewer) {
    auto* button = widgetOf<QPushButton>(QStringLiteral("CMD_VIEW_ZORBIVERLOG"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisibleTo(presenter->windowOf(*form)));
    QString shown;
    bool readOnly = false;
    // Runs while the viewer is open modally. It reads the log text and its read-only state, then
    // closes through cmdClose so that the click on the log button can return.
    ModalAnswers::when<gui::SecondaryFormWindow>([&](gui::SecondaryFormWindow& window) {
        auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("txtLog"));
        ASSERT_NE(log, nullptr);
        shown = log->toPlainText();
        readOnly = log->isReadOnly();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("COPY ZRBGRID.OCX\n"));
    EXPECT_TRUE(readOnly);
    // Closing the viewer must also remove it from the session's stack of modal forms.
    EXPECT_TRUE(session->modalStack().empty());
}

} // namespace
} // namespace zorbiut::testing
