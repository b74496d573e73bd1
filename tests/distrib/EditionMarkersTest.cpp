/*
 * Checks the button that reviews the .VER marker files in both package folders, DISTRIB and
 * NEWDLPIR. For each file it asks whether to delete it, reports each deletion, and ends with a
 * closing message. When no marker exists, only a not-found message appears.
 */
#include "DistribFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString title = u"מחיקת קבצי הפצת תוכנה"_s;
// The question text shows the file's modification time as day/month/year and
// hours:minutes:seconds. The files built with this time must produce exactly that text.
const QDateTime modified(QDate(2026, 12, 1), QTime(8, 0, 5));

// Expected question: the name, the time, a size of 4 (the test files hold four bytes), then the
// folder with its final backslash.
QString question(const QString& name, const QString& folder) {
    return name + u"   01/12/2026 08:00:05\n\n   4 גודל הקובץ  \n\nנמצא בתיקייה\n"_s + folder +
           u"\n\n\nהאם למחוק קובץ זה"_s;
}

TEST(EditionMarkers, BothPackageFoldersAreReviewedWhateverTheLayout) {
    AppWorkstation ws;
    prepare(ws);
    // NEWTREE.DAT is absent, yet NEWDLPIR is still searched. The lower-case ".ver" still counts as
    // a marker, while CALC1.EXE is ignored.
    ws.builder()
        .file(u"P:\\GUI\\DISTRIB\\E2026_11.VER"_s, "1111", modified)
        .file(u"P:\\GUI\\NEWDLPIR\\E2026_12.ver"_s, "1212", modified)
        .file(u"P:\\GUI\\DISTRIB\\CALC1.EXE"_s, "MZMZ");
    // The answers: yes to deleting the first marker, ok to its report, no to the second marker, ok
    // to the closing message.
    const AppRun run = ws.run(u"click CMD_SHOW_VERSIONS\nanswer yes\nanswer ok\nanswer no\nanswer ok\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    EXPECT_EQ(messagesOf(run),
              (QList<Shown>{{title, question(u"E2026_11.VER"_s, u"P:\\GUI\\DISTRIB\\"_s), u"question"_s,
                             u"yesno"_s, true, false},
                            {title, u"E2026_11.VER\n\n נמחק \n\nמהתיקייה\nP:\\GUI\\DISTRIB\\"_s,
                             u"information"_s, u"ok"_s, true, false},
                            {title, question(u"E2026_12.ver"_s, u"P:\\GUI\\NEWDLPIR\\"_s), u"question"_s,
                             u"yesno"_s, true, false},
                            {title, u" VER אין יותר קבצי "_s, u"none"_s, u"ok"_s, true, false}}));
    EXPECT_FALSE(ws.exists(u"P:\\GUI\\DISTRIB\\E2026_11.VER"_s));
    EXPECT_TRUE(ws.exists(u"P:\\GUI\\NEWDLPIR\\E2026_12.ver"_s));
}

TEST(EditionMarkers, NoMarkerAnywhereIsSaidAsNotFound) {
    // Both a workstation without the folders and one with empty folders must give the same single
    // message.
    for (const bool folders : {false, true}) {
        AppWorkstation ws;
        prepare(ws);
        if (folders)
            ws.builder().folder(u"P:\\GUI\\DISTRIB"_s).folder(u"P:\\GUI\\NEWDLPIR"_s);
        const AppRun run = ws.run(u"click CMD_SHOW_VERSIONS\nanswer ok\n"_s);
        ASSERT_EQ(run.status, 0) << run.transcript();
        EXPECT_EQ(messagesOf(run), (QList<Shown>{{u"מחיקת קבצי זיהוי מהדורת תוכנה"_s,
                                                  u"לא נמצאו בתיקיית ההפצה קבצים בעלי סיומת\nVER"_s,
                                                  u"information"_s, u"ok"_s, true, false}}))
            << folders;
    }
}

} // namespace
