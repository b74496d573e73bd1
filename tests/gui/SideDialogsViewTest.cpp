/*
 * Runs the whole program with its designed views on a demo workstation written into a temporary
 * folder, then opens the client settings window from the main window's CMD_EMU_INI button and from
 * there one side dialog per test. Each test calls start, optionally with a command line, then
 * openFromSettings with the button that opens the dialog, the dialog's cancel button and a check.
 * Modal windows are taken by nested ModalAnswers handlers: the outer one takes the settings
 * window, and the inner one, registered only while the settings window is up, takes the dialog it
 * opens. TearDown destroys presenter and session, flushes deferred deletions and then calls
 * ModalAnswers::expectModalsAnswered.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "forms/Session.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "platform/HostPlatform.h"
#include "program/WholeProgram.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zorbiut::testing {
namespace {

// The whole program with its designed windows on the demo workstation, the
// client settings window opened as a technician opens it.
class SideDialogsView : public ::testing::Test {
protected:
    // Used in place of SetUp so that each test can pass its own command line; error carries the
    // reason from writeDemoWorkstation and open into the failure messages.
    void start(const QString& commandLine = {}) {
        ASSERT_TRUE(dir.isValid());
        QString error;
        const QString profile = program::writeDemoWorkstation(dir.path(), &error);
        ASSERT_FALSE(profile.isEmpty()) << error.toStdString();
        host = platform::HostPlatform::open(profile, &error);
        ASSERT_TRUE(host) << error.toStdString();
        // The prompts capture this host by reference; members are declared so that host is
        // destroyed after prompts and before the temporary folder.
        platform::HostPlatform& h = *host;
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&h](const QString& hostPath) { return h.windowsPathOf(hostPath); },
                             [&h](const QString& windowsPath) { return h.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(h, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        // Program ends are not counted in these tests.
        presenter->setEndHandler([] {});
        session->setPresenter(presenter.get());
        // All program parts are attached before the program starts inside presenter->call.
        program::attachAllParts(*session);
        presenter->call([&] { app::startProgram(*session, commandLine); });
        mainWindow = presenter->windowOf(*session->mainForm());
        ASSERT_NE(mainWindow, nullptr);
    }

    void TearDown() override {
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Modal answers are checked only after every window has been destroyed.
        ModalAnswers::expectModalsAnswered();
    }

    // The button must exist and be visible before it is clicked; a failed assertion returns from
    // click only.
    static void click(QWidget& window, const QString& name) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void savePicture(QWidget& window, const QString& name) {
        const QImage image = window.grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString file = QCoreApplication::applicationDirPath() + u"/gui-"_s + name + u".png"_s;
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    // Opens the client settings window, presses the button there and hands
    // the window it opens to the check; both windows are cancelled after it.
    void openFromSettings(const QString& button, const QString& cancel,
                          const std::function<void(QDialog&)>& check) {
        // seen is set only by the inner handler, so it stays false when the button opened no
        // dialog.
        bool seen = false;
        ModalAnswers::when<QDialog>([&](QDialog& settingsWindow) {
            // Registered from inside the outer handler, while the settings window is already up,
            // for the dialog the button opens next.
            ModalAnswers::when<QDialog>([&](QDialog& opened) {
                seen = true;
                EXPECT_EQ(opened.layoutDirection(), Qt::RightToLeft);
                check(opened);
                // Closes the dialog through its own cancel button, whose object name differs per
                // dialog (CMD_BITUL, Cmd_Bitul, cmdBitul) because names are matched exactly.
                click(opened, cancel);
            });
            // Once the click on button has come back, the settings window is cancelled through
            // cmdBitul.
            click(settingsWindow, button);
            click(settingsWindow, u"cmdBitul"_s);
        });
        // Pressing CMD_EMU_INI on the main window opens the settings window that the outer handler
        // takes.
        click(*mainWindow, u"CMD_EMU_INI"_s);
        EXPECT_TRUE(seen) << button.toStdString() << " opened no window";
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::HostPlatform> host;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    QWidget* mainWindow = nullptr;
};

TEST_F(SideDialogsView, TheSqlSettingsShowTheDemoConnection) {
    start();
    openFromSettings(u"CMDEMU_SQL"_s, u"CMD_BITUL"_s, [](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), u"הגדרות SQL"_s);
        auto* yes = window.findChild<QRadioButton*>(u"optYes"_s);
        auto* certificate = window.findChild<QLineEdit*>(u"txtCert"_s);
        auto* server = window.findChild<QLineEdit*>(u"txtSrv"_s);
        ASSERT_TRUE(yes && certificate && server) << "not the designed view";
        EXPECT_TRUE(yes->isChecked());
        EXPECT_TRUE(certificate->isVisible());
        EXPECT_EQ(certificate->text(), u"ZorbiSql.cer"_s);
        EXPECT_EQ(server->text(), u"portal.zorbi.co.il"_s);
        EXPECT_EQ(server->layoutDirection(), Qt::LeftToRight);
        savePicture(window, u"Sqlhgd"_s);
        // Choosing optNo hides the certificate field that optYes shows.
        QTest::mouseClick(window.findChild<QRadioButton*>(u"optNo"_s), Qt::LeftButton);
        EXPECT_FALSE(certificate->isVisible());
    });
}

TEST_F(SideDialogsView, TheActuarialSetupShowsTheDemoCompanies) {
    start();
    openFromSettings(u"Cmd_Actu"_s, u"Cmd_Bitul"_s, [](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), u"הגדרת מודול אקטואריה"_s);
        auto* grid = window.findChild<QTableWidget*>(u"Vs"_s);
        ASSERT_NE(grid, nullptr) << "not the designed view";
        // The grid has 50 rows and 3 columns; row 1 holds 0012 with its column 2 checked, while
        // row 2's check box is clear.
        ASSERT_EQ(grid->rowCount(), 50);
        ASSERT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->item(1, 0)->text(), u"0012"_s);
        EXPECT_EQ(grid->item(1, 2)->checkState(), Qt::Checked);
        EXPECT_EQ(grid->item(2, 2)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(window.findChild<QCheckBox*>(u"CHK_Local"_s)->isChecked());
        EXPECT_EQ(window.findChild<QGroupBox*>(u"FrameUpload"_s)->title(), u"העלאת קבצים"_s);
        savePicture(window, u"Actuaria"_s);
    });
}

TEST_F(SideDialogsView, TheAllUsersSettingsOfTheDemoTerminalServer) {
    // This test starts the program with a command-line folder, and the dialog then shows six rows
    // with Port and 8080 in row 1.
    start(u"C:\\ZRBTSR\\USER1"_s);
    openFromSettings(u"cmdAllUsers"_s, u"cmdBitul"_s, [](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), u"הגדרות לכל המשתמשים"_s);
        auto* grid = window.findChild<QTableWidget*>(u"Vs"_s);
        ASSERT_NE(grid, nullptr) << "not the designed view";
        ASSERT_EQ(grid->rowCount(), 6);
        EXPECT_EQ(grid->item(0, 1)->text(), u"הערך"_s);
        EXPECT_EQ(grid->item(1, 0)->text(), u"Port"_s);
        EXPECT_EQ(grid->item(1, 1)->text(), u"8080"_s);
        EXPECT_TRUE(window.findChild<QPushButton*>(u"cmdIshur"_s)->isVisible());
        savePicture(window, u"AllUsers"_s);
    });
}

} // namespace
} // namespace zorbiut::testing
