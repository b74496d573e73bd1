#pragma once

#include "platform/Platform.h"

#include <QString>

namespace zorbiut::distrib {

// A failed file copy as the system's runtime numbers it (53 the source is not
// there, 76 the target's folder is not there, 75 any other refusal), with the
// platform's words for it.
struct CopyError {
    int number = 0;
    QString text;
};

CopyError copyError(const platform::Platform& platform, const QString& from, const QString& to,
                    const platform::IoResult& failure);

} // namespace zorbiut::distrib
