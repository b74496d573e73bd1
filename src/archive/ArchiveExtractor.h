#pragma once

#include "archive/UnzipCallbacks.h"
#include "archive/UnzipOptions.h"
#include "platform/Platform.h"

namespace zorbiut::archive {

// Runs one extraction (or test, or listing) of the archive the options name,
// reporting through the callbacks, and answers an UnzipResult code. Entries
// are streamed to disk; an entry whose name would land outside the target
// folder is refused and reported, never written.
int extractArchive(platform::Platform& platform, const UnzipOptions& options,
                   const UnzipCallbacks& callbacks);

} // namespace zorbiut::archive
