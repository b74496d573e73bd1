/*
 * Reads numbers leniently. numberLength measures the number at the start of the text,
 * leadingNumber converts that prefix, and wholeNumber accepts the text only when the number spans
 * all of it.
 */
#include "settings/VbNumbers.h"

#include "app/params/Blanks.h"

namespace zorbiut::settings {

namespace {

// The length of the number at the start of the text: sign, digits, point, digits.
qsizetype numberLength(QStringView text) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    const qsizetype digitsStart = at;
    // Only ASCII digits count, since isDigit also accepts digits of other scripts.
    while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
        ++at;
    qsizetype digits = at - digitsStart;
    if (at < text.size() && text[at] == u'.') {
        const qsizetype fraction = ++at;
        while (at < text.size() && text[at].isDigit() && text[at].unicode() < 128)
            ++at;
        digits += at - fraction;
    }
    // Digits on either side of the point count, so "-.5" gives 3, while "+" or "." alone give 0.
    // An exponent is not read, so "1e5" ends after the 1.
    return digits > 0 ? at : 0;
}

} // namespace

double leadingNumber(const QString& text) {
    const QString trimmed = app::params::trimLeadingBlanks(text);
    const qsizetype length = numberLength(trimmed);
    return length > 0 ? trimmed.left(length).toDouble() : 0.0;
}

std::optional<double> wholeNumber(const QString& text) {
    const QString trimmed = app::params::trimBlanks(text);
    const qsizetype length = numberLength(trimmed);
    // After trimming, "7x" measures 1 against a size of 2, so it gives nullopt; an empty text
    // gives nullopt too.
    if (length == 0 || length != trimmed.size())
        return std::nullopt;
    return trimmed.toDouble();
}

} // namespace zorbiut::settings
