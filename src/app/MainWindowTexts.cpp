/*
 * Holds the ten entries of the distribution method list. Entry n begins with the digit n, so a
 * list index, a saved type text and its leading digit all name the same method.
 */
#include "app/MainWindowTexts.h"

namespace zorbiut::app::texts {

QStringList distributionTypes() {
    return {
        QStringLiteral("0 - אין הפצה"),
        QStringLiteral("1 - כבר לא בשימוש"),
        QStringLiteral("2 - כבר לא בשימוש"),
        QStringLiteral("3 - טרמינל סרוור"),
        QStringLiteral("4 - שיגור קבצים ועדכון תוכנה"),
        QStringLiteral("5 - שיגור קבצים ללא עדכון תוכנה"),
        QStringLiteral("6 - אינטרנט"),
        QStringLiteral("7 - אינטרנט וגם העברת קבצים"),
        QStringLiteral("8 - רזרבה"),
        QStringLiteral("9 - פתיחה מקובץ ברשת"),
    };
}

} // namespace zorbiut::app::texts
