/*
 * Shows the distribution log window with a long text already loaded, then checks how the text is
 * presented and that closing the window ends the program. The fixture's presenter and session come
 * from GuiFixture, and this class adds the designed views to its view factory. The test loads the
 * log inside presenter->call and then shows the window, and only then looks at the widgets.
 */
#include "GuiFixture.h"
#include "distrib/ZorbiverLogWindow.h"
#include "gui/Views.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

namespace zorbiut::testing {
namespace {

class ZorbiverLogViewTest : public GuiFixture {
protected:
    // The base SetUp runs first, so the views are registered with the fixture's own factory.
    void SetUp() override {
        GuiFixture::SetUp();
        gui::registerViews(views);
    }
};

TEST_F(ZorbiverLogViewTest, LogIsShownReadOnlyRightToLeftAtItsLastLine) {
    QString text;
    // Four hundred CRLF-ended lines make the text tall enough that the scroll bar's maximum is
    // above zero.
    for (int line = 1; line <= 400; ++line)
        text += QStringLiteral("12/12/2026 09:%1 העתקה ZRBGRID.OCX שורה %2\r\n").arg(line % 60).arg(line);
    text += QStringLiteral("סוף");
    // As the command does: the log is put in before the window is shown.
    distrib::frmZorbiverLog* opened = nullptr;
    presenter->call([&] {
        opened = &session->form<distrib::frmZorbiverLog>();
        opened->showLog(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.LOG"), text);
        session->show(*opened);
    });
    auto& window = *opened;
    QWidget* shown = windowOf(window);
    ASSERT_NE(shown, nullptr);
    QCoreApplication::processEvents();
    auto* edit = widget<QPlainTextEdit>(window, QStringLiteral("txtLog"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(edit->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    // The widget holds LF line ends, so the expected text has each CRLF turned into LF.
    EXPECT_EQ(edit->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QScrollBar* bar = edit->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // characterCount includes the closing paragraph separator, so count minus one is the position
    // right after the last character.
    EXPECT_EQ(edit->textCursor().position(), edit->document()->characterCount() - 1);

    QTest::keyClicks(edit, QStringLiteral("xyz"));
    // Typed keys must leave the form's own text as it was loaded.
    EXPECT_EQ(window.txtLog.text(), text);
    savePicture(*shown, QStringLiteral("frmZorbiverLog"));

    QTest::mouseClick(widget<QPushButton>(window, QStringLiteral("cmdClose")), Qt::LeftButton);
    // Closing this window alone ends the program exactly once.
    EXPECT_EQ(programEnds, 1);
}

} // namespace
} // namespace zorbiut::testing
