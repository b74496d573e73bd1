/*
 * Exercises the workstation's emulated registry from end to end. The Registry fixture builds a
 * workstation with one fixed drive C and opens a HostPlatform on it. Tests write values through
 * that platform, then read them back either from it or from a second platform made by ws.reopen(),
 * which sees only what reached registry.reg on the host. The RegistryFile tests call parse and
 * format directly on byte arrays: an export that is read and written again must stay byte for byte
 * the same, and each fault must name its file and line. Key and value names match without regard
 * to case, while the file keeps the spelling first written.
 */
#include "platform/RegistryFile.h"
#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;
using zorbiut::testing::writeHostFile;

namespace {

// Shared key path whose last component holds a space and a hyphen; tests vary its case to show
// that lookups ignore case.
const QString javaKey = uR"(HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft\Java Plug-in)"_s;

class Registry : public testing::Test {
protected:
    // Each test starts from a workstation with drive C alone. A fatal assertion in SetUp stops the
    // test before its body runs, so the body may assume platform is set.
    void SetUp() override {
        ws.builder().drive('C', DriveType::Fixed);
        platform = ws.open();
        ASSERT_TRUE(platform);
    }
    // Reads registry.reg straight from the host folder, so a test sees the bytes the platform
    // saved rather than its in-memory tree.
    QByteArray registryFile() const { return readHostFile(ws.hostPath(u"registry.reg"_s)); }

    TempWorkstation ws;
    // Tests that change builder settings replace this pointer; ws.reopen() hands back a separate
    // platform and leaves this one as it is.
    std::unique_ptr<HostPlatform> platform;
};

// Each pair is a case the text format must escape or encode: backslashes and quotes in names and
// values, the default value with an empty name, an empty value, non-Latin text, an embedded CR LF,
// and dword values at 0, 10 and the 32-bit maximum.
TEST_F(Registry, ValuesSurviveTheFileWhateverTheyHold) {
    const std::vector<std::pair<QString, RegistryValue>> values{
        {u"Path"_s, uR"(C:\Program Files\Java\)"_s},
        {uR"(name with \ and "quotes")"_s, uR"(value "quoted" \\SERVER\SHARE\)"_s},
        {QString(), u"the default value"_s},
        {u"Empty"_s, QString()},
        {u"Hebrew"_s, u"זורבי פרו"_s},
        {u"Lines"_s, u"first\r\nsecond"_s},
        {u"Count"_s, quint32(10)},
        {u"Max"_s, quint32(0xFFFFFFFF)},
        {u"Zero"_s, quint32(0)},
    };
    for (const auto& [name, value] : values)
        ASSERT_TRUE(platform->setRegistryValue(javaKey, name, value)) << name.toStdString();

    // The reopened platform reads the file afresh, so a value held only in memory would fail the
    // checks below.
    const auto nextStart = ws.reopen();
    ASSERT_TRUE(nextStart);
    for (const auto& [name, value] : values) {
        EXPECT_EQ(nextStart->registryValue(javaKey, name), value) << name.toStdString();
        // An upper-cased key with a lower-cased name must find the same entry.
        EXPECT_EQ(nextStart->registryValue(javaKey.toUpper(), name.toLower()), value) << name.toStdString();
    }
    // A missing value, and a value under a missing subkey, both give an empty result rather than a
    // default.
    EXPECT_FALSE(nextStart->registryValue(javaKey, u"Missing"_s));
    EXPECT_FALSE(nextStart->registryValue(javaKey + u"\\Missing"_s, u"Path"_s));
}

// Pins the exact bytes. Lines end in CR LF, and a header line and a blank line open the file. The
// key stands in brackets, and quotes and backslashes are escaped inside quoted strings. @ stands
// for the default value. A dword is written as eight lower-case hex digits, so 0xa becomes
// 0000000a, and a blank line closes the key.
TEST_F(Registry, WritesTheEditorsExportFormat) {
    ASSERT_TRUE(platform->setRegistryValue(uR"(HKEY_CURRENT_USER\Software\X)"_s, u"a\"b"_s, uR"(C:\)"_s));
    ASSERT_TRUE(platform->setRegistryValue(uR"(HKEY_CURRENT_USER\Software\X)"_s, QString(), u"d"_s));
    ASSERT_TRUE(platform->setRegistryValue(uR"(HKEY_CURRENT_USER\Software\X)"_s, u"n"_s, quint32(0xa)));
    EXPECT_EQ(registryFile(), QByteArray("Windows Registry Editor Version 5.00\r\n"
                                         "\r\n"
                                         "[HKEY_CURRENT_USER\\Software\\X]\r\n"
                                         "\"a\\\"b\"=\"C:\\\\\"\r\n"
                                         "@=\"d\"\r\n"
                                         "\"n\"=dword:0000000a\r\n"
                                         "\r\n"));
}

// A write under a differently cased key and name overwrites the same entry, even when the type
// changes from dword to text, and the file keeps the name as first spelled.
TEST_F(Registry, ReplacesValuesKeepingTheirFirstSpelling) {
    ASSERT_TRUE(platform->setRegistryValue(javaKey, u"UseJava2IExplorer"_s, quint32(1)));
    ASSERT_TRUE(platform->setRegistryValue(javaKey.toLower(), u"USEJAVA2IEXPLORER"_s, u"text now"_s));
    EXPECT_EQ(platform->registryValue(javaKey, u"UseJava2IExplorer"_s), RegistryValue(u"text now"_s));
    EXPECT_TRUE(registryFile().contains("\"UseJava2IExplorer\"=\"text now\""));
    EXPECT_FALSE(registryFile().contains("USEJAVA2IEXPLORER"));
}

// Subkeys come back sorted without regard to case, so Alpha precedes alpha2 and beta precedes
// Delta, whatever the order in which they were made.
TEST_F(Registry, SubkeysComeInCaseInsensitiveOrder) {
    const QString base = uR"(HKEY_CURRENT_USER\Software\ZRBGroup)"_s;
    for (const auto& name : {u"beta"_s, u"Alpha"_s, u"GAMMA"_s, u"alpha2"_s, u"Delta"_s})
        ASSERT_TRUE(platform->setRegistryValue(base + u'\\' + name, u"v"_s, u"1"_s));
    const QStringList expected{u"Alpha"_s, u"alpha2"_s, u"beta"_s, u"Delta"_s, u"GAMMA"_s};
    EXPECT_EQ(platform->registrySubkeys(base), expected);
    // An upper-cased key with a trailing backslash names the same key.
    EXPECT_EQ(platform->registrySubkeys(base.toUpper() + u"\\"_s), expected);
    EXPECT_EQ(ws.reopen()->registrySubkeys(base), expected);
    // Intermediate keys created on the way by setRegistryValue count as subkeys of their parent.
    EXPECT_EQ(platform->registrySubkeys(uR"(HKEY_CURRENT_USER\Software)"_s), QStringList{u"ZRBGroup"_s});
    // An unknown key has no subkeys, which is not an error.
    EXPECT_TRUE(platform->registrySubkeys(base + u"\\none"_s).isEmpty());
}

// Platform id 2 comes from the default profile. Deleting a key that still has subkeys fails with
// code 5 and leaves the file unchanged, while a key that holds values alone is removed and its
// parent stays.
TEST_F(Registry, OnNtAKeyWithSubkeysIsNotDeleted) {
    ASSERT_EQ(platform->platformId(), 2);
    ASSERT_TRUE(platform->setRegistryValue(javaKey + u"\\1.4"_s, u"JavaHome"_s, u"x"_s));
    const auto refused = platform->deleteRegistryKey(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft)"_s);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.code, 5);
    EXPECT_TRUE(ws.reopen()->registryKeyExists(javaKey + u"\\1.4"_s));
    ASSERT_TRUE(platform->deleteRegistryKey(javaKey + u"\\1.4"_s)) << "a key of values alone goes";
    EXPECT_FALSE(ws.reopen()->registryKeyExists(javaKey + u"\\1.4"_s));
    EXPECT_TRUE(platform->registryKeyExists(javaKey));
}

// With platform id 1, the same delete, given with the key name in lower case, removes the whole
// subtree. Deleting it a second time fails, and a root hive cannot be deleted.
TEST_F(Registry, On95AndDeletingAKeyTakesEverythingBelowIt) {
    // The builder change is picked up by calling open again, which replaces the platform made in
    // SetUp.
    ws.builder().platformId(1);
    platform = ws.open();
    ASSERT_TRUE(platform);
    ASSERT_TRUE(platform->setRegistryValue(javaKey + u"\\1.4"_s, u"JavaHome"_s, u"x"_s));
    ASSERT_TRUE(platform->setRegistryValue(javaKey + u"\\1.4\\Deep"_s, u"v"_s, quint32(1)));
    ASSERT_TRUE(platform->setRegistryValue(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\Other)"_s, u"v"_s, u"kept"_s));
    ASSERT_TRUE(platform->deleteRegistryKey(uR"(hkey_local_machine\software\javasoft)"_s));
    EXPECT_FALSE(platform->registryKeyExists(javaKey));
    EXPECT_FALSE(platform->registryKeyExists(javaKey + u"\\1.4\\Deep"_s));
    EXPECT_FALSE(platform->deleteRegistryKey(javaKey)) << "already gone";
    EXPECT_FALSE(platform->deleteRegistryKey(u"HKEY_LOCAL_MACHINE"_s)) << "hives stay";

    const auto nextStart = ws.reopen();
    EXPECT_FALSE(nextStart->registryKeyExists(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft)"_s));
    EXPECT_EQ(nextStart->registryValue(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\Other)"_s, u"v"_s),
              RegistryValue(u"kept"_s));
    // Root hives exist even when they hold no values, and an unknown root gives no key.
    EXPECT_TRUE(nextStart->registryKeyExists(u"HKEY_CURRENT_USER"_s));
    EXPECT_FALSE(nextStart->registryKeyExists(uR"(HKEY_NOWHERE\X)"_s));
}

// deleteRegistryValue matches names without regard to case. It fails for a value already gone and
// for a key that does not exist, and it leaves the key in place.
TEST_F(Registry, DeletesSingleValues) {
    ASSERT_TRUE(platform->setRegistryValue(javaKey, u"a"_s, u"1"_s));
    ASSERT_TRUE(platform->setRegistryValue(javaKey, u"b"_s, u"2"_s));
    ASSERT_TRUE(platform->deleteRegistryValue(javaKey, u"A"_s));
    EXPECT_FALSE(platform->deleteRegistryValue(javaKey, u"a"_s));
    EXPECT_FALSE(platform->deleteRegistryValue(javaKey + u"\\none"_s, u"b"_s));
    const auto nextStart = ws.reopen();
    EXPECT_FALSE(nextStart->registryValue(javaKey, u"a"_s));
    EXPECT_EQ(nextStart->registryValue(javaKey, u"b"_s), RegistryValue(u"2"_s));
    EXPECT_TRUE(nextStart->registryKeyExists(javaKey)) << "a key without values stays";
}

// setting and saveSetting map an application, a section and a key onto
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>. A setting never
// set reads as an empty string, and a dword stored there reads back as decimal text, so 42 gives
// "42".
TEST_F(Registry, KeepsTheSettingsStore) {
    EXPECT_EQ(platform->setting(uR"(ZRBGroup\Applications)"_s, u"ZorbiUT"_s, u"RegDrive"_s), QString());
    ASSERT_TRUE(
        platform->saveSetting(uR"(ZRBGroup\Applications)"_s, u"ZorbiUT"_s, u"RegDrive"_s, uR"(D:\)"_s));
    EXPECT_EQ(
        platform->registryValue(
            uR"(HKEY_CURRENT_USER\Software\VB and VBA Program Settings\ZRBGroup\Applications\ZorbiUT)"_s,
            u"RegDrive"_s),
        RegistryValue(uR"(D:\)"_s));
    EXPECT_EQ(ws.reopen()->setting(uR"(zrbgroup\applications)"_s, u"zorbiut"_s, u"regdrive"_s), uR"(D:\)"_s);
    ASSERT_TRUE(platform->setRegistryValue(
        uR"(HKEY_CURRENT_USER\Software\VB and VBA Program Settings\App\Sec)"_s, u"Number"_s, quint32(42)));
    EXPECT_EQ(platform->setting(u"App"_s, u"Sec"_s, u"Number"_s), u"42"_s);
}

TEST_F(Registry, AFailedSaveChangesNothing) {
    ASSERT_TRUE(platform->setRegistryValue(javaKey, u"kept"_s, u"1"_s));
    const QByteArray before = registryFile();
    // The registry file cannot be replaced while a folder stands in its way.
    ASSERT_TRUE(QFile::remove(ws.hostPath(u"registry.reg"_s)));
    ASSERT_TRUE(QDir().mkpath(ws.hostPath(u"registry.reg/x"_s)));
    // The save fails because the path is now a directory. The in-memory tree must be rolled back
    // too: the new value is absent and the old one remains.
    EXPECT_FALSE(platform->setRegistryValue(javaKey, u"lost"_s, u"2"_s));
    EXPECT_FALSE(platform->registryValue(javaKey, u"lost"_s));
    EXPECT_EQ(platform->registryValue(javaKey, u"kept"_s), RegistryValue(u"1"_s));
    // Confirms the file held content before it was removed, so the fixture really saved first.
    EXPECT_FALSE(before.isEmpty());
}

// The same export is parsed once as UTF-8 and once as UTF-16LE with a byte-order mark. Comment
// lines, a hex value split by a backslash continuation, hex(1) data read back as text, and a value
// marked =- for deletion are all accepted.
TEST(RegistryFileFormat, ReadsExportsAsTheEditorWritesThem) {
    const QString text = uR"(Windows Registry Editor Version 5.00

; a comment
[HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft]
"CurrentVersion"="1.4"
"Flags"=dword:00000101
"Blob"=hex:01,02,03,\
  04,05
@="default"

[HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft\Java Runtime Environment\1.4]
"JavaHome"="C:\\Program Files\\Java\\j2re1.4"
"Multi"=hex(1):41,00,0a,00,42,00,00,00
"Gone"=-
)"_s;
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    // The byte-order mark is prepended explicitly, so the parser has to detect UTF-16 from it.
    const QByteArray utf16 = QByteArray("\xFF\xFE") + QByteArray(toUtf16(text));
    for (const QByteArray& bytes : {text.toUtf8(), utf16}) {
        QString error;
        const auto tree = RegistryFile::parse(u"r.reg"_s, bytes, &error);
        ASSERT_TRUE(tree) << error.toStdString();
        // HKLM is accepted as a short form of HKEY_LOCAL_MACHINE, and key and value names match
        // without regard to case.
        const RegistryKey* java = tree->find(uR"(HKLM\SOFTWARE\JAVASOFT)"_s);
        ASSERT_TRUE(java);
        EXPECT_EQ(std::get<QString>(java->value(u"currentversion"_s)->data), u"1.4"_s);
        EXPECT_EQ(std::get<quint32>(java->value(u"Flags"_s)->data), 0x101u);
        EXPECT_EQ(std::get<QString>(java->value(QString())->data), u"default"_s);
        const RegistryKey* jre =
            tree->find(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft\Java Runtime Environment\1.4)"_s);
        ASSERT_TRUE(jre);
        EXPECT_EQ(std::get<QString>(jre->value(u"JavaHome"_s)->data), uR"(C:\Program Files\Java\j2re1.4)"_s);
        EXPECT_EQ(std::get<QString>(jre->value(u"Multi"_s)->data), u"A\nB"_s);
        // =- removes the value, so Gone is absent even though it is listed.
        EXPECT_FALSE(jre->value(u"Gone"_s));
        // Listing a deeper key makes its parent keys exist in the tree.
        EXPECT_TRUE(tree->find(uR"(HKEY_LOCAL_MACHINE\SOFTWARE\JavaSoft\Java Runtime Environment)"_s));

        // Values of other types go back as they came.
        const QByteArray written = RegistryFile::format(*tree);
        EXPECT_TRUE(written.contains("\"Blob\"=hex:01,02,03,\\\r\n  04,05\r\n")) << written.toStdString();
        // Parent keys that were created implicitly are not written back as sections of their own.
        EXPECT_FALSE(written.contains("[HKEY_LOCAL_MACHINE\\SOFTWARE]")) << "keys never listed stay unlisted";
        const auto again = RegistryFile::parse(u"r.reg"_s, written, &error);
        ASSERT_TRUE(again) << error.toStdString();
        // Formatting the reparsed tree gives identical bytes, so format is stable after one round
        // trip.
        EXPECT_EQ(RegistryFile::format(*again), written);
    }
}

// Reading what was written gives the same tree as what was read, and a value
// the program adds afterwards is there at the next read.
TEST(RegistryFileFormat, HostileValuesSurviveAWriteAndARead) {
    const QByteArray head = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER]\r\n";
    const std::vector<QByteArray> bodies{
        "\"\"=hex\\",                                    // a continuation at the end of the file
        "\"a\"=hex:01,\\\r\n[HKEY_CURRENT_USER\\X]\r\n", // ... just before the next key
        "\"a\"=hex:01,\\\r\n\"b\"=\"kept\"\r\n",         // ... just before the next value
        "\"a\"=hex:01,\\\r\n\r\n",                       // ... before a blank line
        "\"a\"=hex(2):41,00,\\\\\r\n",                   // two backslashes
        "\"a\"=hex:01, \f\\",                            // blanks before a continuation at the end
        "\"a\"=hex:01,\\\r\n  \\\r\n",                   // a continuation line of a backslash alone
        "\"s\"=hex(1):00,d8,41,00,00,00\r\n",            // an unpaired surrogate
        "\"s\"=hex(1):41,00,00,dc\r\n",                  // ... a trailing one
    };
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        QString error;
        auto tree = RegistryFile::parse(u"r.reg"_s, head + body, &error);
        ASSERT_TRUE(tree) << error.toStdString();
        const QByteArray written = RegistryFile::format(*tree);
        const auto again = RegistryFile::parse(u"r.reg"_s, written, &error);
        ASSERT_TRUE(again) << error.toStdString();
        EXPECT_EQ(RegistryFile::format(*again), written);

        // setValue, on the key that ensure returns, adds a text entry after the odd one. Reparsing
        // must keep it as a separate value rather than let a dangling continuation or escape
        // swallow it.
        tree->ensure(u"HKEY_CURRENT_USER"_s)->setValue(RegistryEntry{u"added"_s, u"site"_s});
        const auto withAdded = RegistryFile::parse(u"r.reg"_s, RegistryFile::format(*tree), &error);
        ASSERT_TRUE(withAdded) << error.toStdString();
        const RegistryEntry* added = withAdded->find(u"HKEY_CURRENT_USER"_s)->value(u"added"_s);
        ASSERT_TRUE(added);
        EXPECT_EQ(std::get<QString>(added->data), u"site"_s);
    }
}

// hex(1) bytes that are not valid UTF-16 are kept as raw bytes and written back unchanged, instead
// of being replaced during conversion.
TEST(RegistryFileFormat, TextThatIsNotUtf16GoesBackAsItsBytes) {
    const QByteArray bytes = "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER]\r\n"
                             "\"s\"=hex(1):00,d8,41,00,00,00\r\n";
    // A null error pointer is accepted when the caller has no use for the message.
    const auto tree = RegistryFile::parse(u"r.reg"_s, bytes, nullptr);
    ASSERT_TRUE(tree);
    EXPECT_TRUE(RegistryFile::format(*tree).contains("\"s\"=hex(1):00,d8,41,00,00,00\r\n"));
}

// Each error starts with the file name, a colon and the line number counted from 1. Only that
// start is compared, so the rest of a message may change freely.
TEST(RegistryFileFormat, NamesTheLineOfAFault) {
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"REGEDIT5\r\n", u"r.reg:1: not a registry export"_s},
        {"Windows Registry Editor Version 5.00\r\n\r\n\"a\"=\"b\"\r\n", u"r.reg:3: a value must follow"_s},
        {"Windows Registry Editor Version 5.00\r\n[HKEY_NOWHERE\\X]\r\n", u"r.reg:2: unknown root key"_s},
        {"Windows Registry Editor Version 5.00\r\n[HKCU\\X]\r\n\"a\"=dword:xyz\r\n",
         u"r.reg:3: 'dword:xyz'"_s},
        {"Windows Registry Editor Version 5.00\r\n[HKCU\\X]\r\n\"a\"=\"open\r\n",
         u"r.reg:3: the text value"_s},
        {"Windows Registry Editor Version 5.00\r\n[HKCU\\X]\r\n\"a\"=\"b\"\r\nnonsense\r\n",
         u"r.reg:4: expected"_s},
        {"Windows Registry Editor Version 5.00\r\n[HKCU\\X\r\n", u"r.reg:2: a key name must end"_s},
        {QByteArray("Windows Registry Editor Version 5.00\r\n[HK\0X]\r\n", 46),
         u"r.reg:2: unknown root key in [HK\\x00X]"_s},
    };
    for (const auto& [bytes, start] : cases) {
        QString error;
        EXPECT_FALSE(RegistryFile::parse(u"r.reg"_s, bytes, &error)) << bytes.toStdString();
        EXPECT_TRUE(error.startsWith(start))
            << error.toStdString() << " should start with " << start.toStdString();
    }
}

TEST(RegistryFileFormat, ABrokenRegistryKeepsTheWorkstationShut) {
    TempWorkstation ws;
    ws.builder().drive('C', DriveType::Fixed);
    ASSERT_FALSE(ws.builder().write().isEmpty());
    writeHostFile(ws.hostPath(u"registry.reg"_s), "Windows Registry Editor Version 5.00\n[HKCU\\X]\n@=bad\n");
    QString error;
    EXPECT_FALSE(HostPlatform::open(ws.profilePath(), &error));
    EXPECT_EQ(error, ws.hostPath(u"registry.reg"_s) + u":3: unknown value 'bad'"_s);
}

} // namespace
