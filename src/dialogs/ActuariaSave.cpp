// Confirming the actuarial setup: three checks, then every file in order.
// Each file is written beside the old one and renamed over it; the first
// that cannot be written stops the rest and is named, and nothing is said
// to be saved.
#include "app/params/Blanks.h"
#include "dialogs/Actuaria.h"
#include "dialogs/ActuarialFiles.h"
#include "dialogs/FileFailure.h"
#include "dialogs/OwnedLines.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

using app::params::trimBlanks;

namespace {

// Must match the check box column set up when loading.
constexpr int checkColumn = 2;

QString file(const char16_t* name) {
    return QString::fromUtf16(name);
}

} // namespace

void Actuaria::missingDetails(const QString& text) {
    session().prompts().message(
        {u"פרטים חסרים"_s, text, forms::MessageIcon::Information, forms::MessageButtons::Ok, true, false});
}

bool Actuaria::detailsComplete() {
    if (trimBlanks(Txt_User.text()).isEmpty()) {
        missingDetails(u"נא למלא זיהוי משתמש"_s);
        // Focus moves to the empty field so the user can fill it and confirm again.
        setFocus(&Txt_User);
        return false;
    }
    if (trimBlanks(TXT_BKUP.text()).isEmpty()) {
        missingDetails(u"נא למלא את הנתיב המלא של תיקיית הגיבוי"_s);
        setFocus(&TXT_BKUP);
        return false;
    }
    // One row with both a number and a name is enough; half-filled rows pass here, and writeFiles
    // later drops any row that storedCompany rejects.
    for (int row = 1; row < Vs.rows(); ++row)
        if (!trimBlanks(Vs.cell(row, 0)).isEmpty() && !trimBlanks(Vs.cell(row, 1)).isEmpty())
            return true;
    missingDetails(u"נא למלא מספר ושם מפעל"_s);
    return false;
}

void Actuaria::confirm() {
    // Commits the cell being edited, so the checks and writeFiles read its text from the grid.
    Vs.finishEditing();
    if (!detailsComplete() || !writeFiles())
        return;
    // Saving is announced only after every file was written; on a failure the window stays open
    // with what was typed.
    session().prompts().message({caption(), u"ההגדרות נשמרו"_s, forms::MessageIcon::Information,
                                 forms::MessageButtons::Ok, true, false});
    session().unload(*this);
}

bool Actuaria::cannotWrite(const QString& path, const QString& reason) {
    session().prompts().message(unwritableFile(caption(), path, reason));
    return false;
}

bool Actuaria::writeFiles() {
    QStringList companyLines;
    QString firstCompany;
    std::vector<std::pair<QString, QString>> preferences; // number, line
    for (int row = 1; row < Vs.rows(); ++row) {
        // Rows without a number of at least 1 are skipped, including rows detailsComplete let
        // through.
        const auto company = actuarial::storedCompany(Vs.cell(row, 0), Vs.cell(row, 1));
        if (!company)
            continue;
        companyLines << actuarial::companyLine(*company);
        // The first stored company becomes the MIFAL value in the user file; it stays empty only
        // when no row was stored.
        if (firstCompany.isEmpty())
            firstCompany = company->number;
        preferences.emplace_back(company->number,
                                 actuarial::preferenceLine(Vs.rowData(row), Vs.isChecked(row, checkColumn)));
    }

    const QString companies = moduleFolder + file(actuarial::companiesFile);
    // The companies file is written from the grid's rows alone, so a company cleared from the grid
    // drops out of it.
    if (const auto written = text::writeLines(platform(), companies, companyLines); !written)
        return cannotWrite(companies, written.error);
    for (const auto& [number, line] : preferences) {
        // Folders that are there already stay; one that cannot be made is the module's to report.
        for (const QString& folder : actuarial::companyFolders(number))
            platform().createFolder(moduleFolder + folder);
        const QString path = moduleFolder + file(actuarial::preferencePrefix) + number;
        const auto firstLine = [](qsizetype index, const QString&) { return index == 0; };
        const auto written = rewriteKeepingOthers(platform(), path, {line}, firstLine);
        if (!written)
            return cannotWrite(path, written.error);
    }

    QStringList backup;
    if (!trimBlanks(TXT_BKUP.text()).isEmpty())
        backup << u"bkupdir="_s + trimBlanks(TXT_BKUP.text());
    const struct {
        const char16_t* name;
        QStringList lines;
        LineOwnership isOwn;
    } moduleFiles[] = {
        {actuarial::backupFile, backup, prefixedLines({u"bkupdir="_s})},
        {actuarial::userFile,
         {u"USER="_s + trimBlanks(Txt_User.text()).toUpper(), u"MIFAL="_s + firstCompany},
         prefixedLines({u"USER="_s, u"MIFAL="_s})},
        {actuarial::batchFile, actuarial::batchLines(moduleFolder), {}},
        {actuarial::uploadFile,
         {u"HTTP="_s + TXT_HTTP.text(), u"INTERNET="_s + TXT_SERVER_NAME.text(),
          u"SERVERCO="_s + TXT_COMPONENT.text()},
         prefixedLines({u"HTTP="_s, u"INTERNET="_s, u"SERVERCO="_s})},
    };
    // Files are written in the listed order and the loop stops at the first failure, so earlier
    // files stay rewritten while later ones keep their old contents.
    for (const auto& moduleFile : moduleFiles) {
        const QString path = moduleFolder + file(moduleFile.name);
        if (const auto written = rewriteKeepingOthers(platform(), path, moduleFile.lines, moduleFile.isOwn);
            !written)
            return cannotWrite(path, written.error);
    }
    return true;
}

} // namespace zorbiut::dialogs
