#pragma once

#include "forms/Prompts.h"

// The Run-As window's failure messages: what failed, then the error number
// and its description, one part a line.
namespace zorbiut::runas {

// The system's numbers for the failures the window reports.
inline constexpr int pathAccessError = 75; // a folder or file could not be made, read or written
inline constexpr int badFileFormat = 321;  // RunAs.dat is not a grid file this program reads

struct RunAsError {
    int number = 0;
    QString description;
};

forms::Message folderCreationFailed(const QString& storeFolder, const RunAsError& error);
forms::Message storeAccessFailed(const RunAsError& error);
forms::Message storeLoadFailed(const RunAsError& error);
forms::Message storeSaveFailed(const RunAsError& error);

} // namespace zorbiut::runas
