/*
 * Tests the shared helper functions against a simulated workstation. Each test builds a
 * TempWorkstation through its builder, opens a host from it and passes that host to one app::
 * helper, then compares the text that comes back. The folder-browser test instead queues answers
 * on a QueuedPrompts object, and the helper takes them in order. In each failing case shown, the
 * result is an empty QString.
 */
#include "app/SharedHelpers.h"

#include "support/QueuedPrompts.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// The cases bracket a length limit: 19 characters come back upper-cased, and 20 give an empty
// string. An empty name leaves the builder without any user, and that also gives an empty string.
TEST(SharedHelpers, UserNameIsUpperCasedAndEmptyWhenItDoesNotFitTheSystemsBuffer) {
    struct Case {
        QString name;
        QString expected;
    };
    const Case cases[] = {
        {u"vev4420"_s, u"VEV4420"_s},
        {QString(19, u'a'), QString(19, u'A')},
        {QString(20, u'a'), QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh workstation, so a user set by one case cannot carry into the
        // next.
        TempWorkstation ws;
        if (!c.name.isEmpty())
            ws.builder().user(c.name);
        auto host = ws.open();
        ASSERT_TRUE(host);
        // The streamed size identifies which case failed.
        EXPECT_EQ(app::GetWindowsUserName(*host), c.expected) << c.name.size();
    }
}

TEST(SharedHelpers, CdSearchReturnsTheFirstCdRomHoldingTheFileAndNoOtherDriveKind) {
    TempWorkstation ws;
    // Only F qualifies. A, C and G hold the file but are removable, fixed and network drives. D is
    // a CD drive that holds the folder but not the file, so a matching folder alone is not enough
    // even on an earlier CD drive.
    ws.builder()
        .drive('A', platform::DriveType::Removable)
        .drive('C', platform::DriveType::Fixed)
        .cdrom('D')
        .cdrom('F')
        .share(u"\\\\SRV\\CD"_s)
        .networkDrive('G', u"\\\\SRV\\CD"_s)
        .file(u"A:\\edcon\\setup.bat"_s, "x")
        .file(u"C:\\edcon\\setup.bat"_s, "x")
        .file(u"G:\\edcon\\setup.bat"_s, "x")
        .folder(u"D:\\edcon"_s)
        .file(u"F:\\edcon\\setup.bat"_s, "x");
    auto host = ws.open();
    ASSERT_TRUE(host);
    // A hit returns only the drive root. A file that no CD drive holds returns an empty string.
    EXPECT_EQ(app::FindFileOnCdDrive(*host, u"edcon\\setup.bat"_s), u"F:\\"_s);
    EXPECT_EQ(app::FindFileOnCdDrive(*host, u"edcon\\missing.bat"_s), QString());
}

TEST(SharedHelpers, RegistryValuesReadAsTextWithoutAFinalNulAndNumbersInDecimal) {
    const QString key = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Plug-in\\1.4"_s;
    TempWorkstation ws;
    // JavaHome is stored with a trailing NUL that must be dropped, while Plain has none and must
    // come back unchanged. Count is a 32-bit number that must read as the decimal text "42".
    ws.builder()
        .registryValue(key, u"JavaHome"_s, QString(u"C:\\Program Files\\Java"_s + QChar(u'\0')))
        .registryValue(key, u"Plain"_s, u"no final nul"_s)
        .registryValue(key, u"Count"_s, quint32(42));
    auto host = ws.open();
    ASSERT_TRUE(host);
    EXPECT_EQ(app::ReadRegistryValue(*host, key, u"JavaHome"_s), u"C:\\Program Files\\Java"_s);
    EXPECT_EQ(app::ReadRegistryValue(*host, key, u"Plain"_s), u"no final nul"_s);
    EXPECT_EQ(app::ReadRegistryValue(*host, key, u"Count"_s), u"42"_s);
    EXPECT_EQ(app::ReadRegistryValue(*host, key, u"Missing"_s), QString());
}

TEST(SharedHelpers, VersionNamesAndSystemFolder) {
    // Platform ids 0, 1 and 2 each map to one name. The system folder is set the same way in every
    // round and must read back unchanged.
    for (const auto& [id, name] :
         {std::pair{0, u"Windows 32s"_s}, std::pair{1, u"Windows 95/98"_s}, std::pair{2, u"Windows NT"_s}}) {
        TempWorkstation ws;
        ws.builder().platformId(id).systemFolder(u"C:\\WINNT\\SYSTEM32"_s);
        auto host = ws.open();
        ASSERT_TRUE(host);
        EXPECT_EQ(app::GetWindowsVersionName(*host), name);
        EXPECT_EQ(app::GetSystemFolder(*host), u"C:\\WINNT\\SYSTEM32"_s);
    }
}

TEST(SharedHelpers, CancelledFolderBrowserGivesEmptyText) {
    QueuedPrompts prompts;
    // Answers are taken in queue order: the first call gets nullopt, a cancel, and yields an empty
    // string, and the second call gets the path.
    prompts.answerText(std::nullopt);
    prompts.answerText(u"P:\\GUI"_s);
    EXPECT_EQ(app::BrowseForFolder(prompts, u"בחר תיקייה"_s), QString());
    EXPECT_EQ(app::BrowseForFolder(prompts, u"בחר תיקייה"_s), u"P:\\GUI"_s);
}

} // namespace
