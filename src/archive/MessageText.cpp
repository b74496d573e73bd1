/*
 * Accumulates callback text, turning only a leading line feed of each piece into CR LF.
 */
#include "archive/MessageText.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

void MessageText::print(const QString& piece) {
    if (piece.startsWith(u'\n'))
        text_ += u"\r\n"_s + QStringView(piece).mid(1);
    else
        text_ += piece;
}

} // namespace zorbiut::archive
