/*
 * Drives a shown sample form through its buttons and checks how the presenter runs modal windows,
 * closing, ending and failing commands. Each test starts with the sample form shown as the main
 * window and its event log empty. Modal windows are answered from inside their own event loop
 * through ModalAnswers, so a click that opens one returns only after the answer has closed it.
 */
#include "GuiFixture.h"
#include "ModalAnswers.h"
#include "SampleForms.h"
#include "gui/FormView.h"
#include "gui/FormWindows.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace zorbiut::testing {
namespace {

class PresenterTest : public GuiFixture {
protected:
    // Clears the events the form logged while being shown, so each test's expected list starts at
    // its own first action.
    void SetUp() override {
        GuiFixture::SetUp();
        form = &showMain<SampleForm>();
        ASSERT_NE(windowOf(*form), nullptr);
        form->events.clear();
    }
    void click(const QString& name) { QTest::mouseClick(widget<QPushButton>(*form, name), Qt::LeftButton); }
    SampleForm* form = nullptr;
};

// The answer types 42 and presses OK inside the dialog's loop. The expected log has the value
// reaching the form, then the unload query, and only then the opening command going on after the
// modal call.
TEST_F(PresenterTest, AModalWindowRunsUntilItUnloadsThenTheCommandGoesOn) {
    bool wasModal = false;
    bool mainBlocked = false;
    ModalAnswers::when<gui::SecondaryFormWindow>([&](gui::SecondaryFormWindow& dialog) {
        wasModal = dialog.windowModality() == Qt::ApplicationModal;
        mainBlocked = dialog.parentWidget() == windowOf(*form);
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtValue")), QStringLiteral("42"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    click(QStringLiteral("cmdOpen"));

    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(mainBlocked);
    EXPECT_EQ(form->events, (QStringList{QStringLiteral("DialogValue:42"), QStringLiteral("QueryUnload:1"),
                                         QStringLiteral("ModalReturned")}));
    EXPECT_TRUE(session->modalStack().empty());
    EXPECT_FALSE(session->isLoaded<SampleDialog>());
    EXPECT_EQ(programEnds, 0);
}

// dialogRefusesFirstClose makes the first title-bar close be refused, so the dialog must still be
// visible between the two close calls. Both closes log a QueryUnload entry before the command goes
// on.
TEST_F(PresenterTest, ClosingByTheTitleBarAsksTheWindowWhichMayRefuse) {
    form->dialogRefusesFirstClose = true;
    bool visibleAfterRefusal = false;
    ModalAnswers::when<gui::SecondaryFormWindow>([&](gui::SecondaryFormWindow& dialog) {
        dialog.close();
        visibleAfterRefusal = dialog.isVisible();
        dialog.close();
    });
    click(QStringLiteral("cmdOpen"));

    EXPECT_TRUE(visibleAfterRefusal);
    EXPECT_EQ(form->events, (QStringList{QStringLiteral("QueryUnload:0"), QStringLiteral("QueryUnload:0"),
                                         QStringLiteral("ModalReturned")}));
    EXPECT_TRUE(session->modalStack().empty());
}

// window is a QPointer, so ASSERT_TRUE proves the widget still exists after the program ends; it
// is only hidden.
TEST_F(PresenterTest, ClosingTheMainWindowEndsTheProgram) {
    QPointer<QWidget> window = windowOf(*form);
    window->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(presenter->hasEnded());
    EXPECT_TRUE(session->hasEnded());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
}

// After the end, windowOf no longer finds the form's window, and presenter->call must drop the
// lambda instead of running it.
TEST_F(PresenterTest, EndingFromACommandClosesEveryWindow) {
    QPointer<QWidget> window = windowOf(*form);
    click(QStringLiteral("cmdEnd"));
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(windowOf(*form), nullptr);
    // Nothing reaches the windows' logic any more.
    bool ran = false;
    presenter->call([&] { ran = true; });
    EXPECT_FALSE(ran);
}

// The end is asked for from within the modal loop through the presenter. The program must end
// exactly once, and the opening command must not log ModalReturned.
TEST_F(PresenterTest, EndingInsideAModalWindowLeavesBothLoops) {
    ModalAnswers::when<gui::SecondaryFormWindow>(
        [&](gui::SecondaryFormWindow&) { presenter->call([&] { session->end(); }); });
    click(QStringLiteral("cmdOpen"));
    EXPECT_EQ(programEnds, 1);
    // The command that opened the window did not go on after the end.
    EXPECT_FALSE(form->events.contains(QStringLiteral("ModalReturned")));
}

// The failing command shows up as a critical message box whose text is recorded. Afterwards the
// form still takes input: a lowercase a typed into txtName must read back as A.
TEST_F(PresenterTest, AFailingCommandIsReportedAndTheProgramGoesOn) {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalAnswers::when<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        icon = box.icon();
        box.accept();
    });
    click(QStringLiteral("cmdFail"));
    EXPECT_EQ(text, QStringLiteral("הקובץ לא נמצא"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(windowOf(*form)->isVisible());

    QTest::keyClicks(widget<QLineEdit>(*form, QStringLiteral("txtName")), QStringLiteral("a"));
    EXPECT_EQ(form->control(QStringLiteral("txtName")).text(), QStringLiteral("A"));
}

} // namespace
} // namespace zorbiut::testing
