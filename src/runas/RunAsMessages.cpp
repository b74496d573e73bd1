/*
 * Turns Run-As failures into forms::Message values: each public function stacks a lead line, its
 * subject, blank spacer lines and the error lines, and message() joins them with newlines under a
 * title.
 */
#include "runas/RunAsMessages.h"

#include <QStringList>

namespace zorbiut::runas {

namespace {

const QString fault = QStringLiteral("תקלה");
const QString runAs = QStringLiteral("RunAs");

// Every message here shares the Information icon, an Ok button and the trailing true and false
// flags; only the title and the body differ.
forms::Message message(const QString& title, const QStringList& lines) {
    return {title, lines.join(u'\n'), forms::MessageIcon::Information, forms::MessageButtons::Ok, true,
            false};
}

// Three lines: a label, the number in decimal, then the description, so {75, "x"} gives the label,
// "75" and "x".
QStringList errorLines(const RunAsError& error) {
    return {QStringLiteral("שגיאה"), QString::number(error.number), error.description};
}

} // namespace

forms::Message folderCreationFailed(const QString& storeFolder, const RunAsError& error) {
    return message(
        fault, QStringList{QStringLiteral("נכשל ניסיון יצירת התיקייה"), storeFolder, QString(), QString()} +
                   errorLines(error));
}

forms::Message storeAccessFailed(const RunAsError& error) {
    return message(runAs, QStringList{QStringLiteral("נכשלה הגישה אל קובץ ההגדרות של"), runAs, QString()} +
                              errorLines(error));
}

forms::Message storeLoadFailed(const RunAsError& error) {
    return message(runAs, QStringList{QStringLiteral("נכשלה טעינת קובץ ההגדרות של"), runAs, QString()} +
                              errorLines(error) +
                              QStringList{QString(), QStringLiteral("נא להודיע על כך למוקד בזורבי")});
}

forms::Message storeSaveFailed(const RunAsError& error) {
    return message(
        fault, QStringList{QStringLiteral("נכשל ניסיון שמירת קובץ הגדרות של"), runAs, QString(), QString()} +
                   errorLines(error));
}

} // namespace zorbiut::runas
