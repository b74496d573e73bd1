/*
 * Drives the launcher's button-order boxes through SettingsFixture and checks three results
 * together: where each button ends up, the saved order table, and the single message given when
 * the boxes are wrong. SetUp opens the settings window and then the launcher window, with no
 * message allowed before any test starts. arrange types the texts and fires the arrange click.
 * corner, order and boxes then read the result back. The grid is fixed by the expected numbers:
 * columns start at left 120, 720 and 1320, and rows are 720 apart from top 240, so place 10 opens
 * the fourth row.
 */
#include "launcher/AppButtons.h"

#include "settings/SettingsFixture.h"

using namespace zorbiut;
using namespace zorbiut::testing;
using namespace Qt::StringLiterals;

namespace {

class AppButtons : public SettingsFixture {
protected:
    void SetUp() override {
        install();
        // The emulation file holds only its section header followed by an empty line.
        builder().file(emuPath, ansiLines({u"[Emulation]"_s, QString()}));
        start();
        settingsWindow();
        launcherWindow();
        ASSERT_TRUE(prompts.messages.empty());
    }
    // Types the texts into the order boxes 1.. and presses "סדר כפתורים".
    void arrange(const QStringList& boxes) {
        // Places count from 1 and the list counts from 0, hence the minus one.
        for (int place = 1; place <= boxes.size(); ++place)
            launcherWindow().TxtZorbiApp(place).setText(boxes.at(place - 1));
        launcherWindow().control(u"CMD_Arrange"_s).fireClick();
    }
    QPoint corner(int button) {
        const forms::Control& control = launcherWindow().ZorbiAppBut(button);
        return {control.left(), control.top()};
    }
    std::vector<int> order() {
        // Element 0 of the table is skipped, so the result gives the button at each place from 1
        // to 10.
        const auto& table = values().appIconOrder;
        return {table.begin() + 1, table.end()};
    }
    QStringList boxes() {
        QStringList texts;
        for (int place = 1; place <= launcher::launcherPlaces; ++place)
            texts << launcherWindow().TxtZorbiApp(place).text();
        return texts;
    }
    const QStringList identityBoxes{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                                    u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};
    const std::vector<int> identity{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

TEST_F(AppButtons, SwappingTwoBoxesSwapsTheButtonsAndTheOrderAndASecondSwapUndoesIt) {
    EXPECT_EQ(corner(1), QPoint(120, 240));
    EXPECT_EQ(corner(10), QPoint(120, 240 + 3 * 720));
    arrange(identityBoxes);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(order(), identity);

    // Swapping boxes 1 and 2 swaps those two buttons and their entries in the order table, while
    // place 3 stays at left 1320.
    QStringList swapped = identityBoxes;
    swapped.swapItemsAt(0, 1);
    arrange(swapped);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(corner(1), QPoint(720, 240));
    EXPECT_EQ(corner(2), QPoint(120, 240));
    EXPECT_EQ(corner(3), QPoint(1320, 240));
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10}));
    // After a good arrange the boxes are numbered 1 to 10 again.
    EXPECT_EQ(boxes(), identityBoxes);

    // The same window, the boxes numbered afresh: the buttons go back.
    arrange(swapped);
    EXPECT_EQ(corner(1), QPoint(120, 240));
    EXPECT_EQ(corner(2), QPoint(720, 240));
    EXPECT_EQ(order(), identity);
}

// Box 4 holds " 1 " with spaces, and the expected layout shows the text is trimmed before use.
TEST_F(AppButtons, ThreeBoxesRotateAcrossRows) {
    // Box 1 sends its button to place 10, box 10 to place 4, box 4 to place 1.
    QStringList rotated = identityBoxes;
    rotated[0] = u"10"_s;
    rotated[9] = u"4"_s;
    rotated[3] = u" 1 "_s;
    arrange(rotated);
    EXPECT_TRUE(prompts.messages.empty());
    // Button 10 at place 4 sits at (120, 960), the first column of the second row.
    EXPECT_EQ(corner(1), QPoint(120, 240 + 3 * 720));
    EXPECT_EQ(corner(10), QPoint(120, 240 + 720));
    EXPECT_EQ(corner(4), QPoint(120, 240));
    // Read by place: place 1 holds button 4, place 4 holds button 10, and place 10 holds button 1.
    EXPECT_EQ(order(), (std::vector<int>{4, 2, 3, 10, 5, 6, 7, 8, 9, 1}));
}

// name becomes the test name; boxes lists the places whose text replaces the identity text.
struct OrderFault {
    const char* name;
    std::vector<std::pair<int, QString>> boxes; // place, text
    QString message;
};

class WrongOrder : public AppButtons, public ::testing::WithParamInterface<OrderFault> {};

TEST_P(WrongOrder, IsSaidOnceAndNothingMoves) {
    QStringList texts = identityBoxes;
    for (const auto& [place, text] : GetParam().boxes)
        texts[place - 1] = text;
    // The answer is set up before arranging, so the one message box is dismissed with Ok.
    prompts.answer(forms::MessageAnswer::Ok);
    arrange(texts);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, GetParam().message);
    EXPECT_TRUE(prompts.messages[0].title.isEmpty());
    EXPECT_TRUE(prompts.messages[0].rightToLeft);
    // A wrong order moves no button from its grid place and keeps the identity order table.
    for (int button = 1; button <= launcher::launcherPlaces; ++button)
        EXPECT_EQ(corner(button), launcher::gridPlace(button)) << button;
    EXPECT_EQ(order(), identity);
    EXPECT_EQ(boxes(), texts) << "the boxes keep what was typed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongOrder,
    ::testing::Values(OrderFault{"Duplicate", {{2, u"4"_s}}, u"המספר 4 קיים כבר "_s},
                      OrderFault{"Zero", {{5, u"0"_s}}, u"המספר 0 אינו בתחום במותר "_s},
                      OrderFault{"Eleven", {{9, u" 11"_s}}, u"המספר 11 אינו בתחום במותר "_s},
                      OrderFault{"NotANumber", {{7, u"x"_s}}, u" המספר 7 לא קיים"_s},
                      OrderFault{
                          "FirstFaultInBoxOrderWins", {{1, u"3"_s}, {4, u"12"_s}}, u"המספר 3 קיים כבר "_s},
                      OrderFault{"SmallestMissing", {{9, u""_s}, {3, u"q"_s}}, u" המספר 3 לא קיים"_s}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AppButtons, TipsBelongToTheButtonsThatHaveThem) {
    const std::pair<int, QString> tips[] = {{1, u"Cics"_s},     {4, u"הפצה"_s},  {6, u"אתר זורבי"_s},
                                            {7, u"WebFocus"_s}, {8, u"תיעוד"_s}, {9, QString()},
                                            {10, QString()}};
    for (const auto& [button, tip] : tips) {
        forms::Control& control = launcherWindow().ZorbiAppBut(button);
        // The tooltip may be set only by the mouse-move handler, so the handler runs first when it
        // is present.
        if (control.onMouseMove)
            control.onMouseMove();
        EXPECT_EQ(control.toolTip(), tip) << button;
    }
}

} // namespace
