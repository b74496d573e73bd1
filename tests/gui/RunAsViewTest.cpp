/*
 * Runs the whole program on a workstation built by AppWorkstation, with the designed views and the
 * Run-As command attached, and checks the Run-As path through its two dialogs. SetUp builds drive
 * C with a folder and two INI files. It then wires prompts, session, views and presenter in that
 * order, since each takes the ones before it, and starts the program through the presenter.
 * TearDown destroys the presenter before the session, flushes deferred deletes, then fails for any
 * modal answer left unused.
 */
#include "ModalAnswers.h"
#include "app/Program.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "runas/RunAsCommand.h"
#include "support/AppWorkstation.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zorbiut::testing {
namespace {

// The program with its designed windows, the Run-As command attached.
class RunAsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        workstation.installOn('C');
        workstation.builder()
            .folder(QStringLiteral("C:\\GUI"))
            .file(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"),
                  ansiLines({QStringLiteral("DISTRIB=C:\\GUI\\"), QStringLiteral("USERNAME=IDP12345")}))
            .file(QStringLiteral("C:\\ZRBGROUP\\startup\\Emu.ini"),
                  ansiLines({QStringLiteral("[Application]"), QStringLiteral("SystemPath=C:\\ZRBGROUP\\")}));
        platform::HostPlatform& host = workstation.platform();
        // The prompts translate paths both ways through the host platform. The lambdas hold host
        // by reference, and the workstation member is declared first, so it outlives the prompts.
        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        presenter->setEndHandler([] {});
        session->setPresenter(presenter.get());
        runas::attachRunAsCommand(*session);
        presenter->call([this] { app::startProgram(*session, QString()); });
        mainWindow = presenter->windowOf(*session->mainForm());
        ASSERT_NE(mainWindow, nullptr);
    }

    void TearDown() override {
        presenter.reset();
        session.reset();
        // Windows released with deleteLater are destroyed here, so they do not linger into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModalAnswers::expectModalsAnswered();
    }

    // Sends each character as a key press with Key_unknown and the character as its text, so
    // letters with no key code, such as Hebrew, still arrive as typed text. No release events are
    // sent.
    static void typeInto(QWidget* widget, const QString& keys) {
        for (const QChar key : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QCoreApplication::sendEvent(widget, &press);
        }
    }
    static void click(QWidget& window, const char* name) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    QWidget* mainWindow = nullptr;
};

TEST_F(RunAsViewTest, TheCodeThenTheSettingsGridWithAsterisksForThePassword) {
    bool sawSettings = false;
    // The answers nest: the settings answer is queued only from inside the code dialog, after the
    // code is typed. It therefore cannot match the code dialog, which is also a QDialog.
    ModalAnswers::when<QDialog>([&](QDialog& code) {
        auto* field = code.findChild<QLineEdit*>(QStringLiteral("Txt_Sisma"));
        ASSERT_NE(field, nullptr) << "not the designed view";
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        field->setFocus();
        typeInto(field, QStringLiteral("582604"));
        ModalAnswers::when<QDialog>([&](QDialog& settings) {
            sawSettings = true;
            auto* grid = settings.findChild<QTableWidget*>(QStringLiteral("Vs"));
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->rowCount(), 6);
            ASSERT_EQ(grid->columnCount(), 3);
            EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("נתון"));
            EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("**********"));
            // The value column must be 30 * 165 / 15, that is 330, wide.
            EXPECT_EQ(grid->columnWidth(1), 30 * 165 / 15);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(2, 1)).center());
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(2, 1)));
            ASSERT_NE(editor, nullptr) << "entering the value cell opens its editor";
            typeInto(editor, QStringLiteral("סוד"));
            // Three typed characters must show as three asterisks in the cell editor.
            EXPECT_EQ(editor->text(), QStringLiteral("***"));
            click(settings, "Cmd_Bitul");
        });
        click(code, "Cmd_Ishur");
    });
    click(*mainWindow, "Cmd_RunAs");
    EXPECT_TRUE(sawSettings);
    // Cancelling the settings must leave no RUNAS entry under C:\GUI.
    EXPECT_FALSE(workstation.exists(QStringLiteral("C:\\GUI\\RUNAS")));
}

} // namespace
} // namespace zorbiut::testing
