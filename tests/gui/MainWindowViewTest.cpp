/*
 * Tests the program's designed main window on a workstation whose HAFAZA.INI, RETRO.INI and
 * ARDOPATH.INI give every field a value. The tests check that each control kind is bound to a
 * widget of the matching Qt type, in its frame. They check what the fields show, the
 * troubleshooting panel, and that the window fits a 1280x800 screen without cutting captions. The
 * user-edit tests show that each way of changing the company field without typing counts as a
 * change that the exit button offers to save, while choices made with the mouse alone do not.
 * Program ends are counted, and TearDown compares the count with expectedEnds, which the exit
 * tests raise to 1.
 */
#include "ModalAnswers.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "forms/Session.h"
#include "gui/FormView.h"
#include "gui/GuiPresenter.h"
#include "gui/QtPrompts.h"
#include "gui/ViewFactory.h"
#include "gui/Views.h"
#include "support/AppWorkstation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zorbiut::testing {
namespace {

using forms::ControlKind;

// The smallest screen the maintenance program is used on.
constexpr QSize smallScreen(1280, 800);
// What the window frame and a taskbar take of it.
constexpr int titleAndTaskbar = 40;

const QString clientFolder = QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\");

// The real program with its designed main window on a workstation whose
// HAFAZA.INI holds a value in every field.
class MainWindowViewTest : public ::testing::Test {
protected:
    // Built as in the launcher test, but the program itself chooses and shows its main form, which
    // mainForm then returns.
    void SetUp() override {
        workstation.installOn('C');
        // The distribution folder is there, so that a save can make its package folder.
        workstation.builder().folder(QStringLiteral("C:\\GUI"));
        workstation.builder().file(
            clientFolder + QStringLiteral("HAFAZA.INI"),
            ansiLines({QStringLiteral("DISTRIB=C:\\GUI\\"), QStringLiteral("USERNAME=IDP12345"),
                       QStringLiteral("PRINTER=HP4000"),
                       QStringLiteral("SUGHAFAZA=4 - שיגור קבצים ועדכון תוכנה"),
                       QStringLiteral("TRNPATH=C:\\ZRBGROUP\\GUIZORBI\\TRN\\"),
                       QStringLiteral("ZRBGROUP=C:\\"), QStringLiteral("MIFAL=4711"),
                       QStringLiteral("HOST=10.20.30.40"), QStringLiteral("HOST2=ftp.zorbi.test"),
                       QStringLiteral("TDIRUT=30"), QStringLiteral("HTTP=https"),
                       QStringLiteral("INTERNET=www.zorbi.test"), QStringLiteral("SERVERCO=upload/files.asp"),
                       QStringLiteral("SUGBDIKA=DateOnly"), QStringLiteral("MSGUPDATE=TRUE")}));
        workstation.builder().file(clientFolder + QStringLiteral("RETRO.INI"),
                                   ansiLines({QStringLiteral("D:\\PAYROLL\\RETRO\\")}));
        workstation.builder().file(clientFolder + QStringLiteral("ARDOPATH.INI"),
                                   ansiLines({QStringLiteral("D:\\ARDO2000\\SALARY")}));
        platform::HostPlatform& host = workstation.platform();

        prompts = std::make_unique<gui::QtPrompts>(
            gui::PathMapping{[&host](const QString& hostPath) { return host.windowsPathOf(hostPath); },
                             [&host](const QString& windowsPath) { return host.hostPath(windowsPath); }});
        session = std::make_unique<forms::Session>(host, *prompts);
        gui::registerViews(views);
        presenter = std::make_unique<gui::GuiPresenter>(*session, views);
        presenter->setEndHandler([this] { ++programEnds; });
        session->setPresenter(presenter.get());
        presenter->call([this] { app::startProgram(*session, QString()); });

        form = session->mainForm();
        ASSERT_NE(form, nullptr);
        window = presenter->windowOf(*form);
        view = presenter->viewOf(*form);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(view, nullptr);
        // The offscreen screen is smaller than a real one: give the window
        // the size it asks for, as it gets on the technician's screen.
        window->resize(window->sizeHint());
        // Lets the layout take the new size before any test measures positions.
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        // Checked before the teardown. Tests that leave through the exit button set expectedEnds
        // to 1.
        EXPECT_EQ(programEnds, expectedEnds);
        presenter.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* widgetOf(const QString& name) const { return view->widgetOf(form->control(name)); }
    // Reads a text box or a combo. Any other widget gives a marker naming the field, so a wrong
    // kind fails the comparison with a readable value.
    QString textOf(const QString& name) const {
        QWidget* widget = widgetOf(name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->currentText();
        return QStringLiteral("<no field %1>").arg(name);
    }
    void click(const QString& name) const {
        auto* button = qobject_cast<QPushButton*>(widgetOf(name));
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void savePicture(const QString& name) const {
        const QImage image = window->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/gui-") + name + QStringLiteral(".png");
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
    // Every shown widget of the window lies wholly inside it.
    void expectNothingOutside() const {
        const QRect inside = window->rect();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // isVisibleTo is false inside a hidden frame, so widgets of closed panels are skipped.
            // Unnamed widgets are skipped too.
            if (!child->isVisibleTo(window) || child->objectName().isEmpty())
                continue;
            // The child's top-left corner mapped into window coordinates, with its size, gives its
            // area in the window.
            const QRect area(child->mapTo(window, QPoint(0, 0)), child->size());
            EXPECT_TRUE(inside.contains(area)) << child->objectName().toStdString();
        }
    }
    // The size the window asks for must fit 1280 wide and 760 high, the screen height less the
    // title and taskbar.
    void expectFitsTheScreen() const {
        const QSize wanted = window->sizeHint();
        EXPECT_LE(wanted.width(), smallScreen.width());
        EXPECT_LE(wanted.height(), smallScreen.height() - titleAndTaskbar);
    }

    AppWorkstation workstation;
    std::unique_ptr<gui::QtPrompts> prompts;
    std::unique_ptr<forms::Session> session;
    gui::ViewFactory views;
    std::unique_ptr<gui::GuiPresenter> presenter;
    int programEnds = 0;
    int expectedEnds = 0;
    forms::Form* form = nullptr;
    QWidget* window = nullptr;
    gui::FormView* view = nullptr;
};

// Goes through every model control and checks that its widget has the Qt class for its kind.
// Timers have no widget, and any other kind fails.
TEST_F(MainWindowViewTest, EveryControlHasAWidgetOfItsKindInTheDesign) {
    EXPECT_TRUE(view->unboundControls().isEmpty()) << view->unboundControls().join(u' ').toStdString();
    ASSERT_NE(window->findChild<QWidget*>(QStringLiteral("Phafprm")), nullptr) << "not the designed view";

    for (const auto& control : form->controls()) {
        const std::string name = control->id().toStdString();
        QWidget* widget = view->widgetOf(*control);
        switch (control->kind()) {
        case ControlKind::TextBox:
            EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr) << name;
            break;
        case ControlKind::ComboBox: {
            auto* combo = qobject_cast<QComboBox*>(widget);
            ASSERT_NE(combo, nullptr) << name;
            // The window writes texts that are not entries, as the person may type them.
            EXPECT_TRUE(combo->isEditable()) << name;
            break;
        }
        case ControlKind::DriveList:
            EXPECT_NE(qobject_cast<QComboBox*>(widget), nullptr) << name;
            break;
        case ControlKind::Label:
            EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr) << name;
            break;
        case ControlKind::CommandButton:
            EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << name;
            break;
        case ControlKind::CheckBox:
            EXPECT_NE(qobject_cast<QCheckBox*>(widget), nullptr) << name;
            break;
        case ControlKind::Frame:
            EXPECT_NE(qobject_cast<QGroupBox*>(widget), nullptr) << name;
            break;
        case ControlKind::Timer:
            EXPECT_EQ(widget, nullptr) << name;
            break;
        default:
            ADD_FAILURE() << "a control of a kind the main window has no place for: " << name;
        }
        // A control in a frame sits in the frame's widget, so that it hides with it.
        if (!control->container().isEmpty()) {
            QWidget* frame = widgetOf(control->container());
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_TRUE(frame->isAncestorOf(widget)) << name;
        }
    }
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
}

// Each field shows the value its line of the parameter files holds. TXT_CURRENT_DIR shows the
// client root, C:\ZRBGROUP\.
TEST_F(MainWindowViewTest, FieldsShowWhatTheParametersFileHolds) {
    const std::pair<const char*, QString> fields[] = {
        {"TXT_USERNAME", QStringLiteral("IDP12345")},
        {"TXT_MADPESET", QStringLiteral("HP4000")},
        {"CMB_SUGHAFAZA", QStringLiteral("4 - שיגור קבצים ועדכון תוכנה")},
        {"TXT_DISTRIB", QStringLiteral("C:\\GUI\\")},
        {"TXT_TrnPath", QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\TRN\\")},
        {"TXT_ZRBGROUP", QStringLiteral("C:\\")},
        {"TXT_MIFAL", QStringLiteral("4711")},
        {"TXT_HOST", QStringLiteral("10.20.30.40")},
        {"TXT_HOST2", QStringLiteral("ftp.zorbi.test")},
        {"TXT_TDIRUT", QStringLiteral("30")},
        {"TXT_HTTP", QStringLiteral("https")},
        {"TXT_SERVER_NAME", QStringLiteral("www.zorbi.test")},
        {"TXT_COMPONENT", QStringLiteral("upload/files.asp")},
        {"CMB_ZORBIVER", QStringLiteral("DateOnly")},
        {"cmbYesNo", QStringLiteral("כן")},
        {"TXT_RETRO", QStringLiteral("D:\\PAYROLL\\RETRO\\")},
        {"TXT_ARDO_PATH", QStringLiteral("D:\\ARDO2000\\SALARY")},
        {"TXT_CURRENT_DIR", QStringLiteral("C:\\ZRBGROUP\\")},
    };
    for (const auto& [name, expected] : fields)
        EXPECT_EQ(textOf(QString::fromLatin1(name)), expected) << name;

    // Paths read as typed inside the right-to-left window.
    EXPECT_EQ(widgetOf(QStringLiteral("TXT_DISTRIB"))->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(widgetOf(QStringLiteral("TXT_TrnPath"))->layoutDirection(), Qt::LeftToRight);
    // Method 4 keeps the download site in sight but closed, and the type-9 folder away.
    EXPECT_TRUE(widgetOf(QStringLiteral("Cmb_WebZorbi"))->isVisible());
    EXPECT_FALSE(widgetOf(QStringLiteral("Cmb_WebZorbi"))->isEnabled());
    EXPECT_FALSE(widgetOf(QStringLiteral("txt_HAFAZA_9"))->isVisible());
    EXPECT_FALSE(widgetOf(QStringLiteral("cmd_HAFAZA_9"))->isVisible());
    EXPECT_FALSE(widgetOf(QStringLiteral("lblTxt_HAFAZA_9"))->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(widgetOf(QStringLiteral("lblTXT_DISTRIB")))->text(),
              QStringLiteral("תיקיית הפצה:"));
    EXPECT_EQ(qobject_cast<QPushButton*>(widgetOf(QStringLiteral("CMD_ISHUR")))->text(),
              QStringLiteral("שמירת ההגדרות"));
}

// The problems panel starts hidden. CmdProblems shows it with its buttons, the third cmdOpentxt
// among them, and cmdClose hides it again.
TEST_F(MainWindowViewTest, TheTroubleshootingPanelOpensAndCloses) {
    QWidget* panel = widgetOf(QStringLiteral("FrameProblems"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(widgetOf(QStringLiteral("cmdProcKill"))->isVisible());

    click(QStringLiteral("CmdProblems"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(view->widgetOf(form->control(QStringLiteral("cmdOpentxt"), 2))->isVisible());
    EXPECT_EQ(qobject_cast<QGroupBox*>(panel)->title(), QStringLiteral("איתור בעיות"));
    // The open panel changes what the window asks for, so the window is resized again before the
    // fit checks.
    window->resize(window->sizeHint());
    QCoreApplication::processEvents();
    expectFitsTheScreen();
    expectNothingOutside();
    savePicture(QStringLiteral("Phafprm-problems"));

    click(QStringLiteral("cmdClose"));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowViewTest, TheWindowFitsASmallScreenWithEveryCaptionWhole) {
    expectFitsTheScreen();
    expectNothingOutside();
    // A layout gives a button or a one-line label less than its text needs
    // only when the window is squeezed below what its layout asks.
    for (auto* button : window->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(window)) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        }
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        }
    }
    savePicture(QStringLiteral("Phafprm"));
}

// One way a technician changes a field's text without typing a key, and
// what it makes of the company number 4711 with 4712 on the clipboard.
struct UserEdit {
    // Used as the parameter's test name and printed name.
    const char* name;
    std::function<void(QLineEdit& field)> edit;
    // The expected field text after the edit, in UTF-16.
    const char16_t* result;
};

// Lets googletest print a parameter by its name rather than by its bytes.
void PrintTo(const UserEdit& edit, std::ostream* out) {
    *out << edit.name;
}

void press(QLineEdit& field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    field.setFocus();
    QTest::keyClick(&field, key, modifiers);
}

// The entry of the field's own context menu whose text begins so (no
// translation is loaded in the tests).
void fromContextMenu(QLineEdit& field, const char* entry) {
    field.setFocus();
    // Selecting all first makes Paste replace 4711 with 4712, and makes Cut and Delete empty the
    // field.
    field.selectAll();
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QAction* chosen = nullptr;
    // Entries are matched by the start of their text. If more than one matches, the last one is
    // taken.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QString::fromLatin1(entry)))
            chosen = action;
    ASSERT_NE(chosen, nullptr) << entry;
    chosen->trigger();
}

// Text dragged in from another program and dropped before the first digit.
void dropText(QLineEdit& field, const QString& text) {
    QMimeData data;
    data.setText(text);
    // One pixel from the left edge and half the height down is before the first digit, so dropping
    // 9 gives 94711.
    const QPointF start = field.rect().topLeft() + QPointF(1, field.height() / 2);
    // The events come in the order a real drag delivers them: enter, then drop.
    QDragEnterEvent enter(start.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &enter);
    QDropEvent drop(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &drop);
}

class MainWindowUserEditTest : public MainWindowViewTest {
protected:
    QLineEdit& companyField() const {
        auto* field = qobject_cast<QLineEdit*>(widgetOf(QStringLiteral("TXT_MIFAL")));
        // A non-fatal check, since fatal assertions need a function returning void.
        EXPECT_NE(field, nullptr);
        return *field;
    }
    // Leaves by the exit button, saying no to the save question if one comes.
    QString exitQuestion() {
        // If no box opens, question keeps its initial value and the comparison with saveQuestion
        // fails.
        QString question;
        ModalAnswers::when<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::No)->click();
        });
        click(QStringLiteral("CMD_BITUL"));
        // Checks that the handler above was used.
        ModalAnswers::expectModalsAnswered();
        // The exit ends the program once, and TearDown expects that.
        expectedEnds = 1;
        return question;
    }
    const QString saveQuestion = QStringLiteral(".האם ברצונך לשמור את השינוים");
};

class EveryUserEdit : public MainWindowUserEditTest, public ::testing::WithParamInterface<UserEdit> {};

// A pasted or dropped company number is a change like a typed one: leaving
// asks whether to save it.
TEST_P(EveryUserEdit, AsksToSaveOnExit) {
    QLineEdit& field = companyField();
    // The clipboard holds 4712 for the paste and cut cases. Without a selection, Ctrl+V and
    // Shift+Insert put it before 4711, giving 47124711.
    QGuiApplication::clipboard()->setText(QStringLiteral("4712"));
    GetParam().edit(field);
    EXPECT_EQ(field.text(), QString::fromUtf16(GetParam().result));
    EXPECT_EQ(form->control(QStringLiteral("TXT_MIFAL")).text(), field.text()) << "the model has the edit";
    EXPECT_EQ(exitQuestion(), saveQuestion);
}

// Each row gives the edit's name, how it is made and the field text expected after it.
const UserEdit userEdits[] = {
    {"CtrlV", [](QLineEdit& field) { press(field, Qt::Key_V, Qt::ControlModifier); }, u"47124711"},
    {"ShiftInsert", [](QLineEdit& field) { press(field, Qt::Key_Insert, Qt::ShiftModifier); }, u"47124711"},
    {"CtrlX",
     [](QLineEdit& field) {
         // Selecting everything makes the cut take the whole number, leaving the field empty.
         field.selectAll();
         press(field, Qt::Key_X, Qt::ControlModifier);
     },
     u""},
    {"MenuPaste", [](QLineEdit& field) { fromContextMenu(field, "&Paste"); }, u"4712"},
    {"MenuCut", [](QLineEdit& field) { fromContextMenu(field, "Cu&t"); }, u""},
    {"MenuDelete", [](QLineEdit& field) { fromContextMenu(field, "Delete"); }, u""},
    {"Drop", [](QLineEdit& field) { dropText(field, QStringLiteral("9")); }, u"94711"},
};

// Each test is named after its parameter, for example Fields/EveryUserEdit.AsksToSaveOnExit/CtrlV.
INSTANTIATE_TEST_SUITE_P(Fields, EveryUserEdit, ::testing::ValuesIn(userEdits),
                         [](const auto& edit) { return std::string(edit.param.name); });

// Pasting over the whole number gives 4712, and the save writes it to HAFAZA.INI. Ctrl+Z then
// brings back 4711, which differs from the saved value, so leaving asks again.
TEST_F(MainWindowUserEditTest, AnUndoAfterASaveIsAChangeAgain) {
    QLineEdit& field = companyField();
    QGuiApplication::clipboard()->setText(QStringLiteral("4712"));
    field.selectAll();
    press(field, Qt::Key_V, Qt::ControlModifier);
    click(QStringLiteral("CMD_ISHUR"));
    // saved, so nothing is left to ask about
    ASSERT_TRUE(workstation.bytes(clientFolder + QStringLiteral("HAFAZA.INI")).contains("MIFAL=4712"));
    press(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->control(QStringLiteral("TXT_MIFAL")).text(), QStringLiteral("4711"));
    EXPECT_EQ(exitQuestion(), saveQuestion);
}

TEST_F(MainWindowUserEditTest, ChoicesWithTheMouseAloneAreNoChangeToSave) {
    auto* yesNo = qobject_cast<QComboBox*>(widgetOf(QStringLiteral("cmbYesNo")));
    ASSERT_NE(yesNo, nullptr);
    yesNo->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, which is the signal a person's choice emits,
    // so it is emitted by hand.
    Q_EMIT yesNo->activated(0);
    QTest::mouseClick(qobject_cast<QCheckBox*>(widgetOf(QStringLiteral("CHK_HATRAOT"))), Qt::LeftButton);
    EXPECT_EQ(form->control(QStringLiteral("cmbYesNo")).text(), QStringLiteral("לא"));
    // Checked before leaving: a save question nobody answers would hold the test.
    ASSERT_FALSE(static_cast<app::Phafprm*>(form)->settingsChanged);
    // No question is expected and no answer is registered, so the exit ends the program at once.
    click(QStringLiteral("CMD_BITUL"));
    EXPECT_EQ(programEnds, 1) << "ended without a save question";
    expectedEnds = 1;
}

} // namespace
} // namespace zorbiut::testing
