#pragma once

#include <QString>

// Converting the report parameter files of Ardo 2000: every definition line
// gets the field name of its event, from the plant's data dictionary and
// 7XX event table. Each file is backed up to the report folder's BAK folder
// first and replaced in one step, never left half-written.
namespace zorbiut::settings {

class frmAgdara;

// The report conversion button: asks for the plant and converts both batches.
void ConvertReports(frmAgdara& settings);
// Converts the files of the folder that match the pattern; false when none
// matches or an error stopped the batch (the user was told).
bool ConvertReportBatch(frmAgdara& settings, const QString& pattern, const QString& folder,
                        const QString& plant);

} // namespace zorbiut::settings
