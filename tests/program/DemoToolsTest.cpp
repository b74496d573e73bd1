#include "program/DemoFixture.h"
#include "text/CodePage.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

const QString reports = u"C:\\ARDO2000\\RECHIVIM\\Rep\\"_s;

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
    EXPECT_TRUE(host().fileExists(reports + u"BAK\\r101001.prm"_s));
}

} // namespace
