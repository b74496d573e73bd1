/*
 * Builds three test windows on the forms library: SampleForm puts one control of each kind on a
 * form and appends a text entry to its events list from every handler, SampleDialog is the modal
 * window that SampleForm's cmdOpen shows, and CompactForm is a small form with a text box, two
 * combo boxes sharing one name and a button. Handlers capture their own controls by reference and
 * read the control's current state when they fire, so each log entry shows the state at that
 * moment. SampleDialog writes into whatever list its opener hands it through log, which puts both
 * windows' events in one ordered list.
 */
#include "SampleForms.h"

#include <stdexcept>

namespace zorbiut::testing {

using forms::ControlKind;

namespace {
// Turns a key into its log text: a backspace becomes "BS" so the entry stays printable, and any
// other key is logged as itself.
QString keyName(QChar key) {
    return key == u'\b' ? QStringLiteral("BS") : QString(key);
}
} // namespace

SampleForm::SampleForm(forms::Session& session) : Form(session, QStringLiteral("Sample")) {
    setCaption(QStringLiteral("טופס לדוגמה"));
    add(ControlKind::Label, QStringLiteral("lblName")).setCaption(QStringLiteral("זיהוי משתמש:"));
    auto& name = add(ControlKind::TextBox, QStringLiteral("txtName"));
    // Each change logs the text and the cursor position read from the control when the handler
    // runs; for text AB with selStart 2 the entry is "Change:AB@2".
    name.onChange = [this, &name] {
        events.append(QStringLiteral("Change:") + name.text() + u'@' + QString::number(name.selStart()));
    };
    name.onGotFocus = [this] { events.append(QStringLiteral("GotFocus:txtName")); };
    name.onLostFocus = [this] { events.append(QStringLiteral("LostFocus:txtName")); };
    name.onDblClick = [this] { events.append(QStringLiteral("DblClick:txtName")); };

    // Every key reaches the window first: letters become capitals, 9 is refused.
    onKeyPress = [this](forms::Control& control, QChar& key) {
        // The key is logged before it is altered, so the entry shows the key as typed: for a
        // control whose id is txtName, pressing a logs "KeyPress:txtName:a" and passes A on. A 9
        // is logged and then replaced by a null QChar, and digits or signs without a capital form
        // pass unchanged.
        events.append(QStringLiteral("KeyPress:") + control.id() + u':' + keyName(key));
        if (key == u'9')
            key = QChar();
        else
            key = key.toUpper();
    };

    add(ControlKind::Label, QStringLiteral("lblKind")).setCaption(QStringLiteral("שיטת הפצה:"));
    auto& kind = add(ControlKind::ComboBox, QStringLiteral("cmbKind"));
    // The three entries are added in this order and index 0 is then selected, so the list starts
    // on the first entry.
    for (const QString& entry : {QStringLiteral("0 - אין הפצה"), QStringLiteral("6 - אינטרנט"),
                                 QStringLiteral("9 - פתיחה מקובץ ברשת")})
        kind.addItem(entry);
    kind.setListIndex(0);
    // Click logs the list index and Change logs the text; choosing the second entry gives
    // "Click:cmbKind:1".
    kind.onClick = [this, &kind] {
        events.append(QStringLiteral("Click:cmbKind:") + QString::number(kind.listIndex()));
    };
    kind.onChange = [this, &kind] { events.append(QStringLiteral("Change:cmbKind:") + kind.text()); };

    add(ControlKind::Label, QStringLiteral("lblPath")).setCaption(QStringLiteral("תיקיית הפצה:"));
    auto& path = add(ControlKind::TextBox, QStringLiteral("txtPath"));
    path.setText(QStringLiteral("P:\\GUI\\"));
    path.onGotFocus = [this] { events.append(QStringLiteral("GotFocus:txtPath")); };

    auto& alerts = add(ControlKind::CheckBox, QStringLiteral("chkAlerts"));
    alerts.setCaption(QStringLiteral("התרעות באמצעות השרת"));
    alerts.onClick = [this, &alerts] {
        events.append(QStringLiteral("Click:chkAlerts:") + QString::number(alerts.value()));
    };

    // The frame is added before the option buttons that name it as their container.
    add(ControlKind::Frame, QStringLiteral("fraMode")).setCaption(QStringLiteral("תדירות"));
    const QStringList modes{QStringLiteral("יומי"), QStringLiteral("שבועי")};
    for (int i = 0; i < modes.size(); ++i) {
        // Both options share the name optMode with array indices 0 and 1; i is captured by value,
        // so the second option logs "Click:optMode:1".
        auto& option = add(ControlKind::OptionButton, QStringLiteral("optMode"), i);
        option.setCaption(modes[i]);
        option.setContainer(QStringLiteral("fraMode"));
        option.onClick = [this, i] { events.append(QStringLiteral("Click:optMode:") + QString::number(i)); };
    }

    auto& files = add(ControlKind::ListBox, QStringLiteral("lstFiles"));
    files.addItem(QStringLiteral("HAFAZA.INI"));
    files.addItem(QStringLiteral("RETRO.INI"));
    files.onClick = [this, &files] {
        events.append(QStringLiteral("Click:lstFiles:") + QString::number(files.listIndex()));
    };

    auto& grid = add(ControlKind::Grid, QStringLiteral("grdCells"));
    grid.setCells({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("✓")},
                   {QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("0")}});
    grid.setFixedRows(1);
    grid.setCheckBoxColumn(2, true);
    grid.setEditable(true);
    // While a cell is edited, '#' is rewritten to '*' through the key reference; every other key
    // passes as typed and nothing is logged.
    grid.onKeyPressEdit = [](int, int, QChar& key) {
        if (key == u'#')
            key = QChar(u'*');
    };
    // A cell change logs row, column and the cell's current text, e.g. "CellChanged:1:0:c" when
    // row 1, column 0 holds c.
    grid.onCellChanged = [this, &grid](int row, int column) {
        events.append(QStringLiteral("CellChanged:%1:%2:").arg(row).arg(column) + grid.cell(row, column));
    };

    auto& hello = add(ControlKind::CommandButton, QStringLiteral("cmdHello"));
    hello.setCaption(QStringLiteral("שלום"));
    // The tool tip is set again on every mouse move, always to the same text.
    hello.onMouseMove = [&hello] { hello.setToolTip(QStringLiteral("פתיחת תיקיית הפצה ועדכון גירסה")); };
    hello.onClick = [this] {
        forms::Message message;
        message.title = QStringLiteral("תחזוקת זורבי פרו");
        message.text = QStringLiteral("האם להמשיך?");
        message.icon = forms::MessageIcon::Question;
        message.buttons = forms::MessageButtons::YesNo;
        message.rightAligned = true;
        // Any answer other than Yes is logged as "no".
        const forms::MessageAnswer answer = this->session().prompts().message(message);
        events.append(QStringLiteral("Answer:") +
                      (answer == forms::MessageAnswer::Yes ? QStringLiteral("yes") : QStringLiteral("no")));
    };

    add(ControlKind::CommandButton, QStringLiteral("cmdOpen")).onClick = [this] {
        // The dialog comes from the session, gets this form's events list as its log and the
        // one-time refusal flag, and is then shown modally; "ModalReturned" is appended only after
        // showModal returns, so its place among the dialog's entries shows when the call came
        // back.
        auto& dialog = this->session().form<SampleDialog>();
        dialog.log = &events;
        dialog.refuseNextClose = dialogRefusesFirstClose;
        this->session().showModal(dialog);
        events.append(QStringLiteral("ModalReturned"));
    };
    add(ControlKind::CommandButton, QStringLiteral("cmdFail")).onClick = [] {
        // The exception is thrown from inside the click handler; nothing in this form catches it.
        throw std::runtime_error("הקובץ לא נמצא");
    };
    add(ControlKind::CommandButton, QStringLiteral("cmdEnd")).onClick = [this] { this->session().end(); };

    auto& timer = add(ControlKind::Timer, QStringLiteral("tmrTick"));
    timer.onTimer = [this, &timer] {
        events.append(QStringLiteral("Timer"));
        // ticks counts every tick, and the interval is set to 0 only when ++ticks equals 2, so
        // only on the second tick.
        if (++ticks == 2)
            timer.setInterval(0);
    };
}

// Copies the events that start with prefix, keeping their order; events itself is left unchanged.
QStringList SampleForm::eventsStartingWith(const QString& prefix) const {
    QStringList matching;
    for (const QString& event : events) {
        if (event.startsWith(prefix))
            matching.append(event);
    }
    return matching;
}

SampleDialog::SampleDialog(forms::Session& session) : Form(session, QStringLiteral("SampleDialog")) {
    setCaption(QStringLiteral("הגדרות"));
    add(ControlKind::TextBox, QStringLiteral("txtValue"));
    add(ControlKind::CommandButton, QStringLiteral("cmdOk")).setCaption(QStringLiteral("אישור"));
    // cmdOk logs the text box's text when a log is attached, then asks the session to unload this
    // dialog.
    control(QStringLiteral("cmdOk")).onClick = [this] {
        if (log != nullptr)
            log->append(QStringLiteral("DialogValue:") + control(QStringLiteral("txtValue")).text());
        this->session().unload(*this);
    };
}

// Logs the unload mode as its integer value, then refuses exactly one attempt while
// refuseNextClose is set, clearing the flag first so that the next attempt returns true; with
// dialogRefusesFirstClose set, the first close logs a QueryUnload entry and returns false, and the
// second logs another and returns true.
bool SampleDialog::queryUnload(forms::UnloadMode mode) {
    if (log != nullptr)
        log->append(QStringLiteral("QueryUnload:") + QString::number(int(mode)));
    if (refuseNextClose) {
        refuseNextClose = false;
        return false;
    }
    return true;
}

CompactForm::CompactForm(forms::Session& session) : Form(session, QStringLiteral("Compact")) {
    setCaption(QStringLiteral("חלון מעוצב"));
    add(ControlKind::Label, QStringLiteral("lblTitle")).setCaption(QStringLiteral("קוד מפעל:"));
    auto& code = add(ControlKind::TextBox, QStringLiteral("txtCode"));
    code.onChange = [this, &code] { events.append(QStringLiteral("Change:") + code.text()); };
    for (int i = 0; i < 2; ++i) {
        // Two combo boxes share the name cmbYesNo with indices 0 and 1, each with two items and
        // starting at index 0; a click logs the member index and the list index, e.g.
        // "Click:cmbYesNo(1):1" when the second is set to its second item.
        auto& yesNo = add(ControlKind::ComboBox, QStringLiteral("cmbYesNo"), i);
        yesNo.addItem(QStringLiteral("לא"));
        yesNo.addItem(QStringLiteral("כן"));
        yesNo.setListIndex(0);
        yesNo.onClick = [this, i, &yesNo] {
            events.append(QStringLiteral("Click:cmbYesNo(%1):%2").arg(i).arg(yesNo.listIndex()));
        };
    }
    add(ControlKind::CommandButton, QStringLiteral("cmdGo")).setCaption(QStringLiteral("אישור"));
    // cmdGo is looked up again by name after it is added, and its click only logs.
    control(QStringLiteral("cmdGo")).onClick = [this] { events.append(QStringLiteral("Click:cmdGo")); };
}

} // namespace zorbiut::testing
