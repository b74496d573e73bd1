/*
 * Builds the version log window from one text box and a close button. showLog sets the caption and
 * text and puts the caret at the end.
 */
#include "distrib/ZorbiverLogWindow.h"

namespace zorbiut::distrib {

using forms::ControlKind;

frmZorbiverLog::frmZorbiverLog(forms::Session& session)
    : Form(session, QStringLiteral("frmZorbiverLog")),
      txtLog(add(ControlKind::TextBox, QStringLiteral("txtLog"))),
      cmdClose(add(ControlKind::CommandButton, QStringLiteral("cmdClose"))) {
    setCaption(QStringLiteral("ZORBIVER.LOG"));
    cmdClose.setCaption(QStringLiteral("סגור"));
    // The log belongs to the version program: it is read here, never edited.
    txtLog.onKeyPress = [](QChar& key) { key = QChar(); };
    // Closing unloads this form from the session that owns it.
    cmdClose.onClick = [this] { this->session().unload(*this); };
}

void frmZorbiverLog::showLog(const QString& path, const QString& text) {
    setCaption(QStringLiteral("ZORBIVER.LOG - ") + path);
    txtLog.setText(text);
    // A zero-length selection at the text's length places the caret after the last character.
    txtLog.setSelection(int(text.size()), 0);
}

} // namespace zorbiut::distrib
