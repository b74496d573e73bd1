#pragma once

#include "forms/Prompts.h"
#include "platform/Platform.h"

// Web pages open in the workstation's default browser.
namespace zorbiut::launcher {

// The default browser: the program that opens an .HTM file, found through a
// placeholder file written into the program's folder for the moment; nothing
// (the user told) when that file cannot be written.
std::optional<platform::Platform::Executable> FindBrowser(platform::Platform& platform,
                                                          forms::Prompts& prompts);

// Opens the address in the default browser; says so when there is none, and
// says failure when the browser would not open it.
void OpenInBrowser(platform::Platform& platform, forms::Prompts& prompts, const QString& address,
                   const QString& failure);

} // namespace zorbiut::launcher
