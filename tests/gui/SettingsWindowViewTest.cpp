/*
 * Checks the client settings window frmAgdara as Qt shows it, on a simulated workstation whose C:
 * drive holds a distribution file, an emulation file and a ZorbiApp.ini. SetUp writes the files,
 * builds the prompts, the session and the presenter, starts the program and shows the form inside
 * presenter->call, then takes the form's window and view from the presenter. The tests find
 * widgets by object name, click them with QTest and read back text, layout direction, visibility
 * and enabled state, answering message boxes through ModalAnswers. TearDown checks that the
 * program never ended, then destroys the presenter, the session and any pending deferred
 * deletions.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/Views.h"
#include "settings/Agdara.h"
#include "support/AppWorkstation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zorbiut;
using namespace zorbiut::testing;

namespace {

// Every file path below is built on this folder, and it is also the system path the window is
// expected to show.
const QString client = QStringLiteral("C:\\ZRBGROUP\\");

// The client settings window as the technician sees it, on a workstation
// with both settings files.
class SettingsWindowView : public ::testing::Test {
protected:
    void SetUp() override {
        workstation.installOn('C');
        // The Emulator and SystemPath values in Emu.ini are the ones cmbEmulator and txtSystemPath
        // are expected to show.
        workstation.builder()
            .file(client + QStringLiteral("GUIZORBI\\HAFAZA.INI"),
                  ansiLines({QStringLiteral("DISTRIB=C:\\GUI\\"), QStringLiteral("USERNAME=IDP12345"),
                             QStringLiteral("SUGHAFAZA=2 - כבר לא בשימוש"), QStringLiteral("ZRBGROUP=C:\\")}))
            .file(client + QStringLiteral("startup\\Emu.ini"),
                  ansiLines({QStringLiteral("[Emulation]"),
                             QStringLiteral("Emulator                  = LOGNET"),
                             QStringLiteral("EmulName                  = Zorbi Pro"), QString(),
                             QStringLiteral("[Application]"),
                             QStringLiteral("SystemPath                = C:\\ZRBGROUP\\"),
                             QStringLiteral("ZorbiAppIni               = 1"), QString()}))
            .file(client + QStringLiteral("ZorbiApp.ini"),
                  ansiLines({QStringLiteral("[PCOMM]"), QStringLiteral("AutoConnect = TRUE")}));
        platform::HostPlatform& host = workstation.platform();
        // The prompts translate paths both ways through the host, which they capture by reference;
        // workstation is declared before prompts, so it is destroyed after them.
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        // Counts every program end; TearDown expects none, so a test that ends the program fails
        // there.
        presenter->setEndHandler([this] { ++programEnds; });
        session->setPresenter(presenter.get());
        // The form pointer is set only inside the call; if the call does not run it, form stays
        // null and the assertion below stops SetUp.
        presenter->call([this] {
            app::startProgram(*session, QString());
            form = &session->form<settings::frmAgdara>();
            session->show(*form);
        });
        ASSERT_NE(form, nullptr);
        window = presenter->windowOf(*form);
        view = presenter->viewOf(*form);
        ASSERT_NE(window, nullptr);
        // Sizing the window to its hint and processing events lets the layout settle before
        // widgets are checked or pictured.
        window->resize(window->sizeHint());
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        EXPECT_EQ(programEnds, 0);
        // The presenter was built on the session, so it is destroyed first; sending the
        // DeferredDelete events then frees objects queued with deleteLater before the next test
        // starts.
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // findChild searches all descendants by object name and returns null when the name is missing
    // or the widget is not a W.
    template <typename W> W* widget(const QString& name) const { return window->findChild<W*>(name); }
    // Writes the window's picture as gui-<name>.png next to the test executable; a failed grab or
    // save is recorded but the test goes on.
    void savePicture(const QString& name) const {
        const QImage image = window->grab().toImage();
        EXPECT_FALSE(image.isNull());
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/gui-") + name + QStringLiteral(".png");
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    settings::frmAgdara* form = nullptr;
    QWidget* window = nullptr;
    gui::FormView* view = nullptr;
    int programEnds = 0;
};

TEST_F(SettingsWindowView, ShowsEveryControlAndSlidesThePanelIn) {
    // An empty list of unbound controls means every control of the form found a widget; otherwise
    // their names are printed.
    EXPECT_TRUE(view->unboundControls().isEmpty()) << view->unboundControls().join(u' ').toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("תחזוקת מערכת  \"חלונות דלפיר\""));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    auto* systemPath = widget<QLineEdit>(QStringLiteral("txtSystemPath"));
    ASSERT_NE(systemPath, nullptr);
    EXPECT_EQ(systemPath->text(), QStringLiteral("C:\\ZRBGROUP\\"));
    EXPECT_EQ(systemPath->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(widget<QComboBox>(QStringLiteral("cmbEmulator"))->currentText(), QStringLiteral("LOGNET"));
    auto* panel = widget<QGroupBox>(QStringLiteral("FrameZorbiApp"));
    ASSERT_NE(panel, nullptr);
    // The ZorbiApp panel stays hidden until cmdZorbiApp_0 is pressed; events are processed after
    // the click before its effects are checked.
    EXPECT_FALSE(panel->isVisible());
    savePicture(QStringLiteral("frmAgdara"));

    QTest::mouseClick(widget<QPushButton>(QStringLiteral("cmdZorbiApp_0")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(widget<QPushButton>(QStringLiteral("cmdZorbiApp_0"))->isEnabled());
    EXPECT_EQ(widget<QGroupBox>(QStringLiteral("FrameHafaza"))->title(), QStringLiteral("הפצה"));
    EXPECT_EQ(widget<QComboBox>(QStringLiteral("ComboYesNo_0"))->currentText(), QStringLiteral("כן"));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("TXT_URL_0"))->layoutDirection(), Qt::LeftToRight);
    savePicture(QStringLiteral("frmAgdara-panel"));

    // cmdZorbiApp_1 hides the panel again, and cmdBitul unloads the form from the session.
    QTest::mouseClick(widget<QPushButton>(QStringLiteral("cmdZorbiApp_1")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(widget<QPushButton>(QStringLiteral("cmdBitul")), Qt::LeftButton);
    EXPECT_FALSE(session->isLoaded<settings::frmAgdara>());
}

TEST_F(SettingsWindowView, TheWorkstationToolsAreThereToPress) {
    for (const QString& name :
         {QStringLiteral("CmdArdoRep"), QStringLiteral("cmdRestoreDLL"), QStringLiteral("Command2")}) {
        auto* button = widget<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
    }
    QString shown;
    // Registered before the click, the handler reads the text of the message box that Command2
    // opens and accepts it.
    ModalAnswers::when<QMessageBox>([&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    QTest::mouseClick(widget<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    ModalAnswers::expectModalsAnswered();
    EXPECT_EQ(shown, QStringLiteral("הבדיקה הסתיימה בהצלחה"));

    QTest::mouseClick(widget<QPushButton>(QStringLiteral("cmdZorbiApp_0")), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* secure = widget<QPushButton>(QStringLiteral("cmdCRS"));
    ASSERT_NE(secure, nullptr);
    EXPECT_TRUE(secure->isVisible() && secure->isEnabled());
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("txtCRS"))->text(), QStringLiteral("הפעל>"));
    // Array members are named with their index, so this is the cmdYesNo-style list with index 15.
    auto* portFix = widget<QComboBox>(QStringLiteral("ComboYesNo_15"));
    // Chosen as the technician chooses: the list is activated at "כן".
    portFix->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself to reach the handler a technician's choice would reach.
    Q_EMIT portFix->activated(0);
    QCoreApplication::processEvents();
    // After that choice the cmdPort button is expected on screen.
    EXPECT_TRUE(widget<QPushButton>(QStringLiteral("cmdPort"))->isVisible());
    savePicture(QStringLiteral("frmAgdara-tools"));
}

} // namespace
