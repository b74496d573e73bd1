// Zip entry names: a name that is not refused lands below the target folder,
// whatever it holds, read as UTF-8 or in the DOS code page.
#include "FuzzSupport.h"
#include "archive/EntryPath.h"
#include "text/CodePage.h"

using namespace Qt::StringLiterals;
using namespace zorbiut;

namespace {

void requireBelowTheTarget(const QString& name, bool spaceToUnderscore) {
    const archive::EntryPath path = archive::safeEntryPath(name, spaceToUnderscore);
    if (path.refused())
        return;
    fuzz::require(!path.parts.isEmpty() || path.isFolder, "a file entry has a name", name);
    for (const QString& part : path.parts) {
        fuzz::require(!part.isEmpty() && part != u"." && part != u"..", "no part is empty or a dot step",
                      name);
        fuzz::require(!part.contains(u'/') && !part.contains(u'\\') && !part.contains(u':') &&
                          !part.contains(QChar(0)),
                      "no part holds a separator, a colon or a NUL", name);
        if (spaceToUnderscore)
            fuzz::require(!part.contains(u' '), "blanks became underscores", name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    for (const QString& name : {QString::fromUtf8(bytes), text::decodeOem(bytes)}) {
        requireBelowTheTarget(name, false);
        requireBelowTheTarget(name, true);
    }
    return 0;
}
