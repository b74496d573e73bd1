#include "runas/Cryptor.h"

#include "text/CodePage.h"

#include <QHash>
#include <array>
#include <stdexcept>
#include <utility>

namespace zorbiut::runas {
namespace {

constexpr int alphabetSize = 128;

// Sixteen pieces of eight windows-1255 codes: the ten digits, the Latin
// letters in both cases, 23 punctuation marks, the 27 Hebrew letters with the
// final forms, and 16 signs of the code page's upper half (no blank, no
// no-break space, no soft hyphen: those stay in clear and keep their places).
constexpr std::array<const char*, 16> alphabetPieces{
    "01234567",
    "89ABCDEF",
    "GHIJKLMN",
    "OPQRSTUV",
    "WXYZabcd",
    "efghijkl",
    "mnopqrst",
    "uvwxyz!#",
    "$%&()*+,",
    "-./:;=?@",
    "[\\]_~\xE0\xE1\xE2",
    "\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA",
    "\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2",
    "\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA",
    "\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA9",
    "\xAA\xAB\xAE\xB0\xB1\xB5\xB6\xBB",
};

// The windows-1255 code of a character, or -1 when the code page has none
// (such a character is outside the alphabet and passes through).
int ansiCodeOf(QChar character) {
    static const QHash<char16_t, int> upperHalf = [] {
        QHash<char16_t, int> codes;
        for (int code = 0x80; code <= 0xFF; ++code) {
            const QString decoded = text::decodeAnsi(QByteArray(1, char(code)));
            if (decoded.size() == 1)
                codes.insert(decoded.front().unicode(), code);
        }
        return codes;
    }();
    const char16_t unicode = character.unicode();
    if (unicode < 0x80)
        return unicode;
    return upperHalf.value(unicode, -1);
}

// The alphabet, its position table and the key schedule of the last key used:
// the Run-As store enciphers every cell under one key, so only its first call
// pays for the schedule.
class Cipher {
public:
    QString convert(const QString& input, const QString& key) {
        if (key != lastKey_ || !scheduled_)
            schedule(key);
        std::array<int, alphabetSize> state = initial_;
        QString output = input;
        int i = 0;
        int j = 0;
        for (QChar& character : output) {
            i = (i + 1) % alphabetSize;
            j = (j + state[i]) % alphabetSize;
            std::swap(state[i], state[j]);
            const int code = ansiCodeOf(character);
            const int position = code < 0 ? -1 : positions_[code] - 1;
            if (position < 0)
                continue;
            const int t = (state[i] + state[j]) % alphabetSize;
            character = alphabetChars_[position ^ state[t]];
        }
        return output;
    }

private:
    void schedule(const QString& key) {
        const QByteArray alphabet = cipherAlphabet();
        if (const auto fault = alphabetFault(alphabet))
            qFatal("Rc4 Conversion: %s", qUtf8Printable(*fault));
        lastKey_ = key;
        const QByteArray keyCodes = text::encodeAnsi(key.left(alphabetSize));
        const auto keyLength = keyCodes.size();

        positions_.fill(0);
        for (int position = 0; position < alphabetSize; ++position) {
            const auto code = static_cast<unsigned char>(alphabet[position]);
            positions_[code] = position + 1;
            alphabetChars_[position] = text::decodeAnsi(alphabet.mid(position, 1)).front();
        }

        for (int index = 0; index < alphabetSize; ++index)
            initial_[index] = index;
        int j = 0;
        for (int index = 0; index < alphabetSize; ++index) {
            const auto keyCode = static_cast<unsigned char>(keyCodes[index % keyLength]);
            j = (j + initial_[index] + keyCode) % alphabetSize;
            std::swap(initial_[index], initial_[j]);
        }
        scheduled_ = true;
    }

    bool scheduled_ = false;
    QString lastKey_;
    std::array<int, 257> positions_{};
    std::array<QChar, alphabetSize> alphabetChars_{};
    std::array<int, alphabetSize> initial_{};
};

} // namespace

QByteArray cipherAlphabet() {
    QByteArray alphabet;
    for (const char* piece : alphabetPieces)
        alphabet.append(piece);
    return alphabet;
}

std::optional<QString> alphabetFault(const QByteArray& alphabet) {
    if (alphabet.size() != alphabetSize)
        return QStringLiteral("RC4 - Wrong letters sequence length\n") + QString::number(alphabet.size()) +
               QStringLiteral("\ninstead of 128");
    std::array<bool, 256> seen{};
    for (const char letter : alphabet) {
        const auto code = static_cast<unsigned char>(letter);
        if (seen[code])
            return QStringLiteral("RC4 - Double letter in table\n") +
                   text::decodeAnsi(QByteArray(1, letter)) + QStringLiteral("\nASC ") + QString::number(code);
        seen[code] = true;
    }
    return std::nullopt;
}

QString Rc4Convert(const QString& text, const QString& key) {
    if (text.isEmpty())
        return {};
    if (key.isEmpty())
        throw std::invalid_argument("Rc4Convert needs a key");
    static Cipher cipher;
    return cipher.convert(text, key);
}

} // namespace zorbiut::runas
