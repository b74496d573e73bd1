#pragma once

#include <QStringList>
#include <optional>

// The actuarial module's files, as the setup window reads and writes them.
// All lie in the module folder (the client folder GUIZORBI of the
// installation, or of the terminal-server user's tree).
namespace zorbiut::dialogs::actuarial {

inline constexpr char16_t companiesFile[] = u"MIFALIM.DAT";
inline constexpr char16_t preferencePrefix[] = u"ACTUPREF.";
inline constexpr char16_t backupFile[] = u"BKUPACTU.INI";
inline constexpr char16_t userFile[] = u"ACTU.INI";
inline constexpr char16_t uploadFile[] = u"UPLOAD.INI";
inline constexpr char16_t batchFile[] = u"ACTUARIA.BAT";

// A preference line is exactly this long; its third character is the
// company's Excel-only flag.
inline constexpr int preferenceWidth = 80;

// The two columns a MIFALIM.DAT line fills: the text before its first blank,
// and the rest, both trimmed.
struct CompanyColumns {
    QString number;
    QString name;
};
CompanyColumns companyColumns(const QString& line);
// The company number of the first column: its first four characters, trimmed.
QString companyNumber(const QString& numberColumn);

// A company as it is stored: a four-digit number, whatever was typed after
// the fourth character, and a name ("." when none was typed).
struct StoredCompany {
    QString number;
    QString suffix;
    QString name;
};
// Nothing when the typed number is empty or not at least 1.
std::optional<StoredCompany> storedCompany(const QString& typedNumber, const QString& typedName);
QString companyLine(const StoredCompany& company);

// The row's preference line padded or cut to its width, the flag set.
QString preferenceLine(const QString& stored, bool excelOnly);
bool isExcelOnly(const QString& preferenceLine);

// The folders made for a company, below the module folder, in order.
QStringList companyFolders(const QString& number);

// The module folder from the client settings' system folder and the main
// window's current folder (a terminal-server user's tree wins); ends in
// "GUIZORBI\".
QString moduleFolder(const QString& systemPath, const QString& currentFolder);
// Where ACTUTBL.EXE lies: the module folder, or on a terminal server the
// server's own installation beside the users' trees.
QString programFolder(const QString& moduleFolder);
QStringList batchLines(const QString& moduleFolder);

// A "KEY=value" setting of one of the small INI files: the trimmed rest of
// the last line that begins with the prefix (the line upper-cased first when
// asked); nothing when no line does.
std::optional<QString> prefixedValue(const QStringList& lines, const QString& prefix,
                                     bool upperCased = false);

} // namespace zorbiut::dialogs::actuarial
