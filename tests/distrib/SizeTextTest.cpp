/*
 * Checks that megabyteText turns a byte count into binary megabytes with one decimal cut off, not
 * rounded. An exact whole number of megabytes prints with no decimal, so 10 MB gives "10" but one
 * byte more gives "10.0".
 */
#include "distrib/SizeText.h"

#include <gtest/gtest.h>

using namespace zorbiut::distrib;

namespace {

TEST(SizeText, MegabytesAreCutAfterTheFirstDecimal) {
    // 1048576 bytes, so mb / 10 is 104857 bytes, just under a tenth: it prints 0.0, and one byte
    // more prints 0.1.
    constexpr qint64 mb = 1024 * 1024;
    const struct {
        qint64 bytes;
        const char* expected;
    } cases[] = {
        {10 * mb, "10"},
        {0, "0"},
        {mb, "1"},
        {mb + mb / 2, "1.5"},
        // 12.3456 MB: cut, not rounded
        {qint64(12.3456 * mb), "12.3"},
        // 9.9999990463 MB stays below 10
        {10 * mb - 1, "9.9"},
        {10 * mb + 1, "10.0"},
        {mb / 10, "0.0"},
        {mb / 10 + 1, "0.1"},
        // a few bytes: no exponent, however small
        {1, "0.0"},
        {1023, "0.0"},
        {qint64(4096) * mb + 3 * mb / 4, "4096.7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(megabyteText(c.bytes).toStdString(), c.expected) << c.bytes;
}

} // namespace
