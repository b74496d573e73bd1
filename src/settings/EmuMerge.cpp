/*
 * Rewrites the lines of Emu.ini with the values of the settings windows. The constructor groups
 * each window's bound fields by their upper-case section, each field with the line it would write.
 * merge then walks the file while tracking the current section. It replaces each key line with the
 * line of a field that has the same key, and drops duplicate, valueless and excluded lines. Before
 * each blank line and at the end, it appends the pending lines queued in the slot table for keys
 * the file lacks.
 */
#include "settings/EmuMerge.h"

#include "app/params/Blanks.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace zorbiut::settings {

using app::params::trimBlanks;

namespace {

constexpr int sunProvider = 1;
constexpr int microsoftProvider = 0;
// A line this long (trimmed) carries a value after its "= ".
constexpr qsizetype shortestLineWithValue = 28;

bool isNamed(const forms::Control& control, const char16_t* name) {
    return control.name().compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0;
}

bool isNeverKept(const QString& upperKey) {
    return upperKey == u"SESSIONPATH2" || upperKey == u"PWLOGINPS" || upperKey == u"PWLOGINUS";
}

bool has(const QString& line, const char16_t* word) {
    return line.contains(QStringView(word), Qt::CaseInsensitive);
}

bool isObsoleteSqlSwitch(const QString& line) {
    return has(line, u"EMU_SQL") && (has(line, u"TRUE") || has(line, u"FALSE"));
}

bool isHeader(const QString& trimmed) {
    return trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

QString upperKeyOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return trimBlanks(equals < 0 ? line : line.left(equals)).toUpper();
}

} // namespace

EmuMerge::EmuMerge(EmuLineTable& slots, const std::vector<std::vector<BoundField>>& windows,
                   EmuMergeRules rules)
    : slots_(slots), rules_(rules) {
    for (const std::vector<BoundField>& fields : windows) {
        QHash<QString, Section> sections;
        for (const BoundField& field : fields) {
            std::optional<QString> line;
            // Behind a VPN only one Java provider's settings apply; the
            // other's fields leave their lines alone.
            const bool sunOnly =
                isNamed(*field.control, u"txtSunPath") || isNamed(*field.control, u"txtSunParam");
            const bool microsoftOnly = isNamed(*field.control, u"txtJavaURL");
            // With the VPN on, choosing the Sun provider means txtJavaURL offers no line, and
            // choosing the Microsoft provider means txtSunPath and txtSunParam offer none.
            const bool skipped = rules_.vpnYes && ((rules_.javaProvider == sunProvider && microsoftOnly) ||
                                                   (rules_.javaProvider == microsoftProvider && sunOnly));
            if (!skipped) {
                if (const auto value = emuValueText(field))
                    line = emuLine(field.tag.key, *value);
            }
            // Every field is recorded, even one without a line, but a field without a line never
            // replaces or queues anything.
            sections[field.tag.section.toUpper()].push_back({&field, field.tag.key.toUpper(), line});
        }
        windows_.push_back(std::move(sections));
    }
}

std::optional<QString> EmuMerge::BuildEmuLine(const Offer& offer, const QString& upperLineKey) {
    if (!offer.line)
        return std::nullopt;
    if (offer.upperKey == upperLineKey)
        return offer.line;
    // A field whose key differs from this line queues its own line in its slot, but only when the
    // slot is empty, which marks a key that loading did not find. A slot that already holds a line
    // or a queued line is left alone.
    QString& slot = slots_[size_t(offer.field->slot)];
    if (slot.isEmpty())
        slot = *offer.line + QString::fromUtf16(pendingMarker);
    return std::nullopt;
}

QString EmuMerge::keyLine(const QString& line, const QString& section, QString& upperKey) {
    QString written = line;
    // A line with no equals sign is first rewritten as a padded line with an empty value, so a
    // bare "Port" becomes "Port", blanks and "= ".
    if (!line.contains(u'='))
        written = emuLine(trimBlanks(line), QString());
    upperKey = upperKeyOf(written);
    // Every window's fields for this section are searched. Within one window the first field with
    // the same key wins and the fields after it are not queued by this line. A match in a later
    // window replaces one from an earlier window.
    for (QHash<QString, Section>& window : windows_) {
        const auto fields = window.find(section);
        if (fields == window.end())
            continue;
        for (const Offer& offer : *fields) {
            if (auto replaced = BuildEmuLine(offer, upperKey)) {
                written = *replaced;
                break;
            }
        }
    }
    return written;
}

bool EmuMerge::keeps(const QString& line, const QString& upperKey) const {
    // Keys that are never kept, and lines with nothing from column 28 on, are dropped.
    if (isNeverKept(upperKey) || emuLineValue(line).isEmpty())
        return false;
    // Without the VPN, every VPNCONNECTION line is dropped; with it, the Java lines of the
    // provider not chosen are dropped.
    if (!rules_.vpnYes)
        return !has(line, u"VPNCONNECTION");
    if (rules_.javaProvider == sunProvider && has(line, u"JAVAURL"))
        return false;
    if (rules_.javaProvider == microsoftProvider && (has(line, u"JAVASUNPATH") || has(line, u"JAVASUNPARAM")))
        return false;
    return true;
}

void EmuMerge::writePending(QStringList& out) {
    const QString marker = QString::fromUtf16(pendingMarker);
    for (QString& slot : slots_) {
        if (!slot.endsWith(marker))
            continue;
        QString line = slot.chopped(marker.size());
        slot.clear();
        const bool empty = trimBlanks(line).size() < shortestLineWithValue;
        if (upperKeyOf(line) == u"USER_ID" && empty) {
            if (!rules_.reportsFlag)
                continue;
            // An empty USER_ID line is written with 101 when reportsFlag is set and is skipped
            // otherwise.
            line = emuLine(trimBlanks(line.left(line.indexOf(u'='))), u"101"_s);
        } else if (empty) {
            continue;
        }
        if (!rules_.vpnYes && has(line, u"VPNCONNECTION"))
            continue;
        out.append(line);
        // The key is in the file now: a second save before the window is
        // loaded again must not add it once more.
        slot = line;
    }
}

QStringList EmuMerge::merge(const QStringList& fileLines) {
    QStringList out;
    out.reserve(fileLines.size() + emuSlotCount);
    // The lines kept so far, so that a line met a second time is dropped
    // without searching everything before it.
    QSet<QString> kept;
    kept.reserve(fileLines.size());
    QString section;
    for (const QString& line : fileLines) {
        // Old EMU_SQL lines that hold TRUE or FALSE anywhere in them are dropped before anything
        // else is checked.
        if (isObsoleteSqlSwitch(line))
            continue;
        const QString trimmed = trimBlanks(line);
        if (trimmed.isEmpty()) {
            // Pending lines go before each blank line, so keys missing from a section land at its
            // end when sections are separated by blank lines. Blank lines themselves are never
            // deduplicated.
            writePending(out);
            out.append(line);
            continue;
        }
        // Duplicates are judged by the exact line text, so a repeated header or key line is
        // dropped, but one that differs in blanks or case is kept.
        if (kept.contains(line))
            continue;
        kept.insert(line);
        if (isHeader(trimmed)) {
            // Lines before the first header use the empty section, so they match only fields whose
            // tag has an empty section.
            section = trimmed.mid(1, trimmed.size() - 2).toUpper();
            out.append(line);
            continue;
        }
        QString upperKey;
        const QString written = keyLine(line, section, upperKey);
        if (keeps(written, upperKey))
            out.append(written);
    }
    writePending(out);
    return out;
}

} // namespace zorbiut::settings
