#pragma once

#include "settings/EmuBinding.h"
#include "settings/EmuLineTable.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace zorbiut::settings {

// What decides which lines about the VPN and the Java provider are kept.
struct EmuMergeRules {
    bool vpnYes = false;
    int javaProvider = -1; // 0 Microsoft, 1 Sun
    bool reportsFlag = false;
};

// Merges the bound fields of the settings windows into the lines of Emu.ini:
// every line no field owns stays, a field's line replaces its key's line,
// and keys missing from a section that has other keys are added at the
// section's next empty line. Linear in the number of lines.
class EmuMerge {
public:
    // The windows' fields in the order they are offered each line.
    EmuMerge(EmuLineTable& slots, const std::vector<std::vector<BoundField>>& windows, EmuMergeRules rules);

    QStringList merge(const QStringList& fileLines);

private:
    struct Offer {
        const BoundField* field;
        QString upperKey;
        std::optional<QString> line; // nullopt: the field writes nothing
    };
    using Section = std::vector<Offer>;

    // The field's line when it owns the key, else nothing; a field whose key
    // is not in the file yet is remembered as pending.
    std::optional<QString> BuildEmuLine(const Offer& offer, const QString& upperLineKey);
    QString keyLine(const QString& line, const QString& section, QString& upperKey);
    bool keeps(const QString& line, const QString& upperKey) const;
    void writePending(QStringList& out);

    EmuLineTable& slots_;
    EmuMergeRules rules_;
    // Per window: the fields of each section (upper-cased name).
    std::vector<QHash<QString, Section>> windows_;
};

} // namespace zorbiut::settings
