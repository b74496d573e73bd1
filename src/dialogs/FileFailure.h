#pragma once

#include "forms/Prompts.h"
#include "platform/Platform.h"

// How the side settings windows say that one of their files could not be read
// or written: one box naming the file and the reason.
namespace zorbiut::dialogs {

// A file, or something else where the file should be (a folder, a device).
bool isPresent(const platform::Platform& platform, const QString& path);
// Why an existing path cannot be read as a file, in words.
QString whyUnreadable(const platform::Platform& platform, const QString& path);

forms::Message unreadableFile(const QString& title, const QString& path, const QString& reason);
forms::Message unwritableFile(const QString& title, const QString& path, const QString& reason);

} // namespace zorbiut::dialogs
