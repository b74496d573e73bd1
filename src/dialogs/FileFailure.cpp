/*
 * Builds the exclamation boxes the settings windows show when a file cannot be read or written,
 * and the checks that choose the reason text. Each box puts the Hebrew heading, then the path on
 * its own line, then a blank line and the reason.
 */
#include "dialogs/FileFailure.h"

using namespace Qt::StringLiterals;

namespace zorbiut::dialogs {

namespace {

forms::Message failure(const QString& title, const QString& what, const QString& path,
                       const QString& reason) {
    return {title,
            what + u'\n' + path + u"\n\n"_s + reason,
            forms::MessageIcon::Exclamation,
            forms::MessageButtons::Ok,
            true,
            true};
}

} // namespace

// Counting a folder as present sends callers down their read path, where reading fails and the box
// names the folder, instead of showing defaults over it.
bool isPresent(const platform::Platform& platform, const QString& path) {
    return platform.fileExists(path) || platform.folderExists(path);
}

// The folder test comes first so that a folder gets its own reason, whatever fileExists reports
// for it.
QString whyUnreadable(const platform::Platform& platform, const QString& path) {
    if (platform.folderExists(path))
        return u"a folder, not a file"_s;
    if (!platform.fileExists(path))
        return u"the file or its folder does not exist"_s;
    return u"the file cannot be opened for reading"_s;
}

forms::Message unreadableFile(const QString& title, const QString& path, const QString& reason) {
    return failure(title, u"לא ניתן לקרוא את הקובץ"_s, path, reason);
}

forms::Message unwritableFile(const QString& title, const QString& path, const QString& reason) {
    return failure(title, u"לא ניתן לכתוב את הקובץ"_s, path, reason);
}

} // namespace zorbiut::dialogs
