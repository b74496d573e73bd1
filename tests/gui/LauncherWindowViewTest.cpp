/*
 * Tests the launcher window as the technician opens it, from the buttons of the client settings
 * window. SetUp installs a workstation on drive C with a printer, a setting and the client's ini
 * files. It wires prompts, a session and the presenter, attaches the launcher, starts the program
 * and shows the settings form. The launcher opens as a modal dialog, so openWith registers its
 * checks before the click. Those checks confirm that every control is bound and the layout is
 * right-to-left, run the test's action, close the dialog with cmdBitul, and afterwards expect the
 * launcher form to be unloaded.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/Views.h"
#include "launcher/Agdara2.h"
#include "launcher/Launcher.h"
#include "settings/Agdara.h"
#include "support/AppWorkstation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zorbiut::testing {
namespace {

// Prefix of the client folder. The ini paths below are built on it.
const QString client = QStringLiteral("C:\\ZRBGROUP\\");

// The launcher window opened from the client settings window's buttons, as
// the technician opens it.
class LauncherWindowView : public ::testing::Test {
protected:
    void SetUp() override {
        workstation.installOn('C');
        workstation.builder()
            .printer(QStringLiteral("HP LaserJet 4000"))
            .setting(QStringLiteral("Optibit\\Document Manager"), QStringLiteral("Database"),
                     QStringLiteral("SharedConnect"), QStringLiteral("C:\\ZRBGROUP\\Pardo2000\\DB\\x.mdb"))
            .file(client + QStringLiteral("GUIZORBI\\HAFAZA.INI"),
                  ansiLines({QStringLiteral("DISTRIB=C:\\GUI\\"), QStringLiteral("USERNAME=IDP12345"),
                             QStringLiteral("ZRBGROUP=C:\\")}))
            .file(client + QStringLiteral("startup\\Emu.ini"),
                  ansiLines({QStringLiteral("[Emulation]"),
                             QStringLiteral("UseModem                  = DialToZorbi"),
                             QStringLiteral("VPN                       = True"), QString(),
                             QStringLiteral("[Application]"), QStringLiteral("Memo                      = 1"),
                             QString()}))
            .file(client + QStringLiteral("tlus\\tlus.ini"),
                  ansiLines({QStringLiteral("DEVICE=HP LaserJet 4000")}));
        platform::HostPlatform& host = workstation.platform();
        // The lambdas hold a reference to the workstation's platform. The workstation is the first
        // member declared, so it is destroyed after prompts.
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        // An end of the program does nothing here.
        presenter->setEndHandler([] {});
        session->setPresenter(presenter.get());
        // The launcher is attached before the settings window is shown, because that window's
        // buttons open it.
        launcher::attachLauncher(*session);
        // Starting the program and showing the settings form both run inside the presenter's call.
        presenter->call([this] {
            app::startProgram(*session, QString());
            settingsForm = &session->form<settings::frmAgdara>();
            session->show(*settingsForm);
        });
        settingsWindow = presenter->windowOf(*settingsForm);
        ASSERT_NE(settingsWindow, nullptr);
    }

    // Same order as in the shared GUI fixture: the presenter before the session, then the deferred
    // deletes, then the check on modal answers.
    void TearDown() override {
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModalAnswers::expectModalsAnswered();
    }

    // Presses the settings window's button; the action runs on the launcher window.
    void openWith(const QString& button, const std::function<void(QDialog&)>& action) {
        bool seen = false;
        // This runs while the dialog is open inside the click below. It has to be registered
        // first, and it has to close the dialog, or the click would never return.
        ModalAnswers::when<QDialog>([&](QDialog& launcher) {
            seen = true;
            // Sized to what it asks for and given time to lay out, so that positions and pictures
            // match what the technician sees.
            launcher.resize(launcher.sizeHint());
            QCoreApplication::processEvents();
            const gui::FormView* view = presenter->viewOf(session->form<launcher::frmAgdara2>());
            ASSERT_NE(view, nullptr);
            // Every control of the launcher form has a widget. The names of any unbound controls
            // are printed if not.
            EXPECT_TRUE(view->unboundControls().isEmpty())
                << view->unboundControls().join(u' ').toStdString();
            EXPECT_EQ(launcher.layoutDirection(), Qt::RightToLeft);
            action(launcher);
            // Cancel closes the dialog, which lets the click on the settings window return.
            click(launcher, QStringLiteral("cmdBitul"));
        });
        click(*settingsWindow, button);
        EXPECT_TRUE(seen);
        // After the dialog closes, the launcher form is no longer loaded.
        EXPECT_FALSE(session->isLoaded<launcher::frmAgdara2>());
    }
    static void click(QWidget& window, const QString& name) {
        auto* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        // A hidden or disabled button would ignore the click. Asserting first names the button
        // instead.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A frame that does not exist counts as not shown.
    static bool shown(QWidget& window, const QString& frame) {
        auto* box = window.findChild<QGroupBox*>(frame);
        return box != nullptr && box->isVisible();
    }
    static void savePicture(QWidget& window, const QString& name) {
        const QImage image = window.grab().toImage();
        EXPECT_FALSE(image.isNull());
        // The picture is saved as gui-<name>.png beside the test program.
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/gui-") + name + QStringLiteral(".png");
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    settings::frmAgdara* settingsForm = nullptr;
    QWidget* settingsWindow = nullptr;
};

// The two buttons of the application panel sit side by side on one row, each with an icon.
TEST_F(LauncherWindowView, TheButtonOrderPanelMovesTheButtonsOnScreen) {
    openWith(QStringLiteral("Cmd_ZorbiApp"), [](QDialog& launcher) {
        EXPECT_TRUE(shown(launcher, QStringLiteral("FrmZorbiApp")));
        EXPECT_FALSE(shown(launcher, QStringLiteral("FrameTlush")));
        auto* first = launcher.findChild<QPushButton*>(QStringLiteral("ZorbiAppBut_1"));
        auto* second = launcher.findChild<QPushButton*>(QStringLiteral("ZorbiAppBut_2"));
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->icon().isNull()) << "each button shows its picture";
        EXPECT_LT(first->x(), second->x());
        EXPECT_EQ(first->y(), second->y());
        savePicture(launcher, QStringLiteral("frmAgdara2-buttons"));

        // Trace: box 1 gets 2 and box 2 gets 1. Arrange then swaps the buttons' places and
        // renumbers the boxes in their new order, so they read 1 and 2 again.
        const QPoint firstPlace = first->pos();
        const QPoint secondPlace = second->pos();
        auto* box1 = launcher.findChild<QLineEdit*>(QStringLiteral("TxtZorbiApp_1"));
        auto* box2 = launcher.findChild<QLineEdit*>(QStringLiteral("TxtZorbiApp_2"));
        ASSERT_TRUE(box1 && box2);
        box1->setFocus();
        box1->selectAll();
        QTest::keyClicks(box1, QStringLiteral("2"));
        box2->setFocus();
        box2->selectAll();
        QTest::keyClicks(box2, QStringLiteral("1"));
        click(launcher, QStringLiteral("CMD_Arrange"));
        EXPECT_EQ(first->pos(), secondPlace);
        EXPECT_EQ(second->pos(), firstPlace);
        EXPECT_EQ(box1->text(), QStringLiteral("1"));
        EXPECT_EQ(box2->text(), QStringLiteral("2"));
    });
}

// Each opener button, cmdOpen_<mode>, shows exactly its own panel and hides the others, the
// application panel included. The launcher is opened and closed once for each pair.
TEST_F(LauncherWindowView, EachOpenerShowsItsPanel) {
    const std::pair<int, QString> panels[] = {{0, QStringLiteral("FrameTlush")},
                                              {1, QStringLiteral("FramePrj33")},
                                              {3, QStringLiteral("FramePardo2000")}};
    for (const auto& [mode, frame] : panels) {
        openWith(QStringLiteral("cmdOpen_") + QString::number(mode), [frame](QDialog& launcher) {
            for (const QString& other : {QStringLiteral("FrameTlush"), QStringLiteral("FramePrj33"),
                                         QStringLiteral("FramePardo2000"), QStringLiteral("FrmZorbiApp")})
                EXPECT_EQ(shown(launcher, other), other == frame) << other.toStdString();
            savePicture(launcher, QStringLiteral("frmAgdara2-") + frame);
        });
    }
}

} // namespace
} // namespace zorbiut::testing
