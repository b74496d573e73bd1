/*
 * Parses script text into steps, one for each line that is neither blank nor a comment, and keeps
 * a queue of answers for prompts. The runner walks the steps with take. Answer steps queue
 * replies, and takeAnswer pops the oldest one. When the queue is empty, takeAnswer pulls the next
 * step straight from the script if that step is an answer, so an answer may also follow the step
 * that raises its prompt.
 */
#include "forms/Script.h"

namespace zorbiut::forms {

Script::Script(const QString& text) {
    // Splitting on LF and chopping one trailing CR accepts both LF and CR LF. Line numbers count
    // every split line, including blanks and comments.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only a # in the first column marks a comment. A line that starts with a blank yields an
        // empty verb.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        Step step;
        step.line = int(i + 1);
        step.verb = blank < 0 ? line : line.left(blank);
        step.rest = blank < 0 ? QString() : line.mid(blank + 1);
        steps_.push_back(step);
    }
}

void Script::queueAnswer(const Step& step) {
    const QString& rest = step.rest;
    const QString word = rest.section(u' ', 0, 0);
    const QString tail = rest.indexOf(u' ') < 0 ? QString() : rest.mid(rest.indexOf(u' ') + 1);
    // yes, no, ok and cancel must match the whole rest exactly. text, folder and file take
    // everything after their first blank verbatim, so "text  a" gives " a" and a bare "text" gives
    // an empty string.
    Answer answer{Answer::Kind::Ok, {}, step.line};
    if (rest == u"yes")
        answer.kind = Answer::Kind::Yes;
    else if (rest == u"no")
        answer.kind = Answer::Kind::No;
    else if (rest == u"ok")
        answer.kind = Answer::Kind::Ok;
    else if (rest == u"cancel")
        answer.kind = Answer::Kind::Cancel;
    else if (word == u"text")
        answer = {Answer::Kind::Text, tail, step.line};
    else if (word == u"folder")
        answer = {Answer::Kind::Folder, tail, step.line};
    else if (word == u"file")
        answer = {Answer::Kind::File, tail, step.line};
    else
        throw ScriptError(step.line, QStringLiteral("unknown answer: ") + rest);
    answers_.push_back(answer);
}

Answer Script::takeAnswer(const QString& prompt) {
    if (answers_.empty()) {
        // When the script has run out, the error names the last step taken; otherwise it names the
        // next step, which is not an answer.
        if (atEnd() || peek().verb != u"answer")
            throw ScriptError(atEnd() ? current_ : peek().line,
                              QStringLiteral("no answer queued for ") + prompt);
        queueAnswer(take());
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<int> Script::unusedAnswer() const {
    if (answers_.empty())
        return std::nullopt;
    return answers_.front().line;
}

// "Option1(2)" gives ("Option1", 2). A word that starts with "(", lacks a closing ")" or has a
// non-numeric index, such as "A()" or "A(x)", is kept whole with no index.
std::pair<QString, std::optional<int>> parseControlName(const QString& word) {
    const qsizetype open = word.indexOf(u'(');
    if (open > 0 && word.endsWith(u')')) {
        bool ok = false;
        const int index = word.mid(open + 1, word.size() - open - 2).toInt(&ok);
        if (ok)
            return {word.left(open), index};
    }
    return {word, std::nullopt};
}

} // namespace zorbiut::forms
