/*
 * Writes a key with writeProfileString on a temporary workstation, checks the exact host bytes,
 * and reads the value back with profileString. Section and key names match regardless of their
 * case. A size of 3 gives the first two characters, and after deleteProfileKey the default value
 * comes back.
 */
#include "text/ProfileStrings.h"

#include "support/HostFiles.h"
#include "support/TempWorkstation.h"
#include "text/CodePage.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace zorbiut;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;

TEST(ProfileStringsText, HebrewAndUndefinedBytesGoThroughTheCodePageLosslessly) {
    TempWorkstation ws;
    ws.builder().drive('C', platform::DriveType::Fixed).folder(uR"(C:\TS)"_s);
    auto platform = ws.open();
    ASSERT_TRUE(platform);
    const QString file = uR"(C:\TS\AllUsers.ini)"_s;
    // 0xFF is a byte the code page leaves undefined.
    const QString value = u"שם המפעל "_s + text::decodeAnsi(QByteArray("\xFF", 1));
    ASSERT_TRUE(text::writeProfileString(*platform, file, u"Global"_s, u"MifalName"_s, value));
    EXPECT_EQ(readHostFile(ws.hostPath(u"drive_c/TS/AllUsers.ini"_s)),
              QByteArray("[Global]\r\nMifalName=") + text::encodeAnsi(u"שם המפעל "_s) + "\xFF\r\n");
    // Lowercase names still find the section and key that were written in mixed case.
    EXPECT_EQ(text::profileString(*platform, file, u"global"_s, u"mifalname"_s, {}), value);
    EXPECT_EQ(text::profileString(*platform, file, u"Global"_s, u"MifalName"_s, {}, 3), u"שם"_s);
    ASSERT_TRUE(text::deleteProfileKey(*platform, file, u"Global"_s, u"MifalName"_s));
    EXPECT_EQ(text::profileString(*platform, file, u"Global"_s, u"MifalName"_s, u"TRUE"_s), u"TRUE"_s);
}
