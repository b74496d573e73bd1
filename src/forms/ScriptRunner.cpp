/*
 * Runs a script against the session with no display. run calls start and then takes steps one at a
 * time. execute turns each verb into an action on the active window, through helpers that throw
 * ScriptError at the step's line when a window, control, number or cell is missing. When a step
 * shows a modal window, the session calls runModal, which keeps running steps inside that call
 * until the window unloads, so nested modals nest the step loop. The end of the program or of the
 * script unwinds by exception back to run.
 */
#include "forms/ScriptRunner.h"

#include "forms/UserInput.h"

namespace zorbiut::forms {

ScriptRunner::ScriptRunner(Session& session, Script& script, Transcript& transcript)
    : session_(session), script_(script), transcript_(transcript) {
    // Registering as the presenter is what makes showModal hand control back to runModal.
    session_.setPresenter(this);
}

// The inner try sorts out how the run ended. The outer try turns any ScriptError, including one
// from the leftover-answer check, into a transcript entry and status 2. ProgramEnded with steps
// still left is an error. ScriptFinished, thrown when the steps run out inside a modal window,
// counts as a normal end.
int ScriptRunner::run(const std::function<void()>& start) {
    try {
        try {
            start();
            while (!script_.atEnd())
                runNextStep();
        } catch (const ProgramEnded&) {
            if (!script_.atEnd())
                throw ScriptError(script_.peek().line, QStringLiteral("steps left after the program ended"));
        } catch (const ScriptFinished&) {
        }
        // An answer no prompt took means the prompt the script expected never
        // came: the test must not pass as if it had.
        if (const auto line = script_.unusedAnswer())
            throw ScriptError(*line, QStringLiteral("no prompt took this answer"));
        transcript_.scriptEnded();
        return 0;
    } catch (const ScriptError& error) {
        transcript_.scriptError(error.line(), error.message());
        return 2;
    }
}

// The Leave guard lowers modalDepth_ however the loop exits, whether by ScriptFinished,
// ProgramEnded or ScriptError. Collection of unloaded windows therefore resumes once the outermost
// modal has returned.
void ScriptRunner::runModal(Form& form) {
    ++modalDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{modalDepth_};
    while (form.isLoaded()) {
        // Running out of steps while a modal window is still loaded ends the run by exception,
        // unwinding through the code that showed the window.
        if (script_.atEnd())
            throw ScriptFinished{};
        runNextStep();
    }
}

void ScriptRunner::runNextStep() {
    const Step step = script_.take();
    // Setting the line before execute lets takeAnswer report a missing answer at the end of the
    // script against this step's line.
    script_.setCurrentLine(step.line);
    execute(step);
    // Unloaded windows go only once no window's code is on the stack: the
    // code that showed a modal window still reads it after it unloads.
    if (modalDepth_ == 0)
        session_.collectUnloaded();
}

Form& ScriptRunner::activeForm(const Step& step) const {
    Form* form = session_.activeForm();
    if (form == nullptr)
        throw ScriptError(step.line, QStringLiteral("no window is open"));
    return *form;
}

// Looks the name up in the active window only, passing the optional index parsed from
// "NAME(INDEX)".
Control& ScriptRunner::controlOf(const Step& step, const QString& word) const {
    Form& form = activeForm(step);
    const auto [name, index] = parseControlName(word);
    Control* control = form.find(name, index);
    if (control == nullptr)
        throw ScriptError(step.line, form.name() + QStringLiteral(" has no control ") + word);
    return *control;
}

// A non-empty reason from unreachableReason fails the step. set, hover, leave and timer use
// controlOf and skip this check.
Control& ScriptRunner::reachable(const Step& step, const QString& word) const {
    Control& control = controlOf(step, word);
    const QString reason = unreachableReason(control);
    if (!reason.isEmpty())
        throw ScriptError(step.line, reason);
    return control;
}

// toInt must accept the whole word, so "3x" and an empty word both fail.
int ScriptRunner::number(const Step& step, const QString& word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok)
        throw ScriptError(step.line, QStringLiteral("not a number: ") + word);
    return value;
}

namespace {
// The first word of a text and the exact rest after its single blank.
std::pair<QString, QString> splitWord(const QString& text) {
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {text, QString()};
    return {text.left(blank), text.mid(blank + 1)};
}
} // namespace

void ScriptRunner::execute(const Step& step) {
    const QString& verb = step.verb;
    // answer, close and dump are handled before the control word is split off; close acts on the
    // active window itself.
    if (verb == u"answer") {
        script_.queueAnswer(step);
        return;
    }
    if (verb == u"close") {
        session_.close(activeForm(step));
        return;
    }
    if (verb == u"dump") {
        Form& form = activeForm(step);
        // With a word, only that control is dumped. Without one, the window is dumped first and
        // then each control in the order controls() gives.
        if (!step.rest.isEmpty()) {
            transcript_.dumpControl(controlOf(step, step.rest));
            return;
        }
        transcript_.dumpForm(form);
        for (const auto& control : form.controls())
            transcript_.dumpControl(*control);
        return;
    }
    static const QStringList controlSteps = {
        QStringLiteral("type"),  QStringLiteral("set"),   QStringLiteral("select"),
        QStringLiteral("check"), QStringLiteral("click"), QStringLiteral("dblclick"),
        QStringLiteral("hover"), QStringLiteral("focus"), QStringLiteral("leave"),
        QStringLiteral("timer"), QStringLiteral("cell"),  QStringLiteral("tick")};
    // Any verb not in the list fails here, including the empty verb of a line that starts with a
    // blank.
    if (!controlSteps.contains(verb))
        throw ScriptError(step.line, QStringLiteral("unknown step: ") + verb);
    // The argument is the exact rest after the control word, blanks included, so "type Text1  a"
    // types " a".
    const auto [word, argument] = splitWord(step.rest);
    if (word.isEmpty())
        throw ScriptError(step.line, verb + QStringLiteral(" needs a control"));
    if (verb == u"type") {
        Control& control = reachable(step, word);
        typeText(control, argument);
    } else if (verb == u"set") {
        controlOf(step, word).setText(argument);
    } else if (verb == u"select") {
        Control& control = reachable(step, word);
        const int index = number(step, argument);
        // For example, with 3 entries only 0 to 2 pass, and "select List1 3" fails with "has no
        // entry 3".
        if (index < 0 || index >= control.listCount())
            throw ScriptError(step.line, word + QStringLiteral(" has no entry ") + argument);
        chooseEntry(control, index);
    } else if (verb == u"check") {
        Control& control = reachable(step, word);
        // Any other control would take the value silently, and the test would pass by accident.
        if (control.kind() != ControlKind::CheckBox)
            throw ScriptError(step.line, word + QStringLiteral(" is not a check box"));
        if (argument != u"0" && argument != u"1")
            throw ScriptError(step.line, QStringLiteral("check takes 0 or 1"));
        // The argument is already known to be "0" or "1", so number yields exactly 0 or 1.
        setChecked(control, number(step, argument));
    } else if (verb == u"click") {
        click(reachable(step, word));
    } else if (verb == u"dblclick") {
        Control& control = reachable(step, word);
        // The control takes focus through focusByMouse first; then only onDblClick fires, and no
        // click is sent.
        focusByMouse(control);
        if (control.onDblClick)
            control.onDblClick();
    } else if (verb == u"hover") {
        Control& control = controlOf(step, word);
        // A control that is not shown ignores the hover without failing the step.
        if (control.isShown() && control.onMouseMove)
            control.onMouseMove();
    } else if (verb == u"focus") {
        Control& control = reachable(step, word);
        control.form().setFocus(&control);
    } else if (verb == u"leave") {
        Control& control = controlOf(step, word);
        control.form().leave(control);
    } else if (verb == u"timer") {
        Control& control = controlOf(step, word);
        // Only a running timer can be fired, so a step cannot trigger a timer that the program has
        // stopped.
        if (!control.isTimerRunning())
            throw ScriptError(step.line, word + QStringLiteral(" is not running"));
        if (control.onTimer)
            control.onTimer();
    } else if (verb == u"cell" || verb == u"tick") {
        Control& grid = reachable(step, word);
        if (grid.kind() != ControlKind::Grid)
            throw ScriptError(step.line, word + QStringLiteral(" is not a grid"));
        // "cell Grid1 2 3 abc" gives row "2", column "3" and text "abc", with the text kept
        // exactly. A missing column word makes number fail.
        const auto [rowWord, afterRow] = splitWord(argument);
        const auto [columnWord, text] = splitWord(afterRow);
        const int row = number(step, rowWord);
        const int column = number(step, columnWord);
        // Both bounds are checked before the grid is touched; for a 4-row grid, row 4 fails.
        if (row < 0 || column < 0 || row >= grid.rows() || column >= grid.cols())
            throw ScriptError(step.line,
                              word + QStringLiteral(" has no cell ") + rowWord + u' ' + columnWord);
        const QString where = word + QStringLiteral(" cell ") + rowWord + u' ' + columnWord;
        if (verb == u"tick") {
            if (text != u"0" && text != u"1")
                throw ScriptError(step.line, QStringLiteral("tick takes 0 or 1"));
            // tickCell reports whether the cell took the tick, and false fails the step.
            if (!tickCell(grid, row, column, text == u"1"))
                throw ScriptError(step.line, where + QStringLiteral(" cannot be ticked"));
            return;
        }
        enterCell(grid, row, column);
        // A read-only cell would take nothing, and the test would pass by accident.
        if (!grid.isEditing() || grid.row() != row || grid.col() != column)
            throw ScriptError(step.line, where + QStringLiteral(" is read-only"));
        for (const QChar key : text)
            pressEditKey(grid, key);
        grid.finishEditing();
    }
}

} // namespace zorbiut::forms
