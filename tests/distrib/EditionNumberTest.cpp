/*
 * Checks the button that blanks the edition number in SCRINFO.DAT and LISTDLL.DAT, in place, in
 * the package folder. Each file gets one message: the number removed, no number present, or the
 * file missing. A file shorter than 100 bytes counts as missing. A read-only file is reported and
 * left unchanged. The package folder follows the tree layout and the "#" share convention.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString package = u"P:\\GUI\\DISTRIB\\"_s;
const QString title = u"מחיקת מספר מהדורה"_s;
const QString scrinfoMissing = u" אינו נמצא בספריית ההפצה  SCRINFO.DAT "_s;
const QString listdllMissing = u"  אינו נמצא בספריית ההפצה  LISTDLL.DAT "_s;

// Builds an expected message with the shared title and an ok button; only the icon and the text
// differ between the two helpers.
Shown exclaim(const QString& text) {
    return {title, text, u"exclamation"_s, u"ok"_s, true, false};
}
Shown inform(const QString& text) {
    return {title, text, u"information"_s, u"ok"_s, true, false};
}

// A stamp file of the given size: the edition number at 65 to 72 of the first
// line, and bytes the code page leaves undefined further on.
QByteArray stampFile(const QByteArray& field, int size) {
    // The first line is 64 'h' characters, the field, and a 23-character tail plus CRLF, 97 bytes
    // in all. Bytes 0x80 plus the index modulo 128 fill the file up to the size, and truncate cuts
    // it back when it is shorter. With a size of 99, the first line is whole and two filler bytes
    // follow.
    QByteArray bytes = QByteArray(64, 'h') + field + " TAIL OF THE FIRST LINE\r\n";
    while (bytes.size() < size)
        bytes.append(char(0x80 + bytes.size() % 128));
    bytes.truncate(size);
    return bytes;
}

TEST(EditionNumber, FieldIsBlankedInPlaceAndNothingElseChanges) {
    AppWorkstation ws;
    prepare(ws);
    const QByteArray scrinfo = stampFile("E2026.12", 400);
    const QByteArray listdll = stampFile("  4502  ", 100);
    ws.builder().file(package + u"SCRINFO.DAT"_s, scrinfo).file(package + u"LISTDLL.DAT"_s, listdll);
    // Two rounds. The first removes both numbers, and "  4502  " is echoed with its blanks. The
    // second finds both fields blank and says each file has no number.
    const AppRun run = ws.run(u"click CMD_ERASE_VERSION\nanswer ok\nanswer ok\nclick CMD_ERASE_VERSION\n"
                              u"answer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{inform(u"SCRINFO.DAT\n\nנמחק מספר המהדורה  E2026.12"_s),
                                             inform(u"LISTDLL.DAT\n\nנמחק מספר המהדורה    4502  "_s),
                                             inform(u" SCRINFO.DAT אין מספר מהדורה בקובץ"_s),
                                             inform(u" LISTDLL.DAT אין מספר מהדורה בקובץ"_s)}));
    for (const auto& [name, before] :
         {std::pair{u"SCRINFO.DAT"_s, scrinfo}, std::pair{u"LISTDLL.DAT"_s, listdll}}) {
        QByteArray expected = before;
        // Only offsets 64 to 71 may differ, and the filler bytes past the first line must survive
        // unchanged.
        expected.replace(64, 8, QByteArray(8, ' '));
        EXPECT_EQ(ws.bytes(package + name), expected) << name.toStdString();
    }
}

TEST(EditionNumber, FilesShorterThan100BytesCountAsMissing) {
    AppWorkstation ws;
    prepare(ws);
    // 99 bytes is one short of the minimum: SCRINFO.DAT gets the same missing message as the
    // absent LISTDLL.DAT.
    const QByteArray scrinfo = stampFile("E2026.12", 99);
    ws.builder().file(package + u"SCRINFO.DAT"_s, scrinfo);
    const AppRun run = ws.run(u"click CMD_ERASE_VERSION\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run), (QList<Shown>{exclaim(scrinfoMissing), exclaim(listdllMissing)}));
    // The short file is left exactly as it was, and no LISTDLL.DAT is created for the missing one.
    EXPECT_EQ(ws.bytes(package + u"SCRINFO.DAT"_s), scrinfo);
    EXPECT_FALSE(ws.exists(package + u"LISTDLL.DAT"_s));
}

TEST(EditionNumber, ReadOnlyFileIsReportedAndLeftAsItWas) {
    AppWorkstation ws;
    prepare(ws);
    const QByteArray scrinfo = stampFile("E2026.12", 200);
    ws.builder().file(package + u"SCRINFO.DAT"_s, scrinfo);
    ws.platform().setReadOnly(package + u"SCRINFO.DAT"_s, true);
    const AppRun run = ws.run(u"click CMD_ERASE_VERSION\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // Two messages: the write error for SCRINFO.DAT, then the missing message for LISTDLL.DAT.
    ASSERT_EQ(run.messages().size(), 2);
    const Shown first = Shown::of(run.messages()[0]);
    EXPECT_EQ(first.icon, u"exclamation"_s);
    EXPECT_TRUE(first.text.contains(package + u"SCRINFO.DAT"_s)) << run.transcript();
    // The error must not use the removal wording, so a failed write is never reported as done.
    EXPECT_FALSE(first.text.contains(u"נמחק"_s));
    EXPECT_EQ(ws.bytes(package + u"SCRINFO.DAT"_s), scrinfo);
}

TEST(EditionNumber, FollowsTheLayoutAndTheHashConvention) {
    AppWorkstation ws;
    prepare(ws, Parameters().withDistrib(u"#"_s, share));
    // NEWTREE.DAT in the client folder selects the NEWDLPIR package, and "#" takes the share as
    // the root. The files are therefore looked for in share\NEWDLPIR.
    ws.builder().file(clientFolder + u"NEWTREE.DAT"_s, "12345");
    ws.builder().file(share + u"\\NEWDLPIR\\SCRINFO.DAT"_s, stampFile("E2026.12", 150));
    const AppRun run = ws.run(u"click CMD_ERASE_VERSION\nanswer ok\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(run.messageTexts(),
              (QStringList{u"SCRINFO.DAT\n\nנמחק מספר המהדורה  E2026.12"_s, listdllMissing}));
}

} // namespace
