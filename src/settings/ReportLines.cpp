#include "settings/ReportLines.h"

#include "app/params/Blanks.h"
#include "settings/VbNumbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

namespace {

using app::params::trimBlanks;

constexpr int codeField = 2;
constexpr int numberField = 4;
constexpr int regularNameField = 11;
constexpr int eventNameField = 12;
constexpr int positionField = 15;

// Dictionary columns.
constexpr int dictionaryCode = 1;
constexpr int dictionaryGroup = 3;
constexpr int dictionaryName = 11;
// 7XX table columns.
constexpr int eventCode = 1;
constexpr int eventBlockMark = 4;
constexpr int eventWidth = 6;
constexpr int eventName = 12;

// A block's sub-fields start on its third row after the opening one.
constexpr int firstSubFieldRow = 4;

// A whole number as the system converts a text to one: blanks around it
// allowed, rounded half to even, within a 32-bit number.
std::optional<qint64> wholeValue(const QString& text) {
    const std::optional<double> number = wholeNumber(text);
    if (!number || std::fabs(*number) >= 2147483647.5)
        return std::nullopt;
    return qint64(std::nearbyint(*number));
}

// The number at the start of a text, 0 when there is none, as the 7XX
// positions and widths are read.
qint64 leadingValue(const QString& text) {
    const double number = leadingNumber(text);
    return std::fabs(number) >= 2147483647.5 ? 0 : qint64(std::nearbyint(number));
}

// A regular event's fixed field names, by code and group.
QString fixedRegularName(const QString& code, const QString& group) {
    if ((code == u"218" && group == u"70") || (code == u"597" && group == u"90"))
        return u"KIDOMET"_s;
    if (code == u"256" && group == u"30")
        return u"KIDOMET_TL"_s;
    if (code == u"278" && group == u"30")
        return u"SEIF"_s;
    if (code == u"278" && group == u"40")
        return u"SEIF_MISHNI"_s;
    return {};
}

QString lookUpDictionary(const forms::CellTable& dictionary, const QString& code, const QString& group) {
    for (int row = 1; row < dictionary.rowCount(); ++row) {
        const QString rowCode = dictionary.cell(row, dictionaryCode);
        const QString rowGroup = dictionary.cell(row, dictionaryGroup);
        const QString name = trimBlanks(dictionary.cell(row, dictionaryName));
        if (!trimBlanks(rowCode).isEmpty() && !trimBlanks(rowGroup).isEmpty() && !name.isEmpty() &&
            rowCode == code && rowGroup == group)
            return name;
    }
    return {};
}

LineOutcome convertRegular(QStringList& fields, const forms::CellTable& dictionary) {
    if (fields.size() <= numberField)
        return LineOutcome::Damaged;
    const std::optional<qint64> number = wholeValue(fields[numberField]);
    if (!number)
        return LineOutcome::Damaged;
    const QString group = numberGroup(*number);
    QString name = fixedRegularName(fields[codeField].toUpper(), group);
    if (name.isEmpty())
        name = lookUpDictionary(dictionary, fields[codeField], group);
    if (name.isEmpty())
        return LineOutcome::Write;
    if (fields.size() <= regularNameField)
        return LineOutcome::Damaged;
    fields[regularNameField] = name;
    return LineOutcome::Write;
}

// The sub-field of the event that starts at the position, walking the
// event's blocks in the 7XX table and adding up the widths of the sub-fields
// before it. Empty when the table has none there.
std::optional<QString> subFieldName(const forms::CellTable& events, const QString& code, qint64 position) {
    qint64 running = 1;
    int blockRow = 0;
    for (int row = 1; row < events.rowCount(); ++row) {
        if (trimBlanks(events.cell(row, eventCode)) != code)
            continue;
        if (trimBlanks(events.cell(row, eventBlockMark)).isEmpty()) {
            blockRow = 1;
            continue;
        }
        if (blockRow == 0 || ++blockRow < firstSubFieldRow)
            continue;
        if (position == running)
            return trimBlanks(events.cell(row, eventName));
        running += leadingValue(events.cell(row, eventWidth));
    }
    return std::nullopt;
}

LineOutcome convertEvent(QStringList& fields, const ReportTableRefs& tables) {
    if (fields.size() <= eventNameField)
        return LineOutcome::Damaged;
    if (!trimBlanks(fields[eventNameField]).isEmpty())
        return LineOutcome::Write;
    if (tables.events7xx == nullptr)
        return LineOutcome::Needs7xxTable;
    if (fields.size() <= positionField)
        return LineOutcome::Damaged;
    const QString& numbers = fields[positionField];
    const qint64 number = leadingValue(numbers.mid(4));
    static const QHash<QString, QString> namesByGroup = {
        {u"10"_s, u"MINUI"_s},   {u"20"_s, u"SUG_NATUN"_s}, {u"30"_s, u"SIDURI"_s},
        {u"40"_s, u"TAARICH"_s}, {u"50"_s, u"GMARTOKEF"_s},
    };
    const QString group = numberGroup(number);
    if (group != u"60") {
        if (namesByGroup.contains(group))
            fields[eventNameField] = namesByGroup.value(group);
        return LineOutcome::Write;
    }
    const std::optional<QString> name =
        subFieldName(*tables.events7xx, fields[codeField], leadingValue(numbers.right(3)));
    if (name)
        fields[eventNameField] = *name;
    return LineOutcome::Write;
}

} // namespace

QString numberGroup(qint64 number) {
    return QString::number(number / 10 * 10);
}

LineOutcome convertReportLine(QStringList& fields, const ReportTableRefs& tables) {
    const QString& kind = fields[0];
    if (trimBlanks(kind).toUpper().startsWith(u"M8"))
        return LineOutcome::Holds8xx;
    if (kind.left(3).toUpper() == u"M07")
        return convertEvent(fields, tables);
    if (kind.left(2).toUpper() == u"M0") {
        if (fields.size() <= codeField)
            return LineOutcome::Damaged;
        return convertRegular(fields, tables.dictionary);
    }
    return LineOutcome::Write;
}

} // namespace zorbiut::settings
