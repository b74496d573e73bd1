// The secure file the cipher component deciphers (ZSECURE.BIN). Bytes that
// were not sealed with the password key are refused with a reason free of
// control characters; any bytes sealed with it open to themselves.
#include "FuzzSupport.h"
#include "platform/SealedBytes.h"

using namespace zorbiut;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QByteArray key = QByteArrayLiteral("QAMTELVORISK");
    QString reason;
    if (!platform::sealing::open(key, bytes, &reason)) {
        fuzz::require(!reason.isEmpty(), "a refusal says why");
        for (const QChar c : reason)
            fuzz::require(c.unicode() >= 0x20 && c.unicode() != 0x7F, "the reason holds no control character",
                          reason);
    }
    // Few rounds: the property is the same, and the fuzzer stays fast.
    const std::optional<QByteArray> sealed = platform::sealing::seal(key, bytes, &reason, 1);
    fuzz::require(sealed.has_value(), "any bytes can be sealed", reason);
    fuzz::require(platform::sealing::open(key, *sealed, &reason) == bytes, "sealed bytes open to themselves",
                  reason);
    return 0;
}
