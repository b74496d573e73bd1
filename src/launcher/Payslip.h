#pragma once

#include <QString>

// The payslip program's printing parameters, tlus\tlus.ini below the client
// root: keys matched without regard to case, one "key = value" a line, no sections.
namespace zorbiut::launcher {

class frmAgdara2;

inline constexpr char16_t payslipFileName[] = u"tlus\\tlus.ini";
inline constexpr char16_t payslipTempName[] = u"iniTlusTEMP.ini";

// Fills the payslip lists from the file, copying it from the distribution
// folder first when the workstation has none.
void Tlush(frmAgdara2& window);
// Rewrites the file with the lists' values; false (and the user told) when
// it could not be read or written.
bool BuildTlush(frmAgdara2& window);

// The written layout: the key padded with blanks to 10 characters, "= ", the value.
QString payslipLine(const QString& key, const QString& value);

} // namespace zorbiut::launcher
