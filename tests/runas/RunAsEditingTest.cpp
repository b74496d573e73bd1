/*
 * Covers two things. First, pure path helpers: versionFolderOf picks the version program's folder
 * from the client system path and the current folder, and storeFolderOf places the RUNAS store
 * under the distribution folder. Second, the RunAsWindow fixture drives the loaded PrmRunAs form
 * directly through a forms::Session, for what a script cannot do. It prepares the workstation,
 * starts the program with no arguments, and keeps a pointer to the PrmRunAs form. The tests then
 * edit the grid's password cell key by key, check which cells are editable, and point storeFile at
 * a missing drive to make a save fail.
 */
#include "RunAsFixture.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "forms/UserInput.h"
#include "runas/PrmRunAs.h"
#include "runas/RunAsFolders.h"
#include "support/QueuedPrompts.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

// One row of the folder table. The three paths are given as UTF-16 literals and turned into
// QStrings inside the loop.
struct FolderCase {
    const char16_t* systemPath;
    const char16_t* currentFolder;
    const char16_t* versionFolder;
};

TEST(RunAsFolders, VersionFolderFollowsTheTerminalServerLayout) {
    const FolderCase cases[] = {
        {u"C:\\ZRBGROUP\\", u"C:\\ZRBGROUP\\", u"C:\\ZRBGROUP\\GUIZORBI\\"},
        {u"d:\\zrbgroup", u"", u"D:\\ZRBGROUP\\GUIZORBI\\"},
        {u"C:\\ZRBGROUP\\", u"  f:\\ZrbTsr\\user7  ", u"F:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\"},
        {u"C:\\ZRBGROUP\\", u"\\\\SRV\\APPS\\ZRBTSR\\", u"\\\\SRV\\APPS\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\"},
        {u"C:\\ZRBGROUP\\", u"G:\\ZRBTSR", u"G:\\ZRBTSR\\ZRBGROUP\\GUIZORBI\\"},
        {u"ZRBTSR\\", u"C:\\", u"ZRBTSR\\GUIZORBI\\"},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(
            runas::versionFolderOf(QString::fromUtf16(c.systemPath), QString::fromUtf16(c.currentFolder)),
            QString::fromUtf16(c.versionFolder))
            << QString::fromUtf16(c.currentFolder).toStdString();
    // Surrounding blanks are trimmed, and RUNAS is joined with exactly one backslash whether or
    // not the path already ends in one.
    EXPECT_EQ(runas::storeFolderOf(u" P:\\GUI\\ "_s), u"P:\\GUI\\RUNAS"_s);
    EXPECT_EQ(runas::storeFolderOf(u"P:\\GUI"_s), u"P:\\GUI\\RUNAS"_s);
}

// The settings window loaded in the program, for what a script cannot do:
// putting the caret after the asterisks, or making the save fail.
class RunAsWindow : public ::testing::Test {
protected:
    // The workstation must be prepared before the session is created, so the session is built on a
    // platform that already holds the files and the attached command.
    void SetUp() override {
        prepareRunAs(ws_);
        forms::Session& run = session();
        app::startProgram(run, {});
        window_ = &run.form<runas::PrmRunAs>();
    }
    forms::Session& session() {
        // The session is built on first use and is handed the queued prompts. Because prompts is
        // declared before session_, it is constructed first and destroyed last.
        if (!session_)
            session_ = std::make_unique<forms::Session>(ws_.platform(), prompts);
        return *session_;
    }
    runas::PrmRunAs& window() { return *window_; }
    forms::Control& grid() { return window_->Vs; }

    // Each character is sent as its own key press, and '\b' acts as a backspace.
    void typeIntoPassword(const QString& keys) {
        for (const QChar key : keys)
            forms::pressEditKey(grid(), key);
    }

    QueuedPrompts prompts;

private:
    AppWorkstation ws_;
    std::unique_ptr<forms::Session> session_;
    runas::PrmRunAs* window_ = nullptr;
};

TEST_F(RunAsWindow, PasswordKeysReplaceOrAppendAndShowAsterisks) {
    forms::enterCell(grid(), 2, 1);
    ASSERT_TRUE(grid().isEditing());
    typeIntoPassword(u"ab"_s);
    EXPECT_EQ(grid().editText(), u"**"_s) << "the ten asterisks were wholly selected";
    EXPECT_EQ(grid().cellData(2, 1), u"ab"_s);

    // After "c", "\b", "\b", "d", the stored text goes "abc", "ab", "a", "ad". The edit text still
    // shows one asterisk per stored character.
    typeIntoPassword(u"c\b\bd"_s);
    EXPECT_EQ(grid().editText(), u"**"_s);
    EXPECT_EQ(grid().cellData(2, 1), u"ad"_s) << "a backspace takes a character back";

    forms::enterCell(grid(), 3, 1);
    EXPECT_EQ(grid().cell(2, 1), u"**"_s);
    forms::enterCell(grid(), 2, 1);
    // Selection start 2 with length 0 puts the caret after both asterisks with nothing selected.
    grid().setEditSelection(2, 0);
    typeIntoPassword(u"e"_s);
    EXPECT_EQ(grid().cellData(2, 1), u"ade"_s) << "typing after the asterisks appends";

    // A start of 0 and length of 3 selects all three asterisks that stand for "ade".
    grid().setEditSelection(0, 3);
    typeIntoPassword(u"\b"_s);
    EXPECT_EQ(grid().cellData(2, 1), QString()) << "erasing the whole selection empties the password";
    typeIntoPassword(u"new"_s);
    EXPECT_EQ(grid().cellData(2, 1), u"new"_s);
}

TEST_F(RunAsWindow, OnlyTheValueColumnBelowTheHeadingsIsEditable) {
    // Row 0 holds the headings, column 0 the row numbers and column 2 the notes. Only column 1 of
    // rows 1 to 5 may be edited.
    for (const auto& [row, column, editable] :
         {std::tuple{1, 1, true}, {1, 2, false}, {0, 1, false}, {5, 1, true}, {3, 0, false}}) {
        forms::enterCell(grid(), row, column);
        EXPECT_EQ(grid().isEditing(), editable) << row << ',' << column;
        EXPECT_EQ(grid().isEditable(), editable) << row << ',' << column;
    }
}

TEST_F(RunAsWindow, AFailedSaveSaysSoAndShowsClearTextAgain) {
    // The cells are captured while the password shows as asterisks. After the failed save, the
    // grid must look exactly as it did before.
    const QVector<QStringList> before = grid().cells();
    grid().setCellData(2, 1, u"secret"_s);
    window().storeFile = u"Q:\\NO DRIVE\\RunAs.dat"_s;
    // The answer is queued before the call because the error message is shown during SaveStore.
    prompts.answer(forms::MessageAnswer::Ok);
    EXPECT_FALSE(window().SaveStore());
    EXPECT_EQ(grid().cells(), before);
    EXPECT_EQ(grid().cellData(2, 1), u"secret"_s);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const forms::Message& shown = prompts.messages[0];
    EXPECT_EQ(shown.title, u"תקלה"_s);
    EXPECT_TRUE(shown.text.startsWith(
        u"נכשל ניסיון שמירת קובץ הגדרות של\nRunAs\n\n\nשגיאה\n75\nQ:\\NO DRIVE\\RunAs.dat: "_s))
        << shown.text.toStdString();
    EXPECT_FALSE(session().form<app::Phafprm>().Cmd_RunAs.color()) << "no settings were kept";

    // Checking against settings that could not be saved would test the old ones.
    prompts.answer(forms::MessageAnswer::Ok);
    // Checking saves first, so it fails the same way and shows another error message, which the
    // queued answer closes.
    window().Cmd_Bdika.fireClick();
    EXPECT_EQ(grid().cells(), before);
}

} // namespace
