#pragma once

#include "platform/Platform.h"

#include <QString>

// Errors told the way the system tells them: a number and its words.
namespace zorbiut::distrib {

struct SystemError {
    int number = 0;
    QString text;
};

constexpr int fileNotFound = 53;
constexpr int fileAccessError = 75;
constexpr int pathNotFound = 76;

// The words for an error number a program start answers.
SystemError startError(int number);

// Why a copy failed: the source is not there, the target's folder is not
// there, or the system refused (its own reason).
SystemError copyError(const platform::Platform& platform, const QString& from, const QString& to,
                      const platform::IoResult& result);

// "שגיאה", the number and the words, one to a line (LF).
QString errorLines(const SystemError& error);

// The folder part of a Windows path, without its final "\" (a drive root keeps it).
QString folderOf(const QString& path);

} // namespace zorbiut::distrib
