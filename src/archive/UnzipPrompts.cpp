/*
 * Shows the replace and password prompts and maps their answers to what the unzip run expects.
 */
#include "archive/UnzipPrompts.h"

#include "archive/UnzipCallbacks.h"
#include "text/CodePage.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

namespace {
// Counted in encoded bytes; longer passwords are cut to this length.
constexpr qsizetype passwordLimit = 256;
}

int askReplace(forms::Prompts& prompts, const QString& fileName) {
    forms::Message box;
    box.title = u"VBUnZip32 - File Already Exists!"_s;
    box.text = u"Overwrite "_s + fileName + u'?';
    box.icon = forms::MessageIcon::Exclamation;
    box.buttons = forms::MessageButtons::YesNoCancel;
    switch (prompts.message(box)) {
    case forms::MessageAnswer::Yes:
        return ReplaceAnswer::Yes;
    case forms::MessageAnswer::Cancel:
        // Cancel keeps this and every later existing file instead of stopping the run.
        return ReplaceAnswer::None;
    default:
        return ReplaceAnswer::No;
    }
}

std::optional<QByteArray> askPassword(forms::Prompts& prompts, bool& skipPassword) {
    if (skipPassword)
        return std::nullopt;
    const std::optional<QString> answer = prompts.input(QString(), u"Please Enter The Password!"_s);
    // A cancelled answer and an empty one both mark the run, so the user is not asked again for
    // later entries.
    if (!answer || answer->isEmpty()) {
        skipPassword = true;
        return std::nullopt;
    }
    // Encoded to the single-byte code page before the cut, so the limit counts bytes.
    return text::encodeAnsi(*answer).left(passwordLimit);
}

} // namespace zorbiut::archive
