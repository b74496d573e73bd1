/*
 * Drives the widgets of a sample form with real key, mouse and focus events, then checks both what
 * the widgets show and the form's event log. The fixture shows SampleForm as the program's main
 * window through the presenter and waits until that window is active. It then clears the log, so
 * each test sees only its own events. The log holds strings such as "KeyPress:txtName:a" or
 * "Change:AB@2", and tests compare them in order, so the order in which the view delivers events
 * is part of what is checked. Other tests go the other way: they change the model and check that
 * the widgets follow without firing the events again.
 */
#include "gui/FormView.h"

#include "GuiFixture.h"
#include "ModalAnswers.h"
#include "SampleForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace zorbiut::testing {
namespace {

class FormViewTest : public GuiFixture {
protected:
    // The base SetUp must run first, because it builds the presenter and session that showMain
    // uses.
    void SetUp() override {
        GuiFixture::SetUp();
        form = &showMain<SampleForm>();
        ASSERT_NE(windowOf(*form), nullptr);
        // Focus events only reach widgets of an active window, so the tests wait for activation
        // before they rely on GotFocus and LostFocus. Whatever showing the window logged is then
        // dropped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(windowOf(*form)));
        form->events.clear();
    }
    // Where a person clicks a check box or an option button: on its indicator.
    static QPoint indicatorOf(QAbstractButton* button) {
        // The option is filled from the button's current state. Check boxes and option buttons ask
        // the style for different sub-elements, and the centre comes back in the button's own
        // coordinates, which is what QTest::mouseClick takes.
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        return button->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                             button)
            .center();
    }
    QLineEdit* nameEdit() const { return widget<QLineEdit>(*form, QStringLiteral("txtName")); }
    // Set in SetUp to the form the session returned; the fixture does not own it.
    SampleForm* form = nullptr;
};

// Trace of "ab9c": each accepted key logs KeyPress first and then Change with the uppercased text
// and the caret after it (A@1, AB@2). The 9 logs only its KeyPress, and c gives ABC@3. This shows
// the window sees each key before the text changes and can refuse it.
TEST_F(FormViewTest, TypedKeysReachTheWindowThenChangeTheTextWithTheCaretAfterEachKey) {
    QLineEdit* edit = nameEdit();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("ab9c"));

    const QStringList expected{
        QStringLiteral("KeyPress:txtName:a"), QStringLiteral("Change:A@1"),
        QStringLiteral("KeyPress:txtName:b"), QStringLiteral("Change:AB@2"),
        QStringLiteral("KeyPress:txtName:9"), // refused by the window
        QStringLiteral("KeyPress:txtName:c"), QStringLiteral("Change:ABC@3"),
    };
    EXPECT_EQ(form->events, expected);
    EXPECT_EQ(edit->text(), QStringLiteral("ABC"));
    EXPECT_EQ(edit->cursorPosition(), 3);
    // The model control reads back the same text, so the widget's edits were written into the
    // model.
    EXPECT_EQ(form->control(QStringLiteral("txtName")).text(), QStringLiteral("ABC"));
}

TEST_F(FormViewTest, BackspaceAndTypingOverASelectionFollowTheWidgetsCaret) {
    QLineEdit* edit = nameEdit();
    QTest::keyClicks(edit, QStringLiteral("abcd"));
    form->events.clear();

    // The text is ABCD with the caret between B and C. Backspace removes B, which leaves ACD with
    // the caret at 1; the key is logged under the name BS.
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form->events,
              (QStringList{QStringLiteral("KeyPress:txtName:BS"), QStringLiteral("Change:ACD@1")}));
    EXPECT_EQ(edit->cursorPosition(), 1);

    form->events.clear();
    // In ACD, the selection from 1 of length 2 covers CD. Typing x replaces it with X, so the text
    // is AX and the caret is 2.
    edit->setSelection(1, 2); // "CD"
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(form->events,
              (QStringList{QStringLiteral("KeyPress:txtName:x"), QStringLiteral("Change:AX@2")}));
    EXPECT_EQ(edit->text(), QStringLiteral("AX"));
}

// Changes that come from no typed key log a Change without a KeyPress, and only one Change per
// edit.
TEST_F(FormViewTest, EditsThatAreNoTypedKeyChangeTheTextOnce) {
    QLineEdit* edit = nameEdit();
    QTest::keyClicks(edit, QStringLiteral("abc"));
    form->events.clear();

    // Delete at caret 0 of ABC gives BC with the caret still at 0.
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(form->events, QStringList{QStringLiteral("Change:BC@0")});
    EXPECT_EQ(form->control(QStringLiteral("txtName")).text(), QStringLiteral("BC"));

    // An edit in the middle (what a paste or an input method does) keeps the caret after it.
    form->events.clear();
    // Inserting xy at 1 in BC gives BxyC with the caret at 3. The letters stay lowercase because
    // no typed key passed through the window.
    edit->setCursorPosition(1);
    edit->insert(QStringLiteral("xy"));
    EXPECT_EQ(form->events, QStringList{QStringLiteral("Change:BxyC@3")});
    EXPECT_EQ(edit->cursorPosition(), 3);
}

// The model-to-widget direction. Each setter logs one event of its own, and the signals the
// widgets emit in return log nothing more.
TEST_F(FormViewTest, ModelChangesShowInTheWidgetsWithoutFiringEventsAgain) {
    forms::Control& name = form->control(QStringLiteral("txtName"));
    // A text set from the model logs its Change with the caret at 0.
    name.setText(QStringLiteral("שלום"));
    EXPECT_EQ(nameEdit()->text(), QStringLiteral("שלום"));

    // Setting the list index logs a Click with the index, just as a user's choice does.
    form->control(QStringLiteral("cmbKind")).setListIndex(2);
    auto* combo = widget<QComboBox>(*form, QStringLiteral("cmbKind"));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("9 - פתיחה מקובץ ברשת"));

    form->control(QStringLiteral("chkAlerts")).setValue(1);
    EXPECT_TRUE(widget<QCheckBox>(*form, QStringLiteral("chkAlerts"))->isChecked());

    // The second option of the optMode array is chosen. Its widget is named optMode_1, and the
    // first option is unchecked with it.
    form->control(QStringLiteral("optMode"), 1).setValue(1);
    EXPECT_TRUE(widget<QRadioButton>(*form, QStringLiteral("optMode_1"))->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(*form, QStringLiteral("optMode_0"))->isChecked());

    // Each model change fired its own event once; the widgets' signals added none.
    const QStringList expected{QStringLiteral("Change:שלום@0"), QStringLiteral("Click:cmbKind:2"),
                               QStringLiteral("Click:chkAlerts:1"), QStringLiteral("Click:optMode:1")};
    EXPECT_EQ(form->events, expected);

    // Caption, enabled state, tooltip and colour are pure display: the event list checked at the
    // end is still the expected list from above.
    forms::Control& hello = form->control(QStringLiteral("cmdHello"));
    auto* button = widget<QPushButton>(*form, QStringLiteral("cmdHello"));
    hello.setCaption(QStringLiteral("המשך"));
    hello.setEnabled(false);
    hello.setToolTip(QStringLiteral("רמז"));
    hello.setColor(0x00FFFFu);
    EXPECT_EQ(button->text(), QStringLiteral("המשך"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), QStringLiteral("רמז"));
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0, 255, 255));
    // Setting no colour gives the button its palette colour back.
    hello.setColor(std::nullopt);
    EXPECT_NE(button->palette().color(QPalette::Button), QColor(0, 255, 255));

    // The option buttons sit inside the frame's widget, so hiding the frame hides them as well.
    form->control(QStringLiteral("fraMode")).setVisible(false);
    EXPECT_FALSE(widget<QRadioButton>(*form, QStringLiteral("optMode_0"))->isVisible());
    form->control(QStringLiteral("fraMode")).setVisible(true);
    EXPECT_TRUE(widget<QRadioButton>(*form, QStringLiteral("optMode_0"))->isVisible());

    // The list starts with three entries, so one added item makes four. After clearing, the combo
    // shows no current text.
    forms::Control& kind = form->control(QStringLiteral("cmbKind"));
    kind.addItem(QStringLiteral("7 - אינטרנט וגם העברת קבצים"));
    EXPECT_EQ(combo->count(), 4);
    kind.clearItems();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentText(), QString());

    // The form caption becomes the window title and logs no event, as the final comparison shows.
    form->setCaption(QStringLiteral("כותרת חדשה"));
    EXPECT_EQ(windowOf(*form)->windowTitle(), QStringLiteral("כותרת חדשה"));
    EXPECT_EQ(form->events, expected);
}

// The click lands on the indicator, as a real click does, and the model decides the resulting
// value. The widget then shows the model's value.
TEST_F(FormViewTest, ClickingCheckBoxesAndOptionButtonsLetsTheModelDecideTheValue) {
    auto* check = widget<QCheckBox>(*form, QStringLiteral("chkAlerts"));
    // Two clicks toggle the box on and then off, which logs values 1 and then 0.
    QTest::mouseClick(check, Qt::LeftButton, {}, indicatorOf(check));
    QTest::mouseClick(check, Qt::LeftButton, {}, indicatorOf(check));
    // Only the Click events are compared, because mouse clicks can also log focus events.
    EXPECT_EQ(form->eventsStartingWith(QStringLiteral("Click:")),
              (QStringList{QStringLiteral("Click:chkAlerts:1"), QStringLiteral("Click:chkAlerts:0")}));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(form->control(QStringLiteral("chkAlerts")).value(), 0);

    form->events.clear();
    auto* first = widget<QRadioButton>(*form, QStringLiteral("optMode_0"));
    auto* second = widget<QRadioButton>(*form, QStringLiteral("optMode_1"));
    // Choosing option 0 and then option 1 moves the check between them, and each click logs the
    // index of the option clicked.
    QTest::mouseClick(first, Qt::LeftButton, {}, indicatorOf(first));
    QTest::mouseClick(second, Qt::LeftButton, {}, indicatorOf(second));
    // A click on the option that is already chosen still logs a Click for index 1, but it changes
    // no value.
    QTest::mouseClick(second, Qt::LeftButton, {},
                      indicatorOf(second)); // clicking the chosen option keeps it chosen
    EXPECT_EQ(form->eventsStartingWith(QStringLiteral("Click:")),
              (QStringList{QStringLiteral("Click:optMode:0"), QStringLiteral("Click:optMode:1"),
                           QStringLiteral("Click:optMode:1")}));
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(form->control(QStringLiteral("optMode"), 0).value(), 0);
    EXPECT_EQ(form->control(QStringLiteral("optMode"), 1).value(), 1);
}

// Choosing a list entry logs a Click with the new index and no Change, whether it is made with the
// keyboard in a combo or with the mouse in a list.
TEST_F(FormViewTest, ChoosingListEntriesIsAClickOfTheList) {
    auto* combo = widget<QComboBox>(*form, QStringLiteral("cmbKind"));
    combo->setFocus(Qt::MouseFocusReason);
    // Down on the focused combo moves the current entry down by one, here to index 1. The model's
    // text becomes that entry's text.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(form->eventsStartingWith(QStringLiteral("Click:")),
              QStringList{QStringLiteral("Click:cmbKind:1")});
    EXPECT_EQ(form->control(QStringLiteral("cmbKind")).text(), QStringLiteral("6 - אינטרנט"));
    EXPECT_TRUE(form->eventsStartingWith(QStringLiteral("Change:")).isEmpty()); // a choice is no Change

    auto* list = widget<QListWidget>(*form, QStringLiteral("lstFiles"));
    const QRect second = list->visualItemRect(list->item(1));
    // The centre of row 1's rectangle is clicked on the viewport, because the list's items are
    // painted there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(form->eventsStartingWith(QStringLiteral("Click:lstFiles")),
              QStringList{QStringLiteral("Click:lstFiles:1")});
    EXPECT_EQ(form->control(QStringLiteral("lstFiles")).listIndex(), 1);
}

// cmbKind is editable. Typing into its line edit goes through the window like a text box: the key
// is logged, then a Change with the control's name.
TEST_F(FormViewTest, TypingIntoAnEditableComboChangesItsText) {
    auto* combo = widget<QComboBox>(*form, QStringLiteral("cmbKind"));
    ASSERT_NE(combo->lineEdit(), nullptr);
    // Selecting everything first makes the typed x replace the whole entry text.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(form->events,
              (QStringList{QStringLiteral("KeyPress:cmbKind:x"), QStringLiteral("Change:cmbKind:X")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("X"));
    // The text X matches no entry, so the model's list index is -1.
    EXPECT_EQ(form->control(QStringLiteral("cmbKind")).listIndex(), -1);
}

// Focus moves are logged in the order LostFocus of the old control, then GotFocus of the new one,
// and form->focused() follows them.
TEST_F(FormViewTest, FocusMovesFireLostFocusBeforeGotFocus) {
    auto* path = widget<QLineEdit>(*form, QStringLiteral("txtPath"));
    nameEdit()->setFocus(Qt::MouseFocusReason);
    path->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->events,
              (QStringList{QStringLiteral("GotFocus:txtName"), QStringLiteral("LostFocus:txtName"),
                           QStringLiteral("GotFocus:txtPath")}));
    EXPECT_EQ(form->focused(), &form->control(QStringLiteral("txtPath")));

    // The window's own focus move shows without firing the events twice.
    form->events.clear();
    // A focus move made by the model logs its GotFocus once. The widget's own focus change that
    // follows adds no second event.
    form->setFocus(&form->control(QStringLiteral("txtName")));
    EXPECT_TRUE(nameEdit()->hasFocus());
    EXPECT_EQ(form->events, QStringList{QStringLiteral("GotFocus:txtName")});
}

// An enter event is sent directly, without moving any real cursor. The button's tooltip afterwards
// holds the asserted text, which shows the event reached the control.
TEST_F(FormViewTest, MouseOverAndDoubleClickReachTheControl) {
    auto* button = widget<QPushButton>(*form, QStringLiteral("cmdHello"));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), QStringLiteral("פתיחת תיקיית הפצה ועדכון גירסה"));

    // A double click on the text box reaches the model as DblClick. contains() is used because the
    // clicks also log focus events around it.
    QTest::mouseDClick(nameEdit(), Qt::LeftButton);
    EXPECT_TRUE(form->events.contains(QStringLiteral("DblClick:txtName")));
}

// The grid has two rows and three columns, and row 0 is the heading. A click on a body cell opens
// an editor that belongs to the model. Keys pass through the window before they reach the editor,
// and the cell's value changes only when the editor commits.
TEST_F(FormViewTest, TypingIntoAGridCellGoesThroughTheModelsEditor) {
    auto* table = widget<QTableWidget>(*form, QStringLiteral("grdCells"));
    forms::Control& grid = form->control(QStringLiteral("grdCells"));
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("c"));
    // Clicking cell (1,1) starts editing, and the editor is a QLineEdit placed as that index's
    // widget.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(1, 1)).center());
    ASSERT_TRUE(grid.isEditing());
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(1, 1)));
    ASSERT_NE(editor, nullptr);
    // QTest types only ASCII keys; a Hebrew keyboard sends the letter as the event's text.
    for (const QChar letter : QStringLiteral("שי#")) {
        // Key_unknown with the letter as the event's text is how a non-ASCII key arrives. The
        // window turns # into *, so the editor shows the two letters followed by *.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(editor, &press);
    }
    EXPECT_EQ(editor->text(), QStringLiteral("שי*"))
        << "the window changed the key before the editor took it";
    // Before the commit, the model still holds the cell's old value, d.
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("d"));
    // Return commits the editor. The model, the table item and a single CellChanged event then all
    // carry the new text.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("שי*"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("שי*"));
    EXPECT_EQ(form->events, QStringList{QStringLiteral("CellChanged:1:1:שי*")});

    // A click on a heading cell in row 0 opens no editor.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 1)).center());
    EXPECT_FALSE(grid.isEditing()) << "the heading row is never edited";

    form->events.clear();
    // Writing to row 2, column 3 grows the table to 3 rows and 4 columns. A write made by the
    // model logs no CellChanged.
    grid.setCell(2, 3, QStringLiteral("z"));
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->item(2, 3)->text(), QStringLiteral("z"));
    EXPECT_TRUE(form->events.isEmpty());
}

// Column 2 holds check boxes: the body cells are user-checkable items with no text, while the
// heading cell keeps its text.
TEST_F(FormViewTest, CheckBoxCellsAreRealCheckBoxes) {
    auto* table = widget<QTableWidget>(*form, QStringLiteral("grdCells"));
    forms::Control& grid = form->control(QStringLiteral("grdCells"));
    QTableWidgetItem* box = table->item(1, 2);
    EXPECT_TRUE(box->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    EXPECT_EQ(box->text(), QString()) << "a box, not a 0 or 1";
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("✓")) << "the heading keeps its text";
    // A check state set on the item reaches the model as value 1 and logs a CellChanged with 1.
    box->setCheckState(Qt::Checked); // what a click on the box does
    EXPECT_TRUE(grid.isChecked(1, 2));
    EXPECT_EQ(form->events, QStringList{QStringLiteral("CellChanged:1:2:1")});

    // The model's setChecked writes back to the item's check state.
    grid.setChecked(1, 2, false);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    // Making the grid read-only removes the checkable flag from its box cells.
    grid.setEditable(false);
    EXPECT_FALSE(box->flags() & Qt::ItemIsUserCheckable) << "a read-only grid's boxes cannot be ticked";
}

// The button's handler opens a Yes/No message box. The answer given to it reaches the form and is
// logged as Answer:yes.
TEST_F(FormViewTest, AButtonsMessageBoxIsAnsweredAndTheAnswerReachesTheWindow) {
    QString title;
    QString text;
    QStringList captions;
    // The handler is registered before the click, because the box opens inside the click and this
    // handler is what closes it. It records the box's title, text and captions, then presses Yes.
    ModalAnswers::when<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        for (QAbstractButton* button : box.buttons())
            captions.append(button->text());
        box.button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(widget<QPushButton>(*form, QStringLiteral("cmdHello")), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("תחזוקת זורבי פרו"));
    EXPECT_EQ(text, QStringLiteral("האם להמשיך?"));
    // The captions are sorted, so the check does not depend on the order in which the box lays out
    // its buttons.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("כן"), QStringLiteral("לא")}));
    EXPECT_EQ(form->eventsStartingWith(QStringLiteral("Answer:")), QStringList{QStringLiteral("Answer:yes")});
}

// The QTimer behind a timer control runs only while the control has a nonzero interval and is
// enabled.
TEST_F(FormViewTest, TimersRunWhileTheirControlRuns) {
    forms::Control& tick = form->control(QStringLiteral("tmrTick"));
    // The view gives access to the control's QTimer, which is inactive before any interval is set.
    QTimer* timer = presenter->viewOf(*form)->timerOf(tick);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());

    // An interval of 5 ms starts the timer at once.
    tick.setInterval(5);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5);
    // The handler stops its timer at the second tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ticks == 2; }, 5000));
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(form->events, (QStringList{QStringLiteral("Timer"), QStringLiteral("Timer")}));

    // With the interval set again, disabling the control stops the timer and enabling it restarts
    // it.
    tick.setInterval(5);
    tick.setEnabled(false);
    EXPECT_FALSE(timer->isActive());
    tick.setEnabled(true);
    EXPECT_TRUE(timer->isActive());
    tick.setInterval(0);
}

} // namespace
} // namespace zorbiut::testing
