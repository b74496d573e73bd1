/*
 * Shows the program's main window with the maintenance commands attached, on a workstation
 * prepared by the distribution fixture, and checks its utility buttons. The host's observer
 * records each command the program starts, so a test clicks buttons and compares the list of
 * started commands, while programEnds counts program ends. button and click reach a push button
 * through the form's control and the widget the view bound to it, not by object name, and take an
 * optional array index. TearDown calls ModalAnswers::expectModalsAnswered, then destroys the
 * presenter before the session and flushes deferred deletions.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "distrib/DistribFixture.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace zorbiut::testing {
namespace {

using namespace Qt::StringLiterals;

// The real program with the maintenance commands attached, on screen, on a
// workstation whose distribution folder is P:\GUI\.
class UtilityButtonsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        prepare(workstation);
        // ZORBIUT.EXE is written into the client folder; the folder-switch test expects a command
        // that runs it.
        workstation.builder().file(clientFolder + u"ZORBIUT.EXE"_s, "MZ");
        platform::HostPlatform& host = workstation.platform();
        // Only the command text is kept; the window style and the number argument are ignored, and
        // the observer's second callback is left empty.
        host.setObserver(
            {[this](const QString& command, platform::WindowStyle, int) { started << command; }, {}});
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        presenter->setEndHandler([this] { ++programEnds; });
        session->setPresenter(presenter.get());
        // The maintenance commands are attached before the program starts.
        distrib::attachMaintenanceCommands(*session);
        presenter->call([this] { app::startProgram(*session, QString()); });
        form = session->mainForm();
        ASSERT_NE(form, nullptr);
        view = presenter->viewOf(*form);
        ASSERT_NE(view, nullptr);
        QWidget* window = presenter->windowOf(*form);
        // Sizing the window to its hint and processing events lays the buttons out before they are
        // checked.
        window->resize(window->sizeHint());
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        ModalAnswers::expectModalsAnswered();
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Goes from control to widget through the view; qobject_cast gives null when that widget is
    // not a QPushButton.
    QPushButton* button(const QString& name, std::optional<int> index = std::nullopt) const {
        return qobject_cast<QPushButton*>(view->widgetOf(form->control(name, index)));
    }
    // A missing button fails the assertion and returns from click without clicking.
    void click(const QString& name, std::optional<int> index = std::nullopt) const {
        QPushButton* pressed = button(name, index);
        ASSERT_NE(pressed, nullptr) << name.toStdString();
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    int programEnds = 0;
    QStringList started;
    forms::Form* form = nullptr;
    gui::FormView* view = nullptr;
};

TEST_F(UtilityButtonsViewTest, EveryUtilityIsAtHandAndItsButtonDoesItsWork) {
    const QString onTheWindow[] = {
        u"CMD_DOS"_s,
        u"CMD_DOS_DISTRIB"_s,
        u"CMD_SET"_s,
        u"CMD_EXPLORER_DISTRIB"_s,
        u"CMD_EXPLORER_GUIZORBI"_s,
        u"CMD_EXPLORER_WINDOWS"_s,
        u"CMD_EXPLORER_ARDO"_s,
        u"CMD_FTP_TXT"_s,
        u"CMD_FTP_OLD"_s,
        u"Cmd_Change_Directory"_s,
        u"CMD_HASHLAMAT_HATKANT_ARDO"_s,
    };
    // Every button on the window must exist, be visible and be enabled.
    for (const QString& name : onTheWindow) {
        ASSERT_NE(button(name), nullptr) << name.toStdString();
        EXPECT_TRUE(button(name)->isVisible()) << name.toStdString();
        EXPECT_TRUE(button(name)->isEnabled()) << name.toStdString();
    }
    // The troubleshooting tools are in their panel.
    click(u"CmdProblems"_s);
    for (const QString& name : {u"Cmd_Tbl"_s, u"cmdProcKill"_s, u"CmdDelTree"_s}) {
        EXPECT_TRUE(button(name)->isVisible()) << name.toStdString();
        EXPECT_TRUE(button(name)->isEnabled()) << name.toStdString();
    }
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(button(u"cmdOpentxt"_s, index)->isVisible()) << index;

    // Seven clicks give seven commands in click order: both DOS buttons start the same batch file,
    // and cmdOpentxt member 0 gives the last Explorer entry.
    for (const QString& name : {u"CMD_DOS"_s, u"CMD_DOS_DISTRIB"_s, u"CMD_SET"_s, u"CMD_EXPLORER_DISTRIB"_s,
                                u"CMD_EXPLORER_GUIZORBI"_s, u"CMD_EXPLORER_WINDOWS"_s})
        click(name);
    click(u"cmdOpentxt"_s, 0);
    EXPECT_EQ(started, (QStringList{
                           u"C:\\ZRBGROUP\\GUIZORBI\\TODOS.BAT"_s,
                           u"C:\\ZRBGROUP\\GUIZORBI\\TODOS.BAT"_s,
                           u"C:\\SETT.BAT"_s,
                           u"EXPLORER P:\\GUI\\DISTRIB"_s,
                           u"EXPLORER C:\\ZRBGROUP\\GUIZORBI"_s,
                           u"EXPLORER C:\\WINDOWS\\SYSTEM32"_s,
                           u"EXPLORER c:\\gui\\retro\\"_s,
                       }));
    // None of these buttons ends the program.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(UtilityButtonsViewTest, MissingHistoryIsToldInAMessageBox) {
    QString text;
    ModalAnswers::when<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.accept();
    });
    // With no history file the button reports the path followed by "not found" and starts nothing.
    click(u"CMD_FTP_TXT"_s);
    EXPECT_EQ(text, u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIFTP.HISTORY.TXT not found"_s);
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(UtilityButtonsViewTest, SwitchingToAnotherFolderStartsItsProgramAndEndsThisOne) {
    auto* field = qobject_cast<QLineEdit*>(view->widgetOf(form->control(u"TXT_CURRENT_DIR"_s)));
    ASSERT_NE(field, nullptr);
    // Selecting all first makes the typed text replace the field's value.
    field->selectAll();
    QTest::keyClicks(field, u"D:\\ZRBGROUP\\"_s);
    // The confirmation box is answered with its Yes button.
    ModalAnswers::when<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    click(u"Cmd_Change_Directory"_s);
    EXPECT_EQ(started, QStringList{u"C:\\ZRBGROUP\\GUIZORBI\\ZORBIUT.EXE D:\\ZRBGROUP"_s});
    EXPECT_EQ(programEnds, 1);
}

} // namespace
} // namespace zorbiut::testing
