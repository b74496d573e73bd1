/*
 * End-to-end tests of the report conversion started from the settings window. Each test lays out a
 * workstation on drive C with HAFAZA.INI, an Emu.ini, the report folder and plant 1234's
 * dictionary. It writes .prm reports made of a header line and tab-separated definition lines. A
 * script then opens the settings window, clicks CmdArdoRep, gives the plant number and answers,
 * and closes with cmdBitul. The tests check the messages and input prompts recorded for the run
 * and the bytes of every report afterwards.
 */
#include "forms/GridSaveFile.h"
#include "program/WholeProgram.h"
#include "support/AppWorkstation.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString client = u"C:\\ZRBGROUP\\"_s;
const QString reports = client + u"GuiZorbi\\Rep\\"_s;

// A report header: the plant at positions 65 to 68, its kind at 95 to 97.
QString header(const QString& plant, const QString& kind = u"REP"_s, QChar mark = u'0') {
    // header("1234") traced: "HDR" plus 60 spaces fills 63 characters, the mark makes 64 and the
    // plant 68. Padding reaches 94, and the kind ends the line at 97 characters. A mark other than
    // '0' (as in r105) or a kind other than REP (as in r104) leaves the report unconverted.
    return QString(u"HDR"_s.leftJustified(63, u' ') + mark + plant).leftJustified(94, u' ') + kind;
}

// A definition line of sixteen fields with the given ones filled in.
QString entry(std::initializer_list<std::pair<int, QString>> fields) {
    // QStringList(16) starts with sixteen empty strings, so the joined line always has fifteen
    // tabs and unset fields stay empty.
    QStringList line(16);
    for (const auto& [at, text] : fields)
        line[at] = text;
    return line.join(u'\t');
}
// A regular line has M01 in field 0, the code in field 2, the number in field 4 and the field
// name, to be filled in, in field 11.
QString regular(const QString& code, const QString& number, const QString& name = {}) {
    return entry({{0, u"M01"_s}, {2, code}, {4, number}, {11, name}});
}
// An event line has M07 in field 0, the code in field 2, the name in field 12 and its number list
// in field 15.
QString event(const QString& code, const QString& numbers, const QString& name = {}) {
    return entry({{0, u"M07"_s}, {2, code}, {12, name}, {15, numbers}});
}

// A table row with the given columns filled in, up to column 12.
QStringList tableRow(std::initializer_list<std::pair<int, QString>> cells) {
    // Thirteen empty cells, columns 0 to 12, so any column up to 12 can be set.
    QStringList row(13);
    for (const auto& [at, text] : cells)
        row[at] = text;
    return row;
}

// Plant 1234's dictionary, and its 7XX table with one block of event 701
// whose sub-fields start 64 and 2 characters wide.
const forms::CellTable dictionary{{
    tableRow({{1, u"ארוע"_s}, {3, u"קבוצה"_s}, {11, u"שדה"_s}}),
    tableRow({{1, u"278"_s}, {3, u"20"_s}}),
    tableRow({{1, u"278"_s}, {3, u"20"_s}, {11, u" SEIF_KLALI "_s}}),
}};
// The first row is the title row. In the expected output, the spaces in " 701" and " SECOND " are
// trimmed, 7010065 is named SECOND, and 7010066 stays unnamed.
const forms::CellTable events{{
    tableRow({{1, u"ארוע"_s}}),
    tableRow({{1, u"701"_s}, {4, u"x"_s}, {6, u"9"_s}, {12, u"BEFORE_BLOCK"_s}}),
    tableRow({{1, u"701"_s}}),
    tableRow({{1, u"701"_s}, {4, u"x"_s}, {6, u"9"_s}, {12, u"PASSED_1"_s}}),
    tableRow({{1, u"702"_s}, {4, u"x"_s}, {6, u"9"_s}, {12, u"OTHER_EVENT"_s}}),
    tableRow({{1, u"701"_s}, {4, u"x"_s}, {6, u"9"_s}, {12, u"PASSED_2"_s}}),
    tableRow({{1, u"701"_s}, {4, u"x"_s}, {6, u"64"_s}, {12, u"FIRST"_s}}),
    tableRow({{1, u" 701"_s}, {4, u"x"_s}, {6, u"2"_s}, {12, u" SECOND "_s}}),
}};

class ReportConversion : public ::testing::Test {
protected:
    // HAFAZA.INI supplies the distribution path, user name and ZRBGROUP root, and Emu.ini holds
    // only an [Application] header. Plant 1234's dictionary is saved in the Binary grid form, and
    // the parts are attached before each run starts.
    void SetUp() override {
        ws.installOn('C');
        ws.builder()
            .file(client + u"GUIZORBI\\HAFAZA.INI"_s,
                  ansiLines({u"DISTRIB=C:\\GUI\\"_s, u"USERNAME=IDP12345"_s, u"ZRBGROUP=C:\\"_s}))
            .file(client + u"startup\\Emu.ini"_s, ansiLines({u"[Application]"_s}))
            .folder(reports)
            .file(table(u"1234"_s, u"grd"_s), forms::encodeGridSave(dictionary, forms::GridSaveForm::Binary));
        ws.beforeStart([](forms::Session& session) { program::attachAllParts(session); });
    }
    static QString table(const QString& plant, const QString& extension) {
        // table(u"1234"_s, u"grd"_s) gives C:\ZRBGROUP\GuiZorbi\ml1234.grd.
        return client + u"GuiZorbi\\ml"_s + plant + u'.' + extension;
    }
    void report(const QString& name, const QStringList& lines) {
        ws.builder().file(reports + name, ansiLines(lines));
    }
    QStringList lines(const QString& path) {
        // Empty parts are skipped, so value(1) is the first definition line after the header.
        return text::decodeAnsi(ws.bytes(path)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    AppRun convert(const QString& answers) {
        // The answers come between the CmdArdoRep click and cmdBitul; a non-zero status fails the
        // test and prints the transcript.
        const AppRun run =
            ws.run(u"click CMD_EMU_INI\nclick CmdArdoRep\n"_s + answers + u"click cmdBitul\n"_s);
        EXPECT_EQ(run.status, 0) << run.transcript();
        return run;
    }

    AppWorkstation ws;
};

TEST_F(ReportConversion, FillsInTheFieldNameOfEveryKindOfLine) {
    // The 7XX table is saved in the Utf16Tabs form, so this test reads a second grid form; plant
    // 123's test uses Commas.
    ws.builder().file(table(u"1234"_s, u"vsf"_s),
                      forms::encodeGridSave(events, forms::GridSaveForm::Utf16Tabs));
    const QStringList original = {header(u"1234"_s),
                                  event(u"701"_s, u"7010047"_s),
                                  event(u"701"_s, u"7010065"_s),
                                  event(u"701"_s, u"7010066"_s),
                                  event(u"701"_s, u"7010012"_s, u"KEPT"_s),
                                  u"   "_s,
                                  regular(u"278"_s, u"35"_s),
                                  regular(u"278"_s, u"41"_s),
                                  regular(u"278"_s, u"25"_s),
                                  regular(u"218"_s, u" 75 "_s),
                                  regular(u"999"_s, u"10"_s, u"OLD"_s)};
    // Unlike r101, which is converted, r103 belongs to another plant, r104 has kind tbr and r105
    // has mark 7; all three stay unconverted. The upper-case, read-only R102345.PRM is still
    // converted and ends up writable.
    report(u"r101.prm"_s, original);
    report(u"R102345.PRM"_s, {header(u"1234"_s), regular(u"597"_s, u"99"_s)});
    report(u"r103.prm"_s, {header(u"9999"_s), regular(u"278"_s, u"35"_s)});
    report(u"r104.prm"_s, {header(u"1234"_s, u"tbr"_s), regular(u"278"_s, u"35"_s)});
    report(u"r105.prm"_s, {header(u"1234"_s, u"REP"_s, u'7'), regular(u"278"_s, u"35"_s)});
    const QByteArray untouched = ws.bytes(reports + u"r103.prm"_s);
    ws.platform().setReadOnly(reports + u"R102345.PRM"_s, true);

    // The plant number answers the input box, and ok answers the single success message.
    const AppRun run = convert(u"answer text 1234\nanswer ok\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{u"הדוחות הוסבו בהצלחה"_s}) << run.transcript();
    const QJsonObject input = run.events(u"input"_s).value(0);
    EXPECT_EQ(input.value(u"title"_s).toString(), u"הסבת דוחות ארדו 2000"_s);
    EXPECT_EQ(input.value(u"prompt"_s).toString(), u"הזן את מספר המפעל"_s);

    // Only the lines listed change: the named 7010012, the unknown code 999 with OLD, the blank
    // line and 7010066 stay as they were.
    QStringList expected = original;
    expected[1] = event(u"701"_s, u"7010047"_s, u"TAARICH"_s);
    expected[2] = event(u"701"_s, u"7010065"_s, u"SECOND"_s);
    expected[6] = regular(u"278"_s, u"35"_s, u"SEIF"_s);
    expected[7] = regular(u"278"_s, u"41"_s, u"SEIF_MISHNI"_s);
    expected[8] = regular(u"278"_s, u"25"_s, u"SEIF_KLALI"_s);
    expected[9] = regular(u"218"_s, u" 75 "_s, u"KIDOMET"_s);
    EXPECT_EQ(text::decodeAnsi(ws.bytes(reports + u"r101.prm"_s)), text::decodeAnsi(ansiLines(expected)));
    EXPECT_EQ(lines(reports + u"R102345.PRM"_s).value(1), regular(u"597"_s, u"99"_s, u"KIDOMET"_s));
    EXPECT_FALSE(ws.platform().isReadOnly(reports + u"R102345.PRM"_s));
    for (const char16_t* skipped : {u"r103.prm", u"r104.prm", u"r105.prm"})
        EXPECT_EQ(lines(reports + QString::fromUtf16(skipped)).value(1), regular(u"278"_s, u"35"_s));
    EXPECT_EQ(ws.bytes(reports + u"r103.prm"_s), untouched);
    // The backup in BAK holds the original bytes, and no TmpRep.prm is left in the report folder.
    EXPECT_EQ(ws.bytes(reports + u"BAK\\r101.prm"_s), ansiLines(original)) << "backed up before converting";
    EXPECT_FALSE(ws.exists(reports + u"TmpRep.prm"_s));
}

TEST_F(ReportConversion, ReportsThatCannotBeConvertedStayAsTheyWere) {
    // An 8XX report, and 7XX entries without a 7XX table: told once for the
    // batch; a 7XX entry that already has its name needs no table.
    const QStringList eightXX = {header(u"1234"_s), regular(u"278"_s, u"35"_s), entry({{0, u" m8"_s}})};
    const QStringList needsTable = {header(u"1234"_s), regular(u"278"_s, u"35"_s),
                                    event(u"701"_s, u"7010047"_s)};
    report(u"r101.prm"_s, eightXX);
    report(u"r102.prm"_s, needsTable);
    report(u"r103.prm"_s, needsTable);
    report(u"r104.prm"_s,
           {header(u"1234"_s), event(u"701"_s, u"7010047"_s, u"NAMED"_s), regular(u"278"_s, u"41"_s)});
    report(u"r100200.prm"_s, needsTable);

    // Five answers are given: the plant number and four messages. The missing-table message
    // appears twice: once for the short-named reports and once for r100200.prm, which a later test
    // treats as a second batch.
    const AppRun run = convert(u"answer text 1234\nanswer ok\nanswer ok\nanswer ok\nanswer ok\n"_s);
    const QString missing = u"הקובץ המכיל את ארועי 7XX \r\n"_s + table(u"1234"_s, u"vsf"_s) +
                            u"\r\nאינו קיים במערכת\r\nכל דוחות 7XX לא הוסבו"_s;
    EXPECT_EQ(run.messageTexts(),
              (QStringList{u"הדוח "_s + reports + u"r101.prm אינו ניתן להסבה\r\nמאחר והוא מכיל ארועי 8XX"_s,
                           missing, missing, u"הדוחות הוסבו בהצלחה"_s}))
        << run.transcript();
    EXPECT_EQ(run.messages().value(0).value(u"icon"_s).toString(), u"exclamation"_s);
    EXPECT_EQ(ws.bytes(reports + u"r101.prm"_s), ansiLines(eightXX));
    EXPECT_EQ(ws.bytes(reports + u"r102.prm"_s), ansiLines(needsTable));
    EXPECT_EQ(ws.bytes(reports + u"r103.prm"_s), ansiLines(needsTable));
    // r104 is converted although the 7XX table is missing, as its only 7XX entry already has a
    // name.
    EXPECT_EQ(lines(reports + u"r104.prm"_s).value(2), regular(u"278"_s, u"41"_s, u"SEIF_MISHNI"_s));
}

// Plant 123 has a dictionary saved in the Commas form, yet it is warned of and matches no report.
// Both reports keep their bytes while success is still said.
TEST_F(ReportConversion, AThreeDigitPlantIsWarnedOfAndMatchesNoReport) {
    ws.builder().file(table(u"123"_s, u"grd"_s),
                      forms::encodeGridSave(dictionary, forms::GridSaveForm::Commas));
    const QStringList original = {header(u"0123"_s), regular(u"278"_s, u"35"_s)};
    report(u"r101.prm"_s, original);
    report(u"r101001.prm"_s, original);
    const AppRun run = convert(u"answer text 123\nanswer ok\nanswer ok\n"_s);
    EXPECT_EQ(run.messageTexts(), (QStringList{u"מספר מפעל לא תקין"_s, u"הדוחות הוסבו בהצלחה"_s}));
    EXPECT_EQ(ws.bytes(reports + u"r101.prm"_s), ansiLines(original));
}

TEST_F(ReportConversion, ADamagedLineStopsTheBatchAndKeepsWhatWasDone) {
    report(u"r101.prm"_s, {header(u"1234"_s), regular(u"278"_s, u"35"_s)});
    const QStringList damaged = {header(u"1234"_s), regular(u"278"_s, u"41"_s), regular(u"278"_s, u"x"_s)};
    report(u"r102.prm"_s, damaged);
    const QStringList later = {header(u"1234"_s), regular(u"278"_s, u"35"_s)};
    report(u"r103.prm"_s, later);
    report(u"r101001.prm"_s, later);
    const AppRun run = convert(u"answer text 1234\nanswer ok\n"_s);
    ASSERT_EQ(run.messages().size(), 1) << run.transcript();
    EXPECT_TRUE(run.messageTexts()[0].startsWith(u"קיימת בעיה בקובץ: "_s + reports +
                                                 u"r102.prm\r\nההסבה נכשלה\r\n"_s))
        << run.transcript();
    EXPECT_TRUE(run.messageTexts()[0].contains(u"line 3"_s));
    EXPECT_EQ(run.messages()[0].value(u"title"_s).toString(), u"המרת קבצי ארדו"_s);
    EXPECT_EQ(lines(reports + u"r101.prm"_s).value(1), regular(u"278"_s, u"35"_s, u"SEIF"_s));
    EXPECT_EQ(ws.bytes(reports + u"r102.prm"_s), ansiLines(damaged));
    EXPECT_EQ(ws.bytes(reports + u"r103.prm"_s), ansiLines(later));
    EXPECT_EQ(ws.bytes(reports + u"r101001.prm"_s), ansiLines(later)) << "the second batch does not run";
}

// Four runs share one workstation. A non-numeric plant gives a failure message, cancel gives none,
// and a plant with no dictionary names the missing path. A damaged dictionary gives a critical
// "Invalid file format" message. No BAK folder appears, as no report was converted.
TEST_F(ReportConversion, StopsBeforeConvertingWhenSomethingIsMissing) {
    report(u"r101.prm"_s, {header(u"5555"_s)});
    // Four bytes that the grid reader rejects, as the damaged run below expects.
    ws.builder().file(table(u"5555"_s, u"grd"_s), QByteArray("FX\x07\x00", 4));
    const AppRun notNumeric = convert(u"answer text 12a4\nanswer ok\n"_s);
    EXPECT_EQ(notNumeric.messageTexts(), QStringList{u"הסבת דוחות ארדו 2000 נכשלה"_s});
    const AppRun cancelled = convert(u"answer cancel\n"_s);
    EXPECT_TRUE(cancelled.messages().isEmpty());
    const AppRun noDictionary = convert(u"answer text 4321\nanswer ok\n"_s);
    EXPECT_EQ(noDictionary.messageTexts(),
              QStringList{u"קובץ מילון הנתונים לא קיים בנתיב "_s + table(u"4321"_s, u"grd"_s)});
    const AppRun damaged = convert(u"answer text 5555\nanswer ok\n"_s);
    ASSERT_EQ(damaged.messages().size(), 1);
    EXPECT_TRUE(
        damaged.messageTexts()[0].startsWith(table(u"5555"_s, u"grd"_s) + u": Invalid file format: "_s))
        << damaged.transcript();
    EXPECT_EQ(damaged.messages()[0].value(u"icon"_s).toString(), u"critical"_s);
    EXPECT_FALSE(ws.exists(reports + u"BAK"_s)) << "nothing was converted";
}

TEST_F(ReportConversion, WithoutTheReportFolderNothingIsAsked) {
    // ARDOPATH.INI points the reports at D:\ARDO, which the builder never creates, so the only
    // message says the folder is missing and no plant number is asked.
    ws.builder().file(client + u"GUIZORBI\\ARDOPATH.INI"_s, ansiLines({u"D:\\ARDO"_s}));
    const AppRun run = convert(u"answer ok\n"_s);
    EXPECT_EQ(run.messageTexts(), QStringList{u"נתיב קבצי ארדו 2000 לא נמצא"_s});
    EXPECT_TRUE(run.events(u"input"_s).isEmpty());
}

} // namespace
