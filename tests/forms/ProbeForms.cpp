/*
 * Builds the two probe windows that the script runner tests drive. ProbeForm adds one control of
 * each kind and wires each event to append a tagged line to its log. Its combo box, timer and grid
 * are filled only in load. Its open button points ChildForm's log at its own before showing the
 * child modally, so the child's lines land in the same list. ChildForm loads with the text
 * "loaded", unloads itself on cmdOk and refuses a title-bar close while its text reads "stay".
 */
#include "ProbeForms.h"

using namespace zorbiut::forms;

namespace zorbiut::testing {

ChildForm::ChildForm(Session& session) : Form(session, QStringLiteral("Child")) {
    setCaption(QStringLiteral("ילד"));
    Control& text = add(ControlKind::TextBox, QStringLiteral("txtChild"));
    Control& ok = add(ControlKind::CommandButton, QStringLiteral("cmdOk"));
    // The button asks the session to unload this form only; it does not end the session.
    ok.onClick = [this] { this->session().unload(*this); };
    // log is null until a ProbeForm sets it, so every log write in this class checks it first.
    text.onChange = [this, &text] {
        if (log != nullptr)
            log->append(QStringLiteral("child change:") + text.text());
    };
}

void ChildForm::load() {
    control(QStringLiteral("txtChild")).setText(QStringLiteral("loaded"));
}

bool ChildForm::queryUnload(UnloadMode mode) {
    if (log != nullptr)
        log->append(QStringLiteral("query:") + QString::number(int(mode)));
    // Logs the mode as its number, then refuses only a title-bar close, and only while the text is
    // exactly "stay"; every other mode closes.
    return !(mode == UnloadMode::TitleBar && control(QStringLiteral("txtChild")).text() == u"stay");
}

void ChildForm::unloaded() {
    if (log != nullptr)
        log->append(QStringLiteral("child unloaded"));
}

ProbeForm::ProbeForm(Session& session) : Form(session, QStringLiteral("Probe")) {
    setCaption(QStringLiteral("בדיקה"));
    Control& name = add(ControlKind::TextBox, QStringLiteral("txtName"));
    Control& kind = add(ControlKind::ComboBox, QStringLiteral("cmbKind"));
    Control& flag = add(ControlKind::CheckBox, QStringLiteral("chkFlag"));
    Control& frame = add(ControlKind::Frame, QStringLiteral("fraGroup"));
    Control& optionA = add(ControlKind::OptionButton, QStringLiteral("optA"));
    Control& optionB = add(ControlKind::OptionButton, QStringLiteral("optB"));
    Control& ask = add(ControlKind::CommandButton, QStringLiteral("cmdAsk"));
    Control& open = add(ControlKind::CommandButton, QStringLiteral("cmdOpen"));
    Control& input = add(ControlKind::CommandButton, QStringLiteral("cmdInput"));
    Control& quit = add(ControlKind::CommandButton, QStringLiteral("cmdQuit"));
    Control& off = add(ControlKind::CommandButton, QStringLiteral("cmdOff"));
    Control& timer = add(ControlKind::Timer, QStringLiteral("tmrPing"));
    // Two buttons share the name cmdArr with indexes 0 and 1. Each captures its own index, so the
    // log tells which one was clicked.
    for (int i = 0; i < 2; ++i) {
        Control& member = add(ControlKind::CommandButton, QStringLiteral("cmdArr"), i);
        member.onClick = [this, i] { log.append(QStringLiteral("arr:") + QString::number(i)); };
    }
    Control& grid = add(ControlKind::Grid, QStringLiteral("grdCells"));
    Control& browse = add(ControlKind::CommandButton, QStringLiteral("cmdBrowse"));
    Control& file = add(ControlKind::CommandButton, QStringLiteral("cmdFile"));
    frame.setCaption(QStringLiteral("קבוצה"));
    optionA.setContainer(frame.name());
    optionB.setContainer(frame.name());
    off.setEnabled(false);

    // The form-level handler sees each key along with its target control and swallows # by
    // clearing it. The text box's own handler logs as key:, so the log shows which handler saw the
    // key.
    onKeyPress = [this](Control& control, QChar& key) {
        log.append(QStringLiteral("formkey:") + control.name() + u':' + key);
        if (key == u'#')
            key = QChar();
    };
    name.onKeyPress = [this](QChar& key) { log.append(QStringLiteral("key:") + key); };
    name.onChange = [this, &name] {
        // Logs the text along with the selection start, so tests see where typing left the caret.
        log.append(QStringLiteral("change:") + name.text() + u'@' + QString::number(name.selStart()));
    };
    name.onGotFocus = [this] { log.append(QStringLiteral("got:txtName")); };
    name.onLostFocus = [this] { log.append(QStringLiteral("lost:txtName")); };
    kind.onClick = [this, &kind] { log.append(QStringLiteral("kind:") + QString::number(kind.listIndex())); };
    flag.onClick = [this, &flag] { log.append(QStringLiteral("flag:") + QString::number(flag.value())); };
    optionA.onClick = [this] { log.append(QStringLiteral("optA")); };
    optionB.onClick = [this] { log.append(QStringLiteral("optB")); };
    ask.onClick = [this] {
        // The message asks with a question icon and yes-no buttons, and the answer is logged as
        // its enum number.
        const MessageAnswer answer =
            this->session().prompts().message({QStringLiteral("שאלה"), QStringLiteral("להמשיך?\r\nכן או לא"),
                                               MessageIcon::Question, MessageButtons::YesNo, true, true});
        log.append(QStringLiteral("asked:") + QString::number(int(answer)));
    };
    open.onClick = [this] {
        auto& child = this->session().form<ChildForm>();
        // The child writes into this form's log, so a test reads the child's lines and modal
        // returned in one list.
        child.log = &log;
        this->session().showModal(child);
        log.append(QStringLiteral("modal returned"));
    };
    input.onClick = [this] {
        const auto reply = this->session().prompts().input(QStringLiteral("כותרת"), QStringLiteral("שם?"),
                                                           QStringLiteral("ברירת מחדל"));
        // A cancelled prompt is logged as <cancel>, and the folder and file buttons log a cancel
        // the same way.
        log.append(QStringLiteral("input:") + reply.value_or(QStringLiteral("<cancel>")));
    };
    browse.onClick = [this] {
        const auto folder = this->session().prompts().browseFolder(QStringLiteral("בחר תיקייה"));
        log.append(QStringLiteral("folder:") + folder.value_or(QStringLiteral("<cancel>")));
    };
    file.onClick = [this] {
        const auto chosen =
            this->session().prompts().openFile(QStringLiteral("C:\\PROG"), QStringLiteral("*.txt"));
        log.append(QStringLiteral("file:") + chosen.value_or(QStringLiteral("<cancel>")));
    };
    grid.onCellChanged = [this, &grid](int row, int column) {
        log.append(QStringLiteral("cell:%1,%2:").arg(row).arg(column) + grid.cell(row, column));
    };
    quit.onClick = [this] { this->session().end(); };
    // load sets the interval to 500, and the handler sets it to 0 before logging each tick.
    timer.onTimer = [this, &timer] {
        timer.setInterval(0);
        log.append(QStringLiteral("tick"));
    };
}

void ProbeForm::load() {
    Control& kind = control(QStringLiteral("cmbKind"));
    kind.addItem(QStringLiteral("אחד"));
    kind.addItem(QStringLiteral("שניים"));
    control(QStringLiteral("tmrPing")).setInterval(500);
    Control& grid = control(QStringLiteral("grdCells"));
    // The second row has a single cell, and column 0 is a check-box column. The grid is made
    // editable because ticking needs an editable grid.
    grid.setCells({{QStringLiteral("א"), QStringLiteral("ב")}, {QStringLiteral("0")}});
    grid.setCheckBoxColumn(0, true);
    grid.setEditable(true);
}

} // namespace zorbiut::testing
