#pragma once

#include <QString>
#include <vector>

// The single-line files kept beside HAFAZA.INI, each bound to one field.
namespace zorbiut::app::params {

inline constexpr char16_t alertsFileName[] = u"ALERTS.INI";
inline constexpr char16_t alertsLine[] = u"Alerts are active";

struct CompanionFile {
    QString name;
    QString control;
    qint64 minimumLength; // shorter counts as absent
    bool keptWhenShort;   // false: a short file is deleted at start
    bool trimEnd;         // false: only leading blanks are removed when read
    bool keptWhenEmpty;   // false: an empty field deletes the file on save
    bool endsInBackslash; // the saved line gets a final "\"
};

// In the order they are loaded and saved.
const std::vector<CompanionFile>& companionFiles();

} // namespace zorbiut::app::params
