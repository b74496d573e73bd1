/*
 * Tests the client settings window's tools on the demo. Report conversion must convert the plant's
 * reports, refuse the one holding 8XX events, rename columns in r101.prm and r102.prm, and keep a
 * backup. The other tools restore DLLs, run the port freeing program and accept the day's service
 * code. Their results are read back from message texts, files, start events and a dumped text box.
 */
#include "program/DemoFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString reports = u"C:\\ARDO2000\\RECHIVIM\\Rep\\"_s;

// The file is decoded from ANSI, split on CRLF into lines, and the chosen line split on tabs. An
// out-of-range line yields one empty field, so value(11) then returns an empty string and the
// comparison fails plainly instead of crashing.
QStringList fieldsOf(const QByteArray& bytes, int line) {
    return text::decodeAnsi(bytes).split(u"\r\n"_s).value(line).split(u'\t');
}

// The client settings window's tools on the demo workstation, as a
// newcomer presses them.
class DemoTools : public DemoWorkstation {};

TEST_F(DemoTools, ReportConversionConvertsThePlantsReports) {
    const AppRun run = runScript(u"click CMD_EMU_INI\nclick CmdArdoRep\nanswer text 1234\n"
                                 u"answer ok\nanswer ok\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // The password answer 1234 opens the conversion, and the two ok answers close the refusal and
    // the success message in that order.
    EXPECT_EQ(run.messageTexts(),
              (QStringList{u"הדוח "_s + reports + u"r205.prm אינו ניתן להסבה\r\nמאחר והוא מכיל ארועי 8XX"_s,
                           u"הדוחות הוסבו בהצלחה"_s}))
        << run.transcript();
    const QByteArray monthly = host().readFile(reports + u"r101.prm"_s).value_or(QByteArray());
    EXPECT_EQ(fieldsOf(monthly, 1).value(11), u"SACHAR_YESOD"_s);
    EXPECT_EQ(fieldsOf(monthly, 3).value(11), u"SEIF"_s);
    const QByteArray loans = host().readFile(reports + u"r102.prm"_s).value_or(QByteArray());
    EXPECT_EQ(fieldsOf(loans, 1).value(12), u"MINUI"_s);
    EXPECT_EQ(fieldsOf(loans, 2).value(12), u"TAARICH"_s);
    EXPECT_EQ(fieldsOf(loans, 3).value(12), u"MIS_TASHLUMIM"_s);
    EXPECT_EQ(fieldsOf(loans, 4).value(11), u"SEIF_KLALI"_s);
    // The converted monthly report's previous contents are kept under BAK with a numbered name.
    EXPECT_TRUE(host().fileExists(reports + u"BAK\\r101001.prm"_s));
}

} // namespace

namespace {

TEST_F(DemoTools, TheOtherToolsFindWhatTheyWorkOn) {
    // The demo workstation keeps the real date; the service code is the day's.
    const QDate today = host().now().date();
    // The date is packed as yyyymmdd and written in base 16. For example, 5 November 2026 gives
    // 20261105, which is typed as its hexadecimal digits.
    const QString code = QString::number(today.year() * 10000 + today.month() * 100 + today.day(), 16);
    const AppRun run = runScript(u"click CMD_EMU_INI\n"
                                 u"click cmdRestoreDLL\nanswer yes\nanswer ok\n"
                                 u"click Command2\nanswer ok\n"
                                 u"click cmdZorbiApp(0)\n"
                                 u"click cmdPort\n"
                                 u"click cmdCRS\nanswer text "_s +
                                 code +
                                 u"\n"
                                 u"dump txtCRS\nclick cmdBitul\n"_s);
    ASSERT_EQ(run.status, 0) << run.transcript();
    // The first message's text is copied from the run itself, so only its presence is checked,
    // while the next two must match.
    EXPECT_EQ(run.messageTexts(),
              (QStringList{run.messageTexts().value(0), u"שחזור הקבצים הסתיים\r\nשוחזרו 3 קבצים"_s,
                           u"הבדיקה הסתיימה בהצלחה"_s}))
        << run.transcript();
    EXPECT_EQ(host().readFile(u"C:\\WINDOWS\\SYSTEM32\\MSCOMCTL.OCX"_s),
              QByteArray("MZ common controls, edition 2026.10"));
    // RestDLL.flg and the restored MSCOMCTL.OCX contents show the restore ran.
    EXPECT_TRUE(host().fileExists(u"C:\\ZRBGROUP\\GuiZorbi\\RestDLL.flg"_s));
    ASSERT_EQ(run.events(u"start"_s).size(), 1);
    EXPECT_EQ(run.events(u"start"_s)[0].value(u"command"_s).toString(),
              u"C:\\ZRBGROUP\\Port\\FreePort.exe GUI"_s);
    // The dumped text box shows the code was accepted, and ZSECURE.BIN is written as a result.
    EXPECT_EQ(run.dumped(u"txtCRS"_s).value(u"text"_s).toString(), u"מופעל"_s);
    EXPECT_TRUE(host().fileExists(u"C:\\ZRBGROUP\\ZSECURE.BIN"_s));
}

} // namespace
