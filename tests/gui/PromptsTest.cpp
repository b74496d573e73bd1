/*
 * Checks the Qt side of the prompts: message boxes built from a Message, the conversion of
 * Windows-style file filters to Qt filters, and the QtPrompts message, input, folder and file
 * dialogs and busy cursor. The builder and filter tests need no fixture and inspect boxes without
 * showing them. The prompt tests use GuiFixture and answer each dialog from inside its loop
 * through ModalAnswers. They check both the answer and that a chosen host path comes back as its
 * Windows path.
 */
#include "GuiFixture.h"
#include "ModalAnswers.h"
#include "gui/FileFilter.h"
#include "gui/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

namespace zorbiut::testing {
namespace {

using forms::Message;
using forms::MessageAnswer;
using forms::MessageButtons;
using forms::MessageIcon;

// One row of the parameterised button test. name becomes the test suffix, and captions lists the
// expected texts with the default button's first. escape names the button Escape presses, and
// answerOf must report it as escapeAnswer.
struct ButtonsCase {
    const char* name;
    MessageButtons buttons;
    QStringList captions; // in the order shown
    QMessageBox::StandardButton escape;
    MessageAnswer escapeAnswer;
};

class MessageBoxButtons : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(MessageBoxButtons, CarryHebrewCaptionsAndAnswerForEscapeAsTheSystemDoes) {
    const ButtonsCase& c = GetParam();
    Message message;
    message.text = QStringLiteral("טקסט");
    message.buttons = c.buttons;
    const auto box = gui::buildMessageBox(message, nullptr);
    QStringList captions;
    for (QAbstractButton* button : box->buttons())
        captions.append(button->text());
    // The captions are compared sorted, so only which captions appear is checked here. Order
    // matters only for the default button, which must carry the first caption.
    QStringList sortedCaptions = captions;
    QStringList expected = c.captions;
    sortedCaptions.sort();
    expected.sort();
    EXPECT_EQ(sortedCaptions, expected);
    EXPECT_EQ(box->defaultButton()->text(), c.captions.front());
    EXPECT_EQ(box->escapeButton(), box->button(c.escape));
    // Closed without a button: the cancelling answer.
    EXPECT_EQ(gui::answerOf(*box, c.buttons), c.escapeAnswer);
}

// The last argument turns each case's name into the part of the test name after the slash, such as
// YesNo.
INSTANTIATE_TEST_SUITE_P(
    AllSets, MessageBoxButtons,
    ::testing::Values(
        ButtonsCase{"Ok", MessageButtons::Ok, {QStringLiteral("אישור")}, QMessageBox::Ok, MessageAnswer::Ok},
        ButtonsCase{"OkCancel",
                    MessageButtons::OkCancel,
                    {QStringLiteral("אישור"), QStringLiteral("ביטול")},
                    QMessageBox::Cancel,
                    MessageAnswer::Cancel},
        ButtonsCase{"YesNo",
                    MessageButtons::YesNo,
                    {QStringLiteral("כן"), QStringLiteral("לא")},
                    QMessageBox::No,
                    MessageAnswer::No},
        ButtonsCase{"YesNoCancel",
                    MessageButtons::YesNoCancel,
                    {QStringLiteral("כן"), QStringLiteral("לא"), QStringLiteral("ביטול")},
                    QMessageBox::Cancel,
                    MessageAnswer::Cancel}),
    [](const ::testing::TestParamInfo<ButtonsCase>& param) { return std::string(param.param.name); });

TEST(MessageBoxLook, IconReadingOrderAndAlignmentFollowTheMessage) {
    // Each message icon must map to one Qt icon; Exclamation becomes Warning.
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {
        {MessageIcon::None, QMessageBox::NoIcon},       {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Question, QMessageBox::Question}, {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::Critical, QMessageBox::Critical},
    };
    for (const auto& [icon, qtIcon] : icons) {
        Message message;
        message.icon = icon;
        EXPECT_EQ(gui::buildMessageBox(message, nullptr)->icon(), qtIcon);
    }

    struct Flags {
        bool rtl;
        bool right;
        Qt::LayoutDirection direction;
        Qt::Alignment horizontal;
    };
    // All four combinations of rightToLeft and rightAligned. Right-to-left text is right-aligned
    // whatever rightAligned says, and left-to-right text follows rightAligned.
    for (const Flags& f : {Flags{false, false, Qt::LeftToRight, Qt::AlignLeft},
                           Flags{false, true, Qt::LeftToRight, Qt::AlignRight},
                           Flags{true, false, Qt::RightToLeft, Qt::AlignRight},
                           Flags{true, true, Qt::RightToLeft, Qt::AlignRight}}) {
        Message message;
        message.title = QStringLiteral("שינוי הגדרות");
        message.text = QStringLiteral("<b>לא</b> תגית\nשורה שנייה");
        message.rightToLeft = f.rtl;
        message.rightAligned = f.right;
        const auto box = gui::buildMessageBox(message, nullptr);
        EXPECT_EQ(box->layoutDirection(), f.direction);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("שינוי הגדרות"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText); // the text is shown as written, never as markup
        // The test reaches the box's text label by the object name QMessageBox gives it.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // Only the horizontal bits are compared. AlignAbsolute must be set too, so left and right
        // keep their meaning in a right-to-left layout. The streamed flags name the failing
        // combination.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, f.horizontal | Qt::AlignAbsolute)
            << f.rtl << f.right;
        EXPECT_EQ(label->text(), message.text);
    }
}

// The input pairs a description and patterns with a pipe. For example, Reports|*.prm;*.rep becomes
// Reports (*.prm *.rep). An empty description leaves just the parenthesised patterns, a filter
// already in Qt form passes unchanged, and an empty string stays empty.
TEST(FileFilters, BecomeQtFilters) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Text (*.txt)|*.txt|All files|*.*"), QStringLiteral("Text (*.txt);;All files (*.*)")},
        {QStringLiteral("Reports|*.prm;*.rep"), QStringLiteral("Reports (*.prm *.rep)")},
        {QStringLiteral("|*.ini"), QStringLiteral("(*.ini)")},
        {QStringLiteral("Images (*.png *.jpg)"), QStringLiteral("Images (*.png *.jpg)")},
        {QString(), QString()},
    };
    for (const auto& [windows, qt] : cases)
        EXPECT_EQ(gui::toQtFileFilter(windows), qt) << windows.toStdString();
}

class QtPromptsTest : public GuiFixture {};

// The first answer clicks No among Yes, No and Cancel. The second rejects the box, which for
// OK/Cancel must come back as Cancel.
TEST_F(QtPromptsTest, AMessageAnswersTheButtonPressed) {
    ModalAnswers::when<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    Message message;
    message.text = QStringLiteral("האם ברצונך לשמור את השינוים");
    message.buttons = MessageButtons::YesNoCancel;
    EXPECT_EQ(prompts->message(message), MessageAnswer::No);

    ModalAnswers::when<QMessageBox>([](QMessageBox& box) { box.reject(); });
    message.buttons = MessageButtons::OkCancel;
    EXPECT_EQ(prompts->message(message), MessageAnswer::Cancel);
}

// The answer records the default the dialog opened with before replacing it. A rejected dialog
// must give nullopt, not an empty string.
TEST_F(QtPromptsTest, AnInputBoxAnswersTheTextOrNothingWhenCancelled) {
    QString shownDefault;
    ModalAnswers::when<QInputDialog>([&](QInputDialog& dialog) {
        shownDefault = dialog.textValue();
        dialog.setTextValue(QStringLiteral("1234"));
        dialog.accept();
    });
    EXPECT_EQ(prompts->input(QStringLiteral("קוד גישה"), QStringLiteral("הקש סיסמה"), QStringLiteral("0000")),
              std::optional<QString>(QStringLiteral("1234")));
    EXPECT_EQ(shownDefault, QStringLiteral("0000"));

    ModalAnswers::when<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(prompts->input(QStringLiteral("קוד גישה"), QStringLiteral("הקש סיסמה"), QString()),
              std::nullopt);
}

// The dialog works with host paths. It must start at the host folder for drive C, and the host
// folder chosen must come back as its Windows path.
TEST_F(QtPromptsTest, TheFolderBrowserShowsHostFoldersAndAnswersWindowsPaths) {
    const QString hostFolder = platform->hostPath(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI"));
    ASSERT_TRUE(QDir(hostFolder).exists());
    QString startFolder;
    ModalAnswers::when<QFileDialog>([&](QFileDialog& dialog) {
        startFolder = dialog.directory().absolutePath();
        dialog.selectFile(hostFolder);
        // accept is called through a QDialog reference, where it is public; the call still goes to
        // QFileDialog's override.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(prompts->browseFolder(QStringLiteral("בחר תיקייה")),
              std::optional<QString>(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI")));
    EXPECT_EQ(QDir::cleanPath(startFolder), QDir::cleanPath(driveC()));

    ModalAnswers::when<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(prompts->browseFolder(QStringLiteral("בחר תיקייה")), std::nullopt);
}

// Two answers are queued in order. First the file dialog picks a temporary folder outside the
// workstation, then the warning box that follows is read and accepted. The refusal gives nullopt,
// and the warning must start with the host path.
TEST_F(QtPromptsTest, AFolderOutsideTheWorkstationIsRefused) {
    QTemporaryDir outside;
    QString warning;
    ModalAnswers::when<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(outside.path());
        static_cast<QDialog&>(dialog).accept();
    });
    ModalAnswers::when<QMessageBox>([&](QMessageBox& box) {
        warning = box.text();
        box.accept();
    });
    EXPECT_EQ(prompts->browseFolder(QStringLiteral("בחר תיקייה")), std::nullopt);
    EXPECT_TRUE(warning.startsWith(outside.path())) << warning.toStdString();
}

// openFile takes a Windows start folder and filter. The dialog must open in the host equivalent of
// that folder, and the host file chosen comes back as its Windows path.
TEST_F(QtPromptsTest, TheFileDialogStartsInTheGivenFolderAndAnswersAWindowsPath) {
    const QString hostFile = platform->hostPath(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"));
    QString startFolder;
    ModalAnswers::when<QFileDialog>([&](QFileDialog& dialog) {
        startFolder = dialog.directory().absolutePath();
        dialog.selectFile(hostFile);
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(prompts->openFile(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI"), QStringLiteral("INI|*.INI")),
              std::optional<QString>(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI")));
    EXPECT_EQ(QDir::cleanPath(startFolder),
              QDir::cleanPath(platform->hostPath(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI"))));
}

// Busy calls nest by count, so the wait cursor stays until there have been as many false calls as
// true ones. A surplus false leaves the depth at zero rather than going below it.
TEST_F(QtPromptsTest, TheBusyPointerNests) {
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    prompts->setBusy(true);
    prompts->setBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    prompts->setBusy(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    prompts->setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    prompts->setBusy(false); // one too many changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(prompts->busyDepth(), 0);
}

} // namespace
} // namespace zorbiut::testing
