#pragma once

#include <QString>

namespace zorbiut::distrib {

// A file length in megabytes (1024 x 1024 bytes), cut after the first digit
// behind the point: 12.3456... gives "12.3", exactly 10 MB gives "10".
QString megabyteText(qint64 bytes);

} // namespace zorbiut::distrib
