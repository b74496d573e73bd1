/*
 * Checks that the unzip wrapper reports progress as a running byte count for the whole run. SetUp
 * installs a handler that appends every report to told, and toldOf filters that record by entry
 * name. The single test then checks three things: the total in every report, that the count never
 * goes down, and the count reported as each entry starts.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"

using namespace Qt::StringLiterals;
namespace UnzipResult = zorbiut::archive::UnzipResult;

namespace zorbiut::testing {
namespace {

// One call of the progress handler: the entry being worked on, the bytes counted so far in the
// run, and the total for the run.
struct Told {
    QString entry;
    qint64 done = 0;
    qint64 total = 0;
};

class UnzipProgress : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // Installed before any unzip call, so every report of the run lands in told in the order
        // it was made.
        unzipper->setProgressHandler([this](const QString& entry, qint64 done, qint64 total) {
            told.append({entry, done, total});
        });
    }

    // What was told while the entry was being worked on.
    QList<Told> toldOf(const QString& entry) const {
        QList<Told> of;
        for (const Told& t : told)
            if (t.entry == entry)
                of.append(t);
        return of;
    }

    QList<Told> told;
};

TEST_F(UnzipProgress, CountsUnpackedBytesAcrossEntriesAndWithinALargeOne) {
    // The large entry is read in several pieces; the folder and the entry the
    // run refuses still count, so the share never goes back.
    const qint64 large = 300 * 1024;
    makeArchive({{u"LARGE.BIN"_s, noise(large, 3)},
                 {u"SUB/"_s, {}},
                 {u"../ESCAPE.TXT"_s, QByteArray(500, 'e')},
                 {u"SUB/SMALL.TXT"_s, QByteArray(1000, 's')},
                 {u"LAST.TXT"_s, "last"}});
    ASSERT_EQ(unzip(), UnzipResult::EntryError) << "the escaping entry is refused";
    // The total is the sum of the uncompressed sizes, 307200 + 500 + 1000 + 4 = 308704; the folder
    // adds nothing and the refused entry still counts.
    const qint64 total = large + 500 + 1000 + 4;

    ASSERT_FALSE(told.isEmpty());
    qint64 before = 0;
    // Each report must carry the same total and a done count no smaller than the report before it.
    for (const Told& t : told) {
        EXPECT_EQ(t.total, total);
        EXPECT_GE(t.done, before) << t.entry.toStdString();
        before = t.done;
    }
    const QList<Told> ofLarge = toldOf(u"LARGE.BIN"_s);
    ASSERT_GE(ofLarge.size(), 3) << "told as it starts and piece by piece";
    EXPECT_EQ(ofLarge.first().done, 0);
    EXPECT_GT(ofLarge.at(1).done, 0);
    EXPECT_LT(ofLarge.at(1).done, large);
    EXPECT_EQ(ofLarge.last().done, large);
    // The refused entry starts where LARGE.BIN ended, and SMALL.TXT starts after its 500 bytes, so
    // refused bytes are counted as passed.
    EXPECT_EQ(toldOf(u"../ESCAPE.TXT"_s).first().done, large);
    EXPECT_EQ(toldOf(u"SUB/SMALL.TXT"_s).first().done, large + 500);
    EXPECT_EQ(toldOf(u"LAST.TXT"_s).first().done, large + 1500);
    EXPECT_EQ(told.last().entry, u"LAST.TXT"_s);
    EXPECT_EQ(told.last().done, total);
}

} // namespace
} // namespace zorbiut::testing
