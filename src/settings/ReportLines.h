#pragma once

#include "forms/GridSaveFile.h"

#include <QStringList>

// The definition lines of an Ardo 2000 report parameter file, split at TAB:
// field 0 the entry kind ("M07..." a 7XX event, "M0..." a regular event,
// "M8..." an 8XX event), field 2 the event code, field 4 a regular event's
// number, field 15 a 7XX event's number and sub-field position, and the
// field name that the conversion fills in: field 11 of a regular event,
// field 12 of a 7XX event.
namespace zorbiut::settings {

enum class LineOutcome {
    Write,         // write the fields (changed or not)
    Holds8xx,      // the report cannot be converted: leave the file as it was
    Needs7xxTable, // call again with the 7XX table
    Damaged,       // too few fields, or a number that is none
};

struct ReportTableRefs {
    const forms::CellTable& dictionary;
    // nullptr while the 7XX table is not loaded.
    const forms::CellTable* events7xx = nullptr;
};

// Fills in the field name of one line, in place.
LineOutcome convertReportLine(QStringList& fields, const ReportTableRefs& tables);

// A number's group: divided by 10, the remainder dropped, times 10 ("47" gives "40").
QString numberGroup(qint64 number);

} // namespace zorbiut::settings
