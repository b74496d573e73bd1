/*
 * Places the launcher's application buttons on a three-column grid and lets the technician reorder
 * them through the order boxes. The Arrange button runs CheckOrder first, so ArrangeButtons only
 * ever sees boxes holding 1 to launcherPlaces once each. ArrangeButtons moves each button to its
 * typed place and rewrites appIconOrder in the shared values. It then resets every box to its own
 * number, so the new order becomes the starting point for the next change. gridPlace turns a place
 * into a corner in twips for every move here.
 */
#include "launcher/AppButtons.h"

#include "app/params/Blanks.h"
#include "launcher/Agdara2.h"
#include "settings/SettingsValues.h"
#include "settings/VbNumbers.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

constexpr int columns = 3;
constexpr int firstLeft = 120;
constexpr int firstTop = 240;
constexpr int columnStep = 600;
constexpr int rowStep = 720;
// The panel comes to rest once its top is above this line, moving so far a step.
constexpr int panelStop = 240;
constexpr int panelStep = 5;

// The tool tip of each button by its application; the last two have none.
constexpr const char16_t* buttonTips[] = {
    u"Cics", u"Cms", u"Prt", u"הפצה", u"ZorbiUT", u"אתר זורבי", u"WebFocus", u"תיעוד",
};

void say(frmAgdara2& window, const QString& text) {
    window.prompts().message({QString(), text, MessageIcon::None, MessageButtons::Ok, true, false});
}

void moveTo(forms::Control& control, QPoint corner) {
    control.setGeometry(corner.x(), corner.y(), control.width(), control.height());
}

// What an order box holds once CheckOrder has let it through.
int typedPlace(const frmAgdara2& window, int place) {
    // Fractions are floored, and a box wholeNumber cannot read yields 0, which ArrangeButtons
    // treats as "stay in place".
    const auto number = settings::wholeNumber(window.TxtZorbiApp(place).text());
    return number ? int(std::floor(*number)) : 0;
}

} // namespace

// Places count from 1 along rows. For place 5, column (4 % 3) = 1 and row 4 / 3 = 1, giving (120 +
// 600, 240 + 720) = (720, 960).
QPoint gridPlace(int place) {
    const int column = (place - 1) % columns;
    const int row = (place - 1) / columns;
    return {firstLeft + columnStep * column, firstTop + rowStep * row};
}

bool CheckOrder(frmAgdara2& window) {
    // Indexed by place number 1..launcherPlaces; slot 0 stays unused.
    std::array<bool, launcherPlaces + 1> used{};
    for (int place = 1; place <= launcherPlaces; ++place) {
        const QString text = app::params::trimBlanks(window.TxtZorbiApp(place).text());
        const auto number = settings::wholeNumber(text);
        // Text that is not a number is passed over here, and then shows up in the second loop as a
        // missing number.
        if (!number)
            continue;
        if (*number < 1 || *number > launcherPlaces) {
            say(window, u"המספר "_s + text + u" אינו בתחום במותר "_s);
            return false;
        }
        // A fraction inside the range, such as 2.5, counts as the whole number below it, 2.
        const auto whole = size_t(std::floor(*number));
        // A second box with the same whole number stops the check at once, after telling the user
        // which text repeats.
        if (used[whole]) {
            say(window, u"המספר "_s + text + u" קיים כבר "_s);
            return false;
        }
        used[whole] = true;
    }
    // A box that holds no number shows as the smallest number no box holds.
    for (int number = 1; number <= launcherPlaces; ++number) {
        if (!used[size_t(number)]) {
            say(window, u" המספר "_s + QString::number(number) + u" לא קיים"_s);
            return false;
        }
    }
    return true;
}

void ArrangeButtons(frmAgdara2& window) {
    // order[place] is the application whose button sits at that place; both arrays use indexes
    // 1..10 and leave 0 unused.
    std::array<int, 11>& order = window.values().appIconOrder;
    std::array<int, 11> arranged{};
    for (int place = 1; place <= launcherPlaces; ++place) {
        int target = typedPlace(window, place);
        // An unreadable or out-of-range box leaves its button where it is.
        if (target < 1 || target > launcherPlaces)
            target = place;
        const int application = order[size_t(place)];
        // Only a moved button gets new geometry. Its application is recorded at the target slot so
        // that later boxes see it as taken.
        if (target != place) {
            if (application >= 1 && application <= launcherPlaces)
                moveTo(window.ZorbiAppBut(application), gridPlace(target));
            arranged[size_t(target)] = application;
        }
        // A box left at its own number keeps its application.
        if (application != 0 && arranged[size_t(target)] == 0)
            arranged[size_t(target)] = order[size_t(target)];
        // A place with no application recorded takes the application of the same number.
        if (application == 0)
            arranged[size_t(target)] = place;
    }
    // Once the buttons stand in their new places, each box shows its own number again and the
    // order table takes the arranged result.
    for (int place = 1; place <= launcherPlaces; ++place) {
        window.TxtZorbiApp(place).setText(QString::number(place));
        order[size_t(place)] = arranged[size_t(place)];
    }
}

void placeButtonsAsDesigned(frmAgdara2& window) {
    for (int place = 1; place <= launcherPlaces; ++place)
        moveTo(window.ZorbiAppBut(place), gridPlace(place));
}

void slideButtonsPanelIn(frmAgdara2& window) {
    forms::Control& panel = window.FrmZorbiApp;
    panel.setVisible(true);
    moveTo(panel, {panel.left(), window.platform().screenTwips().height() - panel.height()});
    // The panel starts with its bottom edge on the screen's bottom and climbs 5 twips per step
    // until its top is below 240. For example, a start at 3000 takes 553 steps and ends at 235.
    while (panel.top() >= panelStop)
        moveTo(panel, {panel.left(), panel.top() - panelStep});
}

void wireAppButtons(frmAgdara2& window) {
    // Only the first eight buttons, as many as buttonTips holds, get a tool tip, each from entry
    // index - 1.
    for (int index = 1; index <= int(std::size(buttonTips)); ++index) {
        forms::Control& button = window.ZorbiAppBut(index);
        const QString tip = QString::fromUtf16(buttonTips[index - 1]);
        // The button is captured by reference and the tip by value, so the text outlives this
        // loop.
        button.onMouseMove = [&button, tip] { button.setToolTip(tip); };
    }
    window.control(u"CMD_Arrange"_s).onClick = [&window] {
        if (CheckOrder(window))
            ArrangeButtons(window);
    };
    // Closing only hides the panel; the buttons keep their positions.
    window.control(u"CMD_Close"_s).onClick = [&window] { window.FrmZorbiApp.setVisible(false); };
}

} // namespace zorbiut::launcher
