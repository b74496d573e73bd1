#include "dialogs/AllUsers.h"

#include "app/MainWindow.h"
#include "app/ProgramValues.h"
#include "dialogs/AllUsersFile.h"
#include "dialogs/FileFailure.h"
#include "text/ProfileStrings.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

namespace {

const QString windowCaption = u"הגדרות לכל המשתמשים"_s;

// The keys the window shows, in this order, each with what it shows when the
// file does not have it.
struct AllUsersKey {
    const char16_t* key;
    const char16_t* defaultValue;
};
constexpr AllUsersKey allUsersKeys[] = {
    {u"Port", u""}, {u"JavaUrl", u""}, {u"MifalName", u""}, {u"NatAddress", u""}, {u"FixJavaFile", u"TRUE"},
};

// The system's profile-string buffer, NUL included.
constexpr int bufferSize = 500;
// The key column in twips: the longest key with room to spare.
constexpr int keyWidth = 1500;

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

AllUsers::AllUsers(forms::Session& session) : Form(session, u"AllUsers"_s), controlsBuilt_(buildControls()) {
    // Every cell a person can reach is a value: it opens for typing at once.
    Vs.onRowColChange = [this](int, int) { Vs.startEditing(); };
    Vs.onCellChanged = [this](int row, int column) {
        Vs.setCell(row, column, withoutTrailingBlanks(Vs.cell(row, column)));
    };
    cmdIshur.onClick = [this] { confirm(); };
    cmdBitul.onClick = [this] { this->session().unload(*this); };
}

bool AllUsers::buildControls() {
    setCaption(windowCaption);
    add(forms::ControlKind::Grid, u"Vs"_s);
    add(forms::ControlKind::CommandButton, u"cmdIshur"_s).setCaption(u"אישור"_s);
    add(forms::ControlKind::CommandButton, u"cmdBitul"_s).setCaption(u"ביטול"_s);
    return true;
}

void AllUsers::load() {
    app::Phafprm& main = session().form<app::Phafprm>();
    file = allUsersFile(main.program().rootFolderName, main.TXT_ZRBGROUP.text());
    if (file.isEmpty()) {
        cmdIshur.setVisible(false);
        return;
    }
    // A file the profile calls cannot read would show as defaults, and
    // confirming would write those over it.
    if (isPresent(platform(), file) && !platform().readFile(file)) {
        session().prompts().message(unreadableFile(windowCaption, file, whyUnreadable(platform(), file)));
        session().unload(*this);
        return;
    }
    fillGrid();
}

void AllUsers::fillGrid() {
    Vs.setRows(0);
    Vs.setCols(2);
    Vs.addRow({u"תאור"_s, u"הערך"_s});
    for (const AllUsersKey& entry : allUsersKeys) {
        const QString key = QString::fromUtf16(entry.key);
        QString value = text::profileString(platform(), file, QString::fromUtf16(allUsersSection), key,
                                            QString::fromUtf16(entry.defaultValue), bufferSize);
        if (const qsizetype end = value.indexOf(QChar(0)); end >= 0)
            value.truncate(end);
        Vs.addRow({key, value});
    }
    Vs.setColWidth(0, keyWidth);
    Vs.setFixedRows(1);
    Vs.setFixedCols(1);
    Vs.setCurrentCell(1, 1);
    Vs.setEditable(true);
    Vs.startEditing();
}

void AllUsers::confirm() {
    Vs.finishEditing();
    for (int row = 1; row < Vs.rows(); ++row) {
        const auto written = text::writeProfileString(platform(), file, QString::fromUtf16(allUsersSection),
                                                      Vs.cell(row, 0), Vs.cell(row, 1));
        if (!written) {
            session().prompts().message(unwritableFile(windowCaption, file, written.error));
            return;
        }
    }
    session().prompts().message({u"תחזוקה"_s, u"הנתונים נשמרו בקובץ"_s + u"\r\n"_s + file,
                                 forms::MessageIcon::Information, forms::MessageButtons::Ok, true, false});
    session().unload(*this);
}

} // namespace zorbiut::dialogs
