/*
 * Formats and parses the fixed-layout text of the actuarial module: company lines made of a number
 * column and a name, and preference lines with an Excel-only flag at a fixed place. It also builds
 * each company's folder names, finds the module and program folders, writes the batch file's lines
 * and reads KEY=value lines. Loading and confirming both go through these functions, so they read
 * and write the files the same way.
 */
#include "dialogs/ActuarialFiles.h"

#include "app/params/Blanks.h"
#include "settings/VbNumbers.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs::actuarial {

using app::params::trimBlanks;

namespace {

constexpr int numberWidth = 4;
constexpr int flagPlace = 2;

} // namespace

CompanyColumns companyColumns(const QString& line) {
    // The padding ensures a blank is found, so a line with none gives the whole line as the number
    // and an empty name; "0012A Acme Ltd" gives "0012A" and "Acme Ltd".
    const QString padded = line + QString(preferenceWidth, u' ');
    const qsizetype blank = padded.indexOf(u' ');
    return {trimBlanks(padded.left(blank)), trimBlanks(padded.mid(blank + 1))};
}

QString companyNumber(const QString& numberColumn) {
    // The number column may carry a suffix after four characters; only the first four name the
    // preference file.
    return trimBlanks(numberColumn.left(numberWidth));
}

std::optional<StoredCompany> storedCompany(const QString& typedNumber, const QString& typedName) {
    const QString typed = trimBlanks(typedNumber);
    const QString number = typed.left(numberWidth);
    const double value = settings::leadingNumber(number);
    // Writing !(value >= 1) also rejects a NaN result, as well as zero and negatives.
    if (number.isEmpty() || !(value >= 1))
        return std::nullopt;
    const QString name = trimBlanks(typedName);
    // Four digits with leading zeros; a fraction typed after the number counts for nothing.
    return StoredCompany{u"%1"_s.arg(qint64(value) % 10000, numberWidth, 10, QChar(u'0')),
                         typed.mid(numberWidth), name.isEmpty() ? u"."_s : name};
}

QString companyLine(const StoredCompany& company) {
    return company.number + company.suffix + u' ' + company.name;
}

QString preferenceLine(const QString& stored, bool excelOnly) {
    // The stored text is cut or padded to preferenceWidth before the flag is written; e.g. stored
    // "AB" that is not Excel-only becomes "AB0" followed by blanks.
    QString line = QString(stored + QString(preferenceWidth, u' ')).left(preferenceWidth);
    line[flagPlace] = excelOnly ? u'1' : u'0';
    return line;
}

bool isExcelOnly(const QString& preferenceLine) {
    return preferenceLine.size() > flagPlace && preferenceLine.at(flagPlace) == u'1';
}

QStringList companyFolders(const QString& number) {
    const QString company = u"ACTU\\"_s + number;
    return {u"ACTU"_s,
            company,
            company + u"\\REP"_s,
            company + u"\\TBL"_s,
            company + u"\\LETTERS"_s,
            u"ACTUSIMU"_s,
            u"ACTUSIMU\\"_s + number};
}

QString moduleFolder(const QString& systemPath, const QString& currentFolder) {
    QString folder = systemPath.toUpper();
    const QString current = trimBlanks(currentFolder).toUpper();
    // A current folder naming ZRBTSR takes the place of the system path.
    if (current.contains(u"ZRBTSR"))
        folder = current;
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder + u"GUIZORBI\\"_s;
}

QString programFolder(const QString& moduleFolder) {
    // Outside a ZRBTSR tree, the program folder is the module folder itself.
    if (!moduleFolder.contains(u"\\ZRBTSR\\"))
        return moduleFolder;
    // The drive, or the server and share of a network path.
    QString root = moduleFolder.left(2);
    if (moduleFolder.startsWith(u"\\\\")) {
        // The share ends at the third backslash; e.g. "\\srv\data\ZRBTSR\GUIZORBI\" gives root
        // "\\srv\data" and "\\srv\data\ZRBTSR\ZRBGROUP\GUIZORBI\", while "C:\ZRBTSR\GUIZORBI\"
        // gives "C:\ZRBTSR\ZRBGROUP\GUIZORBI\".
        const qsizetype shareEnd = moduleFolder.indexOf(u'\\', moduleFolder.indexOf(u'\\', 2) + 1);
        root = moduleFolder.left(shareEnd);
    }
    return root + u"\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\"_s;
}

QStringList batchLines(const QString& moduleFolder) {
    QString folder = moduleFolder;
    // The cd line takes the folder without its trailing backslash.
    if (folder.endsWith(u'\\'))
        folder.chop(1);
    // The table program expects this argument, the module folder following it at once.
    return {u"@Echo off"_s, u"cd "_s + folder,
            programFolder(moduleFolder) + u"ACTUTBL.EXE 810256349017"_s + moduleFolder + u",LOCAL=YES"_s,
            u"Exit"_s};
}

std::optional<QString> prefixedValue(const QStringList& lines, const QString& prefix, bool upperCased) {
    std::optional<QString> found;
    for (const QString& line : lines) {
        // The last matching line wins. With upperCased, the whole line is converted before the
        // prefix is cut, so the value also comes back upper-cased.
        const QString text = upperCased ? line.toUpper() : line;
        if (text.startsWith(prefix))
            found = trimBlanks(text.mid(prefix.size()));
    }
    return found;
}

} // namespace zorbiut::dialogs::actuarial
