#pragma once

#include <QString>

// A trial run of the payslip program, started once with a parameter file
// that names an arbitrary employee.
namespace zorbiut::launcher {

class frmAgdara2;

// The folder that holds Tlus\Tlus.exe: the installation's own group folder,
// or on a terminal server the group folder shared by all its users. Ends in "\".
QString payslipRoot(const QString& groupPath, const QString& rootDrive);

// Writes Tlus\TmpFileTlusGui and starts the payslip program.
void runPayslipTrial(frmAgdara2& window);

} // namespace zorbiut::launcher
