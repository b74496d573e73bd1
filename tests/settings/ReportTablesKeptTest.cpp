/*
 * Checks that report conversion keeps the event table it has read for a plant. Once plant 1234's
 * .vsf table has been read, damaging that file does not stop a second conversion for 1234. A
 * conversion for plant 5678 reads its own table, which is damaged, so it fails with one
 * invalid-format message and leaves the report file as written. The helpers build the table paths,
 * a minimal report whose header carries the plant code, and a one-row event table for event 701.
 */
#include "forms/GridSaveFile.h"
#include "settings/ReportConversion.h"
#include "settings/SettingsFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString reports = clientRoot + u"GuiZorbi\\Rep\\"_s;

QString tablePath(const QString& plant, const QString& extension) {
    // For plant 1234 and extension vsf this gives C:\ZRBGROUP\GuiZorbi\ml1234.vsf; each plant's
    // .grd and .vsf files are laid out this way.
    return clientRoot + u"GuiZorbi\\ml"_s + plant + u'.' + extension;
}

QString report(const QString& plant) {
    // Sixteen tab-separated fields, with only the first, third and last set; the others join as
    // empty fields.
    QStringList event(16);
    event[0] = u"M07"_s;
    event[2] = u"701"_s;
    event[15] = u"7010047"_s;
    // The header puts 63 spaces, a 0 and the plant code, then pads to 94 characters before REP, so
    // the plant sits at a fixed column.
    return text::decodeAnsi(ansiLines(
        {QString(QString(63, u' ') + u'0' + plant).leftJustified(94, u' ') + u"REP"_s, event.join(u'\t')}));
}

forms::CellTable events(const QString& name) {
    // One heading row and one data row whose second cell is event 701 and whose thirteenth cell
    // holds the name.
    return {{{u"heading"_s},
             {QString(), u"701"_s, QString(), QString(), QString(), QString(), QString(), QString(),
              QString(), QString(), QString(), QString(), name}}};
}

// The 7XX table is read once while the window is open; another plant's
// table is read when that plant's reports are converted.
class ReportTablesKept : public SettingsFixture {};

TEST_F(ReportTablesKept, TheEventTableIsKeptForItsPlant) {
    install();
    // Both plants get a valid binary .grd. Only plant 1234's .vsf is a real grid save; 5678's
    // holds bytes that are not one.
    builder()
        .file(emuPath, ansiLines({u"[Application]"_s}))
        .folder(reports)
        .file(tablePath(u"1234"_s, u"grd"_s), forms::encodeGridSave({{{u"h"_s}}}, forms::GridSaveForm::Binary))
        .file(tablePath(u"1234"_s, u"vsf"_s),
              forms::encodeGridSave(events(u"A"_s), forms::GridSaveForm::Binary))
        .file(tablePath(u"5678"_s, u"grd"_s), forms::encodeGridSave({{{u"h"_s}}}, forms::GridSaveForm::Binary))
        .file(tablePath(u"5678"_s, u"vsf"_s), QByteArray("FX damaged"));
    start();
    settings::frmAgdara& window = settingsWindow();
    // Each conversion first rewrites r101.prm with that plant's report, so the batch always sees a
    // report for the plant being converted.
    const auto convert = [&](const QString& plant) {
        platform().writeFile(reports + u"r101.prm"_s, text::encodeAnsi(report(plant)));
        return settings::ConvertReportBatch(window, u"r???.prm"_s, reports, plant);
    };
    ASSERT_TRUE(convert(u"1234"_s));
    // Damaging 1234's table after the first read means the next conversion can only pass by
    // reusing the table read before.
    platform().writeFile(tablePath(u"1234"_s, u"vsf"_s), QByteArray("FX damaged"));
    EXPECT_TRUE(convert(u"1234"_s)) << "the table read before serves";
    EXPECT_TRUE(prompts.messages.empty());

    // Queued ahead of the conversion that shows the damaged-table message.
    prompts.answer(forms::MessageAnswer::Ok);
    EXPECT_FALSE(convert(u"5678"_s)) << "another plant's table is read, and this one is damaged";
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(
        prompts.messages[0].text.startsWith(tablePath(u"5678"_s, u"vsf"_s) + u": Invalid file format"_s));
    // The failed conversion leaves r101.prm exactly as the lambda wrote it for plant 5678.
    EXPECT_EQ(text::decodeAnsi(platform().readFile(reports + u"r101.prm"_s).value_or(QByteArray())),
              report(u"5678"_s));
}

} // namespace
