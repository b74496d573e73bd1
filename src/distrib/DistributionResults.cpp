#include "app/MainWindow.h"
#include "distrib/DistributionRoot.h"
#include "distrib/DistributionStart.h"
#include "text/TextFile.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

// Anything up to this size is taken for a file still on its way.
constexpr qint64 arrivedAbove = 10000;

} // namespace

void checkTestDistribution(app::Phafprm& main) {
    const QString root = distributionRoot(main);
    main.scratch = root;
    const QString program = below(packageFolder(main), QStringLiteral("CALC1.EXE"));
    // Measuring opens the file, which leaves an empty one behind where none
    // was. A folder that is not there to hold even that has no test program
    // in it either.
    const qint64 length = text::measure(main.platform(), program, text::WhenAbsent::Create).value_or(0);
    const QString title = QStringLiteral("בדיקת תוצאות ניסוי הפצה");
    if (length <= arrivedAbove) {
        main.prompts().message({title, QStringLiteral("תוכנת הניסוי טרם הגיע אל תיקיית ההפצה"),
                                MessageIcon::Exclamation, MessageButtons::Ok, false, true});
        return;
    }
    main.prompts().message({title,
                            QStringLiteral("תוכנת הניסוי הגיעה בשלום אל תיקיית ההפצה. ") + u'\n' +
                                QStringLiteral("לאחר לחיצה על לחצן האישור יוצג מחשבון"),
                            MessageIcon::Information, MessageButtons::Ok, false, true});
    main.platform().startProgram(program, platform::WindowStyle::Normal);
}

} // namespace zorbiut::distrib
