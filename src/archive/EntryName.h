#pragma once

#include <QString>
#include <optional>
#include <zip.h>

namespace zorbiut::archive {

// An entry's name as the person who zipped it wrote it. A name that carries
// the zip format's UTF-8 flag is UTF-8; any other name is in the console
// code page of the workstation that wrote it, which on a Hebrew workstation
// is code page 862. Empty when the library cannot give the name.
std::optional<QString> entryName(zip_t* archive, zip_uint64_t index);

// The archive comment has no flag of its own: text that is valid UTF-8 is
// taken as UTF-8, anything else as code page 862.
QString archiveComment(zip_t* archive);

} // namespace zorbiut::archive
