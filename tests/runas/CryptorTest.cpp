/*
 * Tests for Rc4Convert, the one call that both enciphers and deciphers: applied twice with the
 * same key, it gives back the text. The tests pin recorded cipher texts and check round trips over
 * many texts and keys. They also check that characters outside cipherAlphabet stay in place but
 * still use up a step of the stream, that only the first 128 key characters count, that calls
 * share no state, and how empty inputs behave. The last two tests check the makeup of the 128-byte
 * alphabet and the messages alphabetFault gives for a broken one.
 */
#include "runas/Cryptor.h"

#include "text/CodePage.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace zorbiut::runas {
namespace {

const QString storeKey = QStringLiteral("KRAVMELONSTEP482");

// Recorded cipher texts are kept as hex of code-page bytes. Decoding them through text::decodeAnsi
// gives the QString that Rc4Convert returns, because Rc4Convert works on QStrings, not bytes.
QString fromAnsiHex(const char* hex) {
    return text::decodeAnsi(QByteArray::fromHex(hex));
}

// Texts enciphered once and kept: RunAs.dat files in the field were written
// with exactly these results, so a change here makes them unreadable.
struct KnownAnswer {
    const char* clear;
    const char* key;
    const char* cipherHex;
};

TEST(Cryptor, KnownAnswersPinTheCipher) {
    const KnownAnswer answers[] = {
        {"IDP12345", "KRAVMELONSTEP482", "f1e1e46d53503326"},
        {"סיסמה1", "KRAVMELONSTEP482", "4935635d2c52"},
        {"Password", "KRAVMELONSTEP482", "f8c5d987a429d09a"},
        {"C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE", "KRAVMELONSTEP482",
         "aa47484935484ee74a7e47263a394b6a5b4723e44b53e52e5940e45b5f4d44e2f2"},
        {"a b c", "KRAVMELONSTEP482", "5b20f02075"},
        {"0000000000", "K", "456f566a795c6a47f062"},
        {"נתון", "KEY", "2ceaab3b"},
    };
    // Each answer is checked both ways: the clear text must encipher to the recorded text, and the
    // same call on the recorded text must give the clear text back.
    for (const KnownAnswer& answer : answers) {
        const QString clear = QString::fromUtf8(answer.clear);
        const QString key = QString::fromUtf8(answer.key);
        const QString enciphered = fromAnsiHex(answer.cipherHex);
        EXPECT_EQ(Rc4Convert(clear, key), enciphered) << answer.clear;
        EXPECT_EQ(Rc4Convert(enciphered, key), clear) << answer.clear;
    }
}

// The texts include blanks, punctuation outside the alphabet, and characters that no code page
// byte can hold, such as the emoji and CJK character in the last text.
TEST(Cryptor, RoundTripKeepsEveryTextAndItsLength) {
    const QString texts[] = {
        QStringLiteral("שלום world 2026"),
        QStringLiteral("משתמש ADMIN_7 ב-דומיין ZRB!"),
        QStringLiteral("   "),
        QStringLiteral("x"),
        QStringLiteral("ךםןףץ final forms ¢£₪ and | ^ ` quotes \" '"),
        QStringLiteral("Ω 中 😀 beyond the code page"),
    };
    const QString keys[] = {storeKey, QStringLiteral("k"), QStringLiteral("מפתח עברי")};
    for (const QString& key : keys) {
        for (const QString& clear : texts) {
            const QString enciphered = Rc4Convert(clear, key);
            // Sizes are counted in QChar units, so the emoji counts as two. Each unit must map to
            // exactly one unit.
            EXPECT_EQ(enciphered.size(), clear.size());
            EXPECT_EQ(Rc4Convert(enciphered, key), clear) << clear.toStdString();
        }
    }
}

TEST(Cryptor, CharactersOutsideTheAlphabetStayInPlaceButAdvanceTheStream) {
    // Places 2, 5, 8, 10, 12 and 13 hold the blank, '|', '"', ''', the second blank and 'Ω'. The
    // alphabet has only 23 of the 32 printable ASCII punctuation marks, and these are among those
    // left out.
    const QString clear = QStringLiteral("ab cd|ef\"g'h Ω");
    const QString enciphered = Rc4Convert(clear, storeKey);
    for (const int place : {2, 5, 8, 10, 12, 13})
        EXPECT_EQ(enciphered[place], clear[place]) << place;
    // The character after a blank is enciphered with the stream one step on,
    // exactly as if an alphabet character had stood in the blank's place.
    const QString withoutBlank = Rc4Convert(QStringLiteral("abxcd"), storeKey);
    EXPECT_EQ(enciphered.mid(3, 2), withoutBlank.mid(3, 2));
    // In "abcd", the same 'c' and 'd' sit one place earlier and meet earlier stream steps. Their
    // cipher must therefore differ, which shows the blank did use up a step.
    EXPECT_NE(enciphered.mid(3, 2), Rc4Convert(QStringLiteral("abcd"), storeKey).mid(2, 2));
}

TEST(Cryptor, EnciphersEveryAlphabetCharacterIntoTheAlphabet) {
    const QString alphabet = text::decodeAnsi(cipherAlphabet());
    // Doubling the alphabet gives 256 characters, so stream steps past the first 128 are checked
    // too. Every output character must stay inside the alphabet.
    const QString enciphered = Rc4Convert(alphabet + alphabet, storeKey);
    for (const QChar character : enciphered)
        EXPECT_TRUE(alphabet.contains(character)) << int(character.unicode());
    EXPECT_NE(enciphered.left(alphabet.size()), alphabet);
}

TEST(Cryptor, OnlyTheFirst128KeyCharactersCount) {
    QString first128;
    // This builds A to Z repeated until there are exactly 128 characters ('A' + index % 26), so
    // every key character is an alphabet letter.
    for (int index = 0; index < 128; ++index)
        first128.append(QChar(u'A' + index % 26));
    const QString clear = QStringLiteral("סיסמה Secret 42");
    EXPECT_EQ(Rc4Convert(clear, first128 + QStringLiteral("anything after the first 128")),
              Rc4Convert(clear, first128));
    // The 128th character still counts: it moves the last swap of the schedule.
    const QString alphabet = text::decodeAnsi(cipherAlphabet());
    // Dropping only the 128th character must change the cipher of the whole alphabet.
    EXPECT_NE(Rc4Convert(alphabet, first128.left(127)), Rc4Convert(alphabet, first128));
}

TEST(Cryptor, CallsAreIndependentWhateverKeyCameBefore) {
    const QString clear = QStringLiteral("IDP12345");
    const QString first = Rc4Convert(clear, storeKey);
    EXPECT_EQ(Rc4Convert(clear, storeKey), first);
    // Calling with another key between two calls must leave no state behind that changes the next
    // result for storeKey.
    EXPECT_NE(Rc4Convert(clear, QStringLiteral("OTHERKEY")), first);
    EXPECT_EQ(Rc4Convert(clear, storeKey), first);
}

TEST(Cryptor, EmptyTextAndEmptyKey) {
    // An empty text comes back empty even with an empty key. Only a non-empty text with an empty
    // key throws.
    EXPECT_EQ(Rc4Convert(QString(), storeKey), QString());
    EXPECT_EQ(Rc4Convert(QString(), QString()), QString());
    EXPECT_THROW(Rc4Convert(QStringLiteral("secret"), QString()), std::invalid_argument);
}

TEST(CryptorAlphabet, HasTheCharacterClassesItIsMadeOf) {
    const QByteArray alphabet = cipherAlphabet();
    // The class counts below add up to the full size: 10 + 26 + 26 + 23 + 27 + 16 = 128.
    ASSERT_EQ(alphabet.size(), 128);
    EXPECT_EQ(alphabetFault(alphabet), std::nullopt);
    int digits = 0, upper = 0, lower = 0, hebrew = 0, upperHalf = 0, punctuation = 0;
    for (const char letter : alphabet) {
        const auto code = static_cast<unsigned char>(letter);
        if (code >= '0' && code <= '9')
            ++digits;
        else if (code >= 'A' && code <= 'Z')
            ++upper;
        else if (code >= 'a' && code <= 'z')
            ++lower;
        else if (code >= 0xE0 && code <= 0xFA)
            ++hebrew;
        else if (code >= 0x80)
            ++upperHalf;
        else if (code > ' ' && code < 0x7F)
            ++punctuation;
    }
    EXPECT_EQ(digits, 10);
    EXPECT_EQ(upper, 26);
    EXPECT_EQ(lower, 26);
    EXPECT_EQ(punctuation, 23);
    EXPECT_EQ(hebrew, 27);
    EXPECT_EQ(upperHalf, 16);
}

TEST(CryptorAlphabet, FaultsNameWhatIsWrong) {
    QByteArray doubled = cipherAlphabet();
    // All 26 upper-case letters are already in the alphabet, so writing 'A' at index 100 makes a
    // duplicate. The message names the letter and its code, 65.
    doubled[100] = 'A';
    EXPECT_EQ(alphabetFault(doubled), QStringLiteral("RC4 - Double letter in table\nA\nASC 65"));
    // Shortening the alphabet by one gives a length message that states both counts, 127 and 128.
    EXPECT_EQ(alphabetFault(cipherAlphabet().left(127)),
              QStringLiteral("RC4 - Wrong letters sequence length\n127\ninstead of 128"));
}

} // namespace
} // namespace zorbiut::runas
