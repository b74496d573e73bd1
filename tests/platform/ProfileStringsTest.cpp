/*
 * Checks INI-style profile strings read and written through HostPlatform on C:\TS\AllUsers.ini.
 * The file is prepared and read back on the host, so results are compared byte for byte. Reads
 * cover name matching, trimming of blanks, quote removal, defaults and cutting to a buffer size.
 * Writes must change only the key's own line, add keys and sections at fixed places, and refuse
 * what they cannot write with a numeric code and an error text.
 */
#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;
using zorbiut::testing::writeHostFile;

namespace {

// iniPath and iniHost name the same file, from the workstation side and from the host side.
const QString iniPath = uR"(C:\TS\AllUsers.ini)"_s;
const QString iniHost = u"drive_c/TS/AllUsers.ini"_s;

// Lines as other programs write them: comments, blank lines, blanks around
// names and values, quotes, a key without "=", a lone LF.
const QByteArray mixedFile = "; shared by every user\r\n"
                             "[Global]\r\n"
                             "  Port = 8080  \r\n"
                             "JavaUrl=\"http://j/x\"\r\n"
                             "Quoted='single'\n"
                             "Half=\"open\r\n"
                             "Empty=\r\n"
                             "NoEquals\r\n"
                             "A=b=c\r\n"
                             "\r\n"
                             "[ Other ]\r\n"
                             "Port=1\r\n";

// Provides only drive C with an empty C:\TS, so each test starts with no profile file.
class ProfileStrings : public testing::Test {
protected:
    void SetUp() override {
        ws.builder().drive('C', DriveType::Fixed).folder(uR"(C:\TS)"_s);
        platform = ws.open();
        ASSERT_TRUE(platform);
    }
    QByteArray onHost() const { return readHostFile(ws.hostPath(iniHost)); }
    // Wraps profileString with a default of dflt and a buffer of 500, large enough that no value
    // in these tests is cut.
    QByteArray read(const QByteArray& section, const QByteArray& key, const QByteArray& defaultValue = "dflt",
                    int bufferSize = 500) const {
        return platform->profileString(iniPath, section, key, defaultValue, bufferSize);
    }

    TempWorkstation ws;
    std::unique_ptr<HostPlatform> platform;
};

// With a buffer of 3, one place is kept for the terminating NUL, so 8080 is cut to 80. A buffer of
// 0 gives an empty string.
TEST_F(ProfileStrings, ReadsAsTheSystemDoes) {
    writeHostFile(ws.hostPath(iniHost), mixedFile);
    struct Case {
        QByteArray section, key, defaultValue, expected;
        int bufferSize = 500;
    };
    const Case cases[] = {
        {"Global", "Port", "d", "8080"},
        {"GLOBAL", "port", "d", "8080"},           // names match without regard to case
        {" Global ", " Port ", "d", "8080"},       // blanks around names do not count
        {"Global", "JavaUrl", "d", "http://j/x"},  // matching quotes are dropped
        {"Global", "Quoted", "d", "single"},       // also single ones, after a lone LF
        {"Global", "Half", "d", "\"open"},         // an unmatched quote stays
        {"Global", "Empty", "d", ""},              // an empty value is a value
        {"Global", "NoEquals", "d", "d"},          // a key without "=" has none
        {"Global", "A", "d", "b=c"},               // the first "=" ends the key
        {"Global", "Missing", "none  \t", "none"}, // a default loses its trailing blanks
        {"Other", "Port", "d", "1"},               // "[ Other ]" is section Other
        {"Nowhere", "Port", "d", "d"},             // missing section
        {"", "Port", "d", "d"},                    // lines above every section belong to none
        {"Global", "Port", "d", "80", 3},          // cut to the buffer, less its NUL
        {"Global", "Port", "d", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.section, c.key, c.defaultValue, c.bufferSize), c.expected)
            << c.section.constData() << " / " << c.key.constData();
    // The default x plus a blank comes back trimmed to x, as with a missing key.
    EXPECT_EQ(platform->profileString(uR"(C:\TS\none.ini)"_s, "Global", "Port", "x ", 500), "x")
        << "a missing file gives the default";
}

// Each case writes a fresh file, applies one write, and compares the whole file. A nullopt value
// removes the key.
TEST_F(ProfileStrings, ChangesOnlyTheLineOfTheKey) {
    struct Case {
        const char* what;
        QByteArray file;
        QByteArray section, key;
        std::optional<QByteArray> value;
        QByteArray expected;
    };
    const Case cases[] = {
        {"replaced in place, key keeps its spelling", mixedFile, "global", "PORT", "  9090  ",
         QByteArray(mixedFile).replace("  Port = 8080  ", "Port=9090  ")},
        {"added after the section's last line, before its blank line", mixedFile, "Global", "FixJavaFile",
         "TRUE", QByteArray(mixedFile).replace("A=b=c\r\n", "A=b=c\r\nFixJavaFile=TRUE\r\n")},
        {"new section at the end", mixedFile, "New", "K", "v", mixedFile + "[New]\r\nK=v\r\n"},
        {"removed with its line end", mixedFile, "Global", "JavaUrl", std::nullopt,
         QByteArray(mixedFile).replace("JavaUrl=\"http://j/x\"\r\n", "")},
        {"removing a missing key changes nothing", mixedFile, "Global", "Missing", std::nullopt, mixedFile},
        {"an empty value stays a key", "[Global]\r\nPort=1\r\n", "Global", "Port", "",
         "[Global]\r\nPort=\r\n"},
        {"last line without a line end", "[Global]\r\nPort=1", "Global", "Url", "u",
         "[Global]\r\nPort=1\r\nUrl=u\r\n"},
        {"new section after a last line without a line end", "[A]\r\nk=1", "B", "k", "2",
         "[A]\r\nk=1\r\n[B]\r\nk=2\r\n"},
        {"only the first section of a name", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "3",
         "[S]\r\nk=3\r\n[S]\r\nk=2\r\n"},
    };
    for (const auto& c : cases) {
        writeHostFile(ws.hostPath(iniHost), c.file);
        EXPECT_TRUE(platform->writeProfileString(iniPath, c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(onHost(), c.expected) << c.what;
    }
    // Written with trailing blanks, the value reads back without them, because reading trims the
    // value.
    writeHostFile(ws.hostPath(iniHost), mixedFile);
    ASSERT_TRUE(platform->writeProfileString(iniPath, "Global", "Port", " 9090 "));
    EXPECT_EQ(read("Global", "Port"), "9090") << "trailing blanks written are dropped again on reading";
}

// Removing a key from a missing file succeeds without creating it. The first real write creates
// the file, and later sections go at its end. deleteProfileSection matches the section name
// without regard to case and removes its header and keys.
TEST_F(ProfileStrings, CreatesTheFileAndRemovesSections) {
    ASSERT_TRUE(platform->writeProfileString(iniPath, "Global", "MifalName", std::nullopt));
    EXPECT_FALSE(platform->fileExists(iniPath)) << "removing from a missing file creates nothing";
    ASSERT_TRUE(platform->writeProfileString(iniPath, "Global", "FixJavaFile", "TRUE"));
    ASSERT_TRUE(platform->writeProfileString(iniPath, "Second", "k", "v"));
    EXPECT_EQ(onHost(), "[Global]\r\nFixJavaFile=TRUE\r\n[Second]\r\nk=v\r\n");
    ASSERT_TRUE(platform->deleteProfileSection(iniPath, "global"));
    EXPECT_EQ(onHost(), "[Second]\r\nk=v\r\n");
}

// Each refused write must report failure, a non-empty error text and a code. The helper returns
// the code for comparison.
TEST_F(ProfileStrings, RefusesWhatItCannotWrite) {
    const auto code = [&](const QString& file, const QByteArray& key, const QByteArray& value) {
        const IoResult result = platform->writeProfileString(file, "Global", key, value);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        return result.code;
    };
    // A missing folder and a missing drive both give 3, and a folder standing where the file
    // should be gives 5.
    EXPECT_EQ(code(uR"(C:\NOFOLDER\x.ini)"_s, "k", "v"), 3);
    EXPECT_EQ(code(uR"(Q:\x.ini)"_s, "k", "v"), 3) << "no such drive";
    EXPECT_EQ(code(uR"(C:\TS)"_s, "k", "v"), 5) << "a folder in the file's place";
    // A CR or LF in a value or key gives 87, since it would add a line of its own to the file.
    EXPECT_EQ(code(iniPath, "k", "one\r\nuser=x"), 87) << "a line end would add a key of its own";
    EXPECT_EQ(code(iniPath, "k\nx", "v"), 87);
    // None of the refused writes left a file behind.
    EXPECT_FALSE(platform->fileExists(iniPath));

    writeHostFile(ws.hostPath(iniHost), "[Global]\r\nk=1\r\n");
    // A read-only file is refused with 5 and its contents stay unchanged.
    ASSERT_TRUE(platform->setReadOnly(iniPath, true));
    EXPECT_EQ(code(iniPath, "k", "2"), 5);
    EXPECT_EQ(onHost(), "[Global]\r\nk=1\r\n");
}

} // namespace
