#pragma once

#include "forms/Prompts.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorbiut::archive {

// The replace question: Yes/No/Cancel, answered as ReplaceAnswer Yes, No or
// None (Cancel keeps every further existing file of the run).
int askReplace(forms::Prompts& prompts, const QString& fileName);

// Asks for an entry's password unless the run already declined one; an empty
// or cancelled answer declines (and sets skipPassword). The answer comes back
// as single-byte text of at most 256 characters.
std::optional<QByteArray> askPassword(forms::Prompts& prompts, bool& skipPassword);

} // namespace zorbiut::archive
