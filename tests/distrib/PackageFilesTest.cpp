/*
 * Checks the transfer-folder commands: erasing software-distribution package files matching PRTDSK
 * one by one after a yes/no question, and copying DISTRIB.OLD over PRTDSK.888 for repeat
 * distribution. Package files are built with packageFile and stamped with the fixed time in
 * modified so that question can rebuild the exact prompt, including byte size and any version
 * label read from the second line. Each test feeds answers in the order the boxes appear, then
 * checks which files remain and what bytes they hold.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString transfer = u"C:\\ZRBGROUP\\GUIZORBI\\TRN\\"_s;
const QString eraseTitle = u"מחיקת קבצי הפצת תוכנה"_s;
const QString repeatTitle = u"הכנת קובץ הפצת תוכנה להפצה חוזרת"_s;
// The time that question writes into each expected prompt; a file stamped otherwise would not
// match it.
const QDateTime modified(QDate(2026, 11, 30), QTime(17, 45, 12));

// A package file whose second line is long and carries the version.
QByteArray packageFile(const QByteArray& longLine) {
    // Lines end in CR LF, and the header also holds a VER= marker, so the expected labels show
    // that only the second line is read.
    return "HEADER VER=SHORTLINE\r\n" + longLine + "\r\nTAIL\r\n";
}

// Rebuilds the prompt for one file: name and time, the byte length, then the label line, empty
// when no usable version was found.
QString question(const QString& name, qsizetype length, const QString& label) {
    return name + u"   30/11/2026 17:45:12\n\n   "_s + QString::number(length) + u" גודל הקובץ  \n\n"_s +
           label + u"\n\nהאם למחוק קובץ זה"_s;
}

TEST(PackageFiles, EachFileIsShownWithItsVersionAndDeletedOnlyOnYes) {
    AppWorkstation ws;
    prepare(ws);
    // The second line is 60 + 15 + 40 = 115 characters; the expected label is the 12 characters
    // VER=2026.12B, so the trailing xyz is cut off.
    const QByteArray versioned = packageFile(QByteArray(60, 'a') + "VER=2026.12Bxyz" + QByteArray(40, 'b'));
    // 99 characters: too short to carry the version.
    const QByteArray shortLines = packageFile("VER=2026.11A" + QByteArray(87, 'c'));
    // 120 characters with no VER= marker also gives an empty label.
    const QByteArray noVersion = packageFile(QByteArray(120, 'd'));
    // Lower-case prtdsk.003 is still offered, so the name match ignores case, while OTHER.001 is
    // never asked about.
    ws.builder()
        .file(transfer + u"PRTDSK.001"_s, versioned, modified)
        .file(transfer + u"PRTDSK.002"_s, shortLines, modified)
        .file(transfer + u"prtdsk.003"_s, noVersion, modified)
        .file(transfer + u"OTHER.001"_s, "x");
    // Answers follow the boxes in order: yes and ok for .001, no for .002, yes and ok for .003,
    // then ok for the closing box.
    const AppRun run =
        ws.run(u"click CMD_ERASE_PRTDSK\nanswer yes\nanswer ok\nanswer no\nanswer yes\nanswer ok\n"
               u"answer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    const auto ask = [](const QString& text) {
        return Shown{eraseTitle, text, u"question"_s, u"yesno"_s, true, false};
    };
    const auto said = [](const QString& text) {
        return Shown{eraseTitle, text, u"information"_s, u"ok"_s, true, false};
    };
    // The closing box uses icon none, unlike the per-file deletion notices.
    EXPECT_EQ(messagesOf(run),
              (QList<Shown>{ask(question(u"PRTDSK.001"_s, versioned.size(), u"VER=2026.12B"_s)),
                            said(u"PRTDSK.001\n\n נמחק "_s),
                            ask(question(u"PRTDSK.002"_s, shortLines.size(), {})),
                            ask(question(u"prtdsk.003"_s, noVersion.size(), {})),
                            said(u"prtdsk.003\n\n נמחק "_s),
                            {eraseTitle, u" PRTDSK אין יותר קבצי "_s, u"none"_s, u"ok"_s, true, false}}));
    EXPECT_FALSE(ws.exists(transfer + u"PRTDSK.001"_s));
    EXPECT_TRUE(ws.exists(transfer + u"PRTDSK.002"_s));
    EXPECT_FALSE(ws.exists(transfer + u"prtdsk.003"_s));
    EXPECT_TRUE(ws.exists(transfer + u"OTHER.001"_s));
}

// An empty transfer folder gives one information box and no question.
TEST(PackageFiles, NoPackageFileIsSaid) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().folder(transfer);
    const AppRun run = ws.run(u"click CMD_ERASE_PRTDSK\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run),
              (QList<Shown>{{eraseTitle, u"PRTDSK אין קבצי "_s, u"information"_s, u"ok"_s, true, false}}));
}

TEST(PackageFiles, ReadOnlyPackageFileIsReportedNotDeleted) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder().file(transfer + u"PRTDSK.001"_s, packageFile("short"), modified);
    ws.platform().setReadOnly(transfer + u"PRTDSK.001"_s, true);
    const AppRun run = ws.run(u"click CMD_ERASE_PRTDSK\nanswer yes\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // The three boxes are the question, the not-deleted notice and the closing box.
    ASSERT_EQ(run.messages().size(), 3) << run.transcript();
    EXPECT_EQ(textOf(run.messages()[1], "text"), u"PRTDSK.001\n\n לא נמחק "_s);
    EXPECT_TRUE(ws.exists(transfer + u"PRTDSK.001"_s));
}

TEST(PackageFiles, DistribOldOf200BytesIsCopiedOneByteLessIsDeleted) {
    // Sizes bracket the 200-byte threshold: 0 means DISTRIB.OLD is absent, 199 is one byte short,
    // 200 and 4096 are copied.
    for (const int size : {0, 199, 200, 4096}) {
        AppWorkstation ws;
        prepare(ws);
        QByteArray old(size, 'o');
        for (int i = 0; i < size; ++i)
            old[i] = char(i % 256); // every byte value, untouched by the copy
        // Size 0 makes only the folder, so DISTRIB.OLD is missing rather than empty.
        if (size > 0)
            ws.builder().file(transfer + u"DISTRIB.OLD"_s, old);
        else
            ws.builder().folder(transfer);
        ws.builder().file(transfer + u"PRTDSK.888"_s, "an earlier copy");
        const AppRun run = ws.run(u"click CMD_RENAME_DISTRIB_OLD\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << size << run.transcript();
        // At 200 bytes or more DISTRIB.OLD stays and PRTDSK.888 receives its exact bytes; below
        // that DISTRIB.OLD is gone and PRTDSK.888 keeps its earlier text.
        const bool repeatable = size >= 200;
        EXPECT_EQ(messagesOf(run),
                  (QList<Shown>{{repeatTitle, repeatable ? u"בוצע"_s : u"DISTRIB.OLD אין קובץ  "_s,
                                 u"information"_s, u"ok"_s, true, false}}))
            << size;
        EXPECT_EQ(ws.exists(transfer + u"DISTRIB.OLD"_s), repeatable) << size;
        EXPECT_EQ(ws.bytes(transfer + u"PRTDSK.888"_s), repeatable ? old : QByteArray("an earlier copy"))
            << size;
    }
}

TEST(PackageFiles, CopyThatFailsIsSaidAndLeavesTheOldCopy) {
    AppWorkstation ws;
    prepare(ws);
    ws.builder()
        .file(transfer + u"DISTRIB.OLD"_s, QByteArray(300, 'o'))
        .file(transfer + u"PRTDSK.888"_s, "an earlier copy");
    // A read-only target makes the copy fail; only the message prefix is checked because the
    // system's reason follows it.
    ws.platform().setReadOnly(transfer + u"PRTDSK.888"_s, true);
    const AppRun run = ws.run(u"click CMD_RENAME_DISTRIB_OLD\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    ASSERT_EQ(run.messages().size(), 1);
    EXPECT_TRUE(run.messageTexts().first().startsWith(u"הכנת קובץ הפצת התוכנה להפצה חוזרת נכשלה\n\n"_s))
        << run.transcript();
    // The failed copy leaves the earlier PRTDSK.888 byte for byte.
    EXPECT_EQ(ws.bytes(transfer + u"PRTDSK.888"_s), "an earlier copy");
}

} // namespace
