// Opening the actuarial setup: the companies with their preference lines,
// then the user, the backup folder and the upload addresses. A file that is
// there but cannot be read closes the window after saying so: confirming
// over it would replace what it holds with what the window failed to show.
#include "app/MainWindow.h"
#include "app/params/Blanks.h"
#include "dialogs/Actuaria.h"
#include "dialogs/ActuarialFiles.h"
#include "dialogs/FileFailure.h"
#include "settings/Agdara.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

namespace {

constexpr int designRows = 50;
constexpr int checkColumn = 2;
// Column widths in twips: a number with its suffix, a company's full name.
constexpr int numberWidth = 900;
constexpr int nameWidth = 3600;
// The small INI files count as empty below this size.
constexpr qint64 shortestRead = 10;

app::Phafprm& mainWindow(forms::Session& session) {
    return session.form<app::Phafprm>();
}

bool isBlank(const QString& text) {
    return app::params::trimBlanks(text).isEmpty();
}

} // namespace

void Actuaria::load() {
    const QString systemPath = session().form<settings::frmAgdara>().txtSystemPath.text();
    moduleFolder = actuarial::moduleFolder(systemPath, mainWindow(session()).TXT_CURRENT_DIR.text());
    setUpGrid();
    if (readCompanies() && readBackupFolder() && readUser() && readUpload())
        return;
    session().unload(*this);
}

void Actuaria::setUpGrid() {
    Vs.setCols(3);
    Vs.setRows(designRows);
    Vs.setCell(0, 0, u"מספר\nמפעל"_s);
    Vs.setCell(0, 1, u"שם מפעל"_s);
    Vs.setCell(0, 2, u"בלי SQL\nקלט מ-Excel בלבד"_s);
    Vs.setFixedRows(1);
    Vs.setColWidth(0, numberWidth);
    Vs.setColWidth(1, nameWidth);
    Vs.setCheckBoxColumn(checkColumn, true);
    for (int row = 1; row < Vs.rows(); ++row)
        Vs.setChecked(row, checkColumn, false);
    Vs.setEditable(true);
}

void Actuaria::cannotRead(const QString& path) {
    session().prompts().message(unreadableFile(caption(), path, whyUnreadable(platform(), path)));
}

std::optional<QStringList> Actuaria::readLines(const QString& name) {
    const QString path = moduleFolder + name;
    auto lines = text::readLines(platform(), path);
    if (!lines)
        cannotRead(path);
    return lines;
}

// Opened as the module opens it: created empty when missing, and read only
// when it holds something.
std::optional<QStringList> Actuaria::readCreatingEmpty(const QString& name) {
    const QString path = moduleFolder + name;
    const auto length = text::measure(platform(), path, text::WhenAbsent::Create);
    if (!length) {
        cannotRead(path);
        return std::nullopt;
    }
    if (*length < shortestRead)
        return QStringList();
    return readLines(name);
}

bool Actuaria::readCompanies() {
    const QString companies = QString::fromUtf16(actuarial::companiesFile);
    if (!isPresent(platform(), moduleFolder + companies))
        return true;
    const auto lines = readLines(companies);
    if (!lines)
        return false;
    int row = 0;
    for (const QString& line : *lines) {
        if (isBlank(line))
            continue;
        // The design's rows hold most lists; a longer one still loads whole,
        // since confirming writes back only what the grid holds.
        if (++row >= Vs.rows())
            Vs.setRows(row + 1);
        const actuarial::CompanyColumns columns = actuarial::companyColumns(line);
        Vs.setCell(row, 0, columns.number);
        Vs.setCell(row, 1, columns.name);
        const QString preferences =
            QString::fromUtf16(actuarial::preferencePrefix) + actuarial::companyNumber(columns.number);
        if (!isPresent(platform(), moduleFolder + preferences))
            continue;
        const auto preferenceLines = readLines(preferences);
        if (!preferenceLines)
            return false;
        const QString first = preferenceLines->value(0);
        Vs.setRowData(row, first);
        if (actuarial::isExcelOnly(first))
            Vs.setChecked(row, checkColumn, true);
    }
    return true;
}

bool Actuaria::readBackupFolder() {
    const auto lines = readCreatingEmpty(QString::fromUtf16(actuarial::backupFile));
    if (!lines)
        return false;
    if (const auto folder = actuarial::prefixedValue(*lines, u"bkupdir="_s))
        TXT_BKUP.setText(*folder);
    if (isBlank(TXT_BKUP.text()))
        TXT_BKUP.setText(mainWindow(session()).TXT_DISTRIB.text() + u"BKUP\\ACTUARIA\\"_s);
    return true;
}

bool Actuaria::readUser() {
    const QString name = QString::fromUtf16(actuarial::userFile);
    if (isPresent(platform(), moduleFolder + name)) {
        const auto lines = readLines(name);
        if (!lines)
            return false;
        if (const auto user = actuarial::prefixedValue(*lines, u"USER="_s, true))
            Txt_User.setText(*user);
    }
    if (isBlank(Txt_User.text()))
        Txt_User.setText(mainWindow(session()).TXT_USERNAME.text());
    // The batch file asks for the local tables whatever this box says.
    CHK_Local.setValue(1);
    return true;
}

bool Actuaria::readUpload() {
    const auto lines = readCreatingEmpty(QString::fromUtf16(actuarial::uploadFile));
    if (!lines)
        return false;
    const std::pair<QString, forms::Control*> fields[] = {
        {u"HTTP="_s, &TXT_HTTP}, {u"INTERNET="_s, &TXT_SERVER_NAME}, {u"SERVERCO="_s, &TXT_COMPONENT}};
    for (const auto& [prefix, field] : fields)
        if (const auto value = actuarial::prefixedValue(*lines, prefix))
            field->setText(*value);
    return true;
}

} // namespace zorbiut::dialogs
