/*
 * Checks how forms become Qt windows: widget names for control array members, the generic view
 * built for a form without a design, left-to-right fields, tool tips for text wider than its
 * field, a designed view bound by object name, Hebrew font drawing, and the application's
 * direction and quit setting. The fixture tests use GuiFixture's showMain, windowOf, widget and
 * savePicture together with its presenter and views, and make form-side changes inside
 * presenter->call.
 */
#include "GuiFixture.h"
#include "SampleForms.h"
#include "gui/Application.h"
#include "gui/FormView.h"
#include "gui/WidgetNames.h"
#include "ui_SampleView.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zorbiut::testing {
namespace {

class ViewTest : public GuiFixture {};

// An array member's widget name is the control name, an underscore and the index, so ComboYesNo
// with 15 gives ComboYesNo_15; without an index the name is kept as it is.
TEST(WidgetNames, ArrayMembersCarryTheirIndex) {
    EXPECT_EQ(gui::widgetNameOf(QStringLiteral("ComboYesNo"), 15), QStringLiteral("ComboYesNo_15"));
    EXPECT_EQ(gui::widgetNameOf(QStringLiteral("TXT_DISTRIB"), std::nullopt), QStringLiteral("TXT_DISTRIB"));
}

TEST_F(ViewTest, AWindowWithoutDesignGetsAGenericViewWithEveryControlBound) {
    SampleForm& form = showMain<SampleForm>();
    gui::FormView* view = presenter->viewOf(form);
    ASSERT_NE(view, nullptr);
    // SampleForm has no registered design, so the generic view must still bind every one of its
    // controls.
    EXPECT_TRUE(view->unboundControls().isEmpty()) << view->unboundControls().join(u' ').toStdString();

    QWidget* window = windowOf(form);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("טופס לדוגמה"));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(widget<QLabel>(form, QStringLiteral("lblName"))->text(), QStringLiteral("זיהוי משתמש:"));
    EXPECT_EQ(widget<QLineEdit>(form, QStringLiteral("txtPath"))->text(), QStringLiteral("P:\\GUI\\"));
    auto* combo = widget<QComboBox>(form, QStringLiteral("cmbKind"));
    // In the generic view the combo box is editable and holds the three entries from SampleForm's
    // constructor, with the first one current.
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("0 - אין הפצה"));

    // The frame holds its option buttons.
    auto* frame = widget<QGroupBox>(form, QStringLiteral("fraMode"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("תדירות"));
    for (const QString& name : {QStringLiteral("optMode_0"), QStringLiteral("optMode_1")}) {
        auto* option = widget<QRadioButton>(form, name);
        ASSERT_NE(option, nullptr) << name.toStdString();
        // setContainer in SampleForm places each option inside the frame's group box.
        EXPECT_TRUE(frame->isAncestorOf(option));
    }
    EXPECT_EQ(widget<QRadioButton>(form, QStringLiteral("optMode_1"))->text(), QStringLiteral("שבועי"));
    savePicture(*window, QStringLiteral("Sample"));
}

TEST_F(ViewTest, FieldsNamedLeftToRightAreLaidOutLeftToRight) {
    // The name is given in capitals while the control is txtPath; the test expects it to match,
    // and txtName stays right to left.
    views.setLeftToRight(QStringLiteral("Sample"), {QStringLiteral("TXTPATH")});
    SampleForm& form = showMain<SampleForm>();
    EXPECT_EQ(widget<QLineEdit>(form, QStringLiteral("txtPath"))->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(widget<QLineEdit>(form, QStringLiteral("txtName"))->layoutDirection(), Qt::RightToLeft);
}

// A path longer than its field shows whole in the field's tool tip; a field
// with a tool tip of its own keeps it, and a password never shows.
TEST_F(ViewTest, AFieldNarrowerThanItsTextShowsTheWholeTextAsItsToolTip) {
    SampleForm& form = showMain<SampleForm>();
    auto* path = widget<QLineEdit>(form, QStringLiteral("txtPath"));
    path->setFixedWidth(80);
    QCoreApplication::processEvents();
    EXPECT_TRUE(path->toolTip().isEmpty()) << path->toolTip().toStdString();

    const QString longPath = QStringLiteral("\\\\SERVER\\SHARE\\GUI\\WIZARD\\BTL\\T102\\");
    // Setting a longer text from the form side gives the tool tip at once; widening to 2000 and
    // processing events clears it again, so the tip follows the field's width.
    presenter->call([&] { form.control(QStringLiteral("txtPath")).setText(longPath); });
    EXPECT_EQ(path->toolTip(), longPath);
    path->setFixedWidth(2000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(path->toolTip().isEmpty());

    path->setFixedWidth(80);
    presenter->call(
        [&] { form.control(QStringLiteral("txtPath")).setToolTip(QStringLiteral("תיקיית הפצה")); });
    EXPECT_EQ(path->toolTip(), QStringLiteral("תיקיית הפצה"));

    presenter->call([&] { form.control(QStringLiteral("txtPath")).setToolTip(QString()); });
    // After the form's tool tip is cleared and the field is switched to password echo, a text too
    // wide for the field still gives no tool tip.
    path->setEchoMode(QLineEdit::Password);
    presenter->call(
        [&] { form.control(QStringLiteral("txtPath")).setText(longPath + QStringLiteral("SECRET")); });
    EXPECT_TRUE(path->toolTip().isEmpty());
}

TEST_F(ViewTest, ADesignedViewBindsByObjectName) {
    // The design is registered for the form name Compact before the form is shown, so showMain
    // gets the view from Ui::SampleView, whose top widget is named SampleView.
    views.registerUi<Ui::SampleView>(QStringLiteral("Compact"));
    CompactForm& form = showMain<CompactForm>();
    gui::FormView* view = presenter->viewOf(form);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->unboundControls().isEmpty()) << view->unboundControls().join(u' ').toStdString();
    EXPECT_NE(windowOf(form)->findChild<QWidget*>(QStringLiteral("SampleView")), nullptr);

    EXPECT_EQ(widget<QLabel>(form, QStringLiteral("lblTitle"))->text(), QStringLiteral("קוד מפעל:"));
    auto* second = widget<QComboBox>(form, QStringLiteral("cmbYesNo_1"));
    ASSERT_NE(second, nullptr);
    // Unlike the generic view's combo box above, this one is not editable.
    EXPECT_FALSE(second->isEditable()); // as the design says
    EXPECT_EQ(second->count(), 2);

    // Events from showing the form are cleared so only the steps below are compared.
    form.events.clear();
    // Setting the list index from the form side logs "Click:cmbYesNo(1):1" and leaves member 0 at
    // index 0.
    form.control(QStringLiteral("cmbYesNo"), 1).setListIndex(1);
    EXPECT_EQ(second->currentText(), QStringLiteral("כן"));
    EXPECT_EQ(widget<QComboBox>(form, QStringLiteral("cmbYesNo_0"))->currentIndex(), 0);

    // Each typed key fires its own change, so typing 12 logs Change:1 then Change:12, before
    // cmdGo's click.
    QTest::keyClicks(widget<QLineEdit>(form, QStringLiteral("txtCode")), QStringLiteral("12"));
    QTest::mouseClick(widget<QPushButton>(form, QStringLiteral("cmdGo")), Qt::LeftButton);
    EXPECT_EQ(form.events, (QStringList{QStringLiteral("Click:cmbYesNo(1):1"), QStringLiteral("Change:1"),
                                        QStringLiteral("Change:12"), QStringLiteral("Click:cmdGo")}));
    savePicture(*windowOf(form), QStringLiteral("Compact"));
}

TEST(HebrewText, TheApplicationFontHasHebrewLettersAndTheyAreDrawn) {
    const QString family = gui::hebrewFontFamily();
    // An empty family stops the test with the message that no Culmus font is installed.
    ASSERT_FALSE(family.isEmpty()) << "no Culmus font installed";
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), family);
    const QFontMetrics metrics(QApplication::font());
    // Each of the 22 letters must be in the application font; a missing one is reported by its
    // code point.
    for (const QChar letter : QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת"))
        EXPECT_TRUE(metrics.inFont(letter)) << int(letter.unicode());

    QLabel label(QStringLiteral("תחזוקת זורבי פרו"));
    label.adjustSize();
    const QImage image = label.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Counts pixels whose gray level is below 128; more than 20 means the glyphs were drawn rather
    // than left blank. The result of saving the picture is not checked.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
    image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/gui-hebrew-label.png"));
}

TEST(ApplicationSetup, IsRightToLeftAndEndsOnlyWhenTheProgramSays) {
    // The application lays out right to left, and closing its last window does not quit it.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

} // namespace
} // namespace zorbiut::testing
