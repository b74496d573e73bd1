/*
 * Implements the forms prompts with Qt dialogs, each shown modally over promptParent(). File and
 * folder dialogs open on the host path mapped from a Windows path. They answer the chosen file's
 * Windows path, or warn when it has none. One progress window is created on the first report and
 * deleted by endProgress. Nested busy calls push the wait cursor only once.
 */
#include "gui/QtPrompts.h"

#include "gui/FileFilter.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgressWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

namespace zorbiut::gui {

QtPrompts::QtPrompts(PathMapping paths) : paths_(std::move(paths)) {}

void QtPrompts::showProgress(const forms::Progress& progress) {
    // Created on the first report. The QPointer becomes null once the window is deleted, so the
    // next report creates a fresh window.
    if (!progress_)
        progress_ = new ProgressWindow(promptParent(), progressDelayMs_, progressPaceMs_);
    progress_->report(progress);
}

void QtPrompts::endProgress() {
    // When no window exists, data() is nullptr and the delete does nothing, so endProgress may be
    // called at any time.
    delete progress_.data();
}

QtPrompts::~QtPrompts() {
    endProgress();
    // Busy levels still open are closed here, so the application's override cursor is restored.
    while (busyDepth_ > 0)
        setBusy(false);
}

forms::MessageAnswer QtPrompts::message(const forms::Message& message) {
    const auto box = buildMessageBox(message, promptParent());
    box->exec();
    return answerOf(*box, message.buttons);
}

std::optional<QString> QtPrompts::input(const QString& title, const QString& prompt,
                                        const QString& defaultText) {
    QInputDialog dialog(promptParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(buttonCaption(forms::MessageAnswer::Ok));
    dialog.setCancelButtonText(buttonCaption(forms::MessageAnswer::Cancel));
    // Cancel or closing the dialog answers nullopt, which is distinct from accepted empty text.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPrompts::windowsPathOf(const QString& hostPath) {
    // Without a toWindowsPath function, every chosen path counts as outside the drives and brings
    // the warning.
    std::optional<QString> windowsPath = paths_.toWindowsPath ? paths_.toWindowsPath(hostPath) : std::nullopt;
    if (!windowsPath) {
        forms::Message outside;
        outside.title = QApplication::applicationDisplayName();
        outside.text = hostPath + QStringLiteral("\n\nThis folder lies on no drive of the workstation.");
        outside.icon = forms::MessageIcon::Exclamation;
        message(outside);
    }
    return windowsPath;
}

std::optional<QString> QtPrompts::browseFolder(const QString& prompt) {
    QFileDialog dialog(promptParent(), prompt);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (paths_.toHostPath)
        dialog.setDirectory(paths_.toHostPath(browseStart_));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // For example, a mapped "D:\Data\" is trimmed to "D:\Data" below, while "C:\" has only three
    // characters and keeps its backslash.
    std::optional<QString> folder = windowsPathOf(dialog.selectedFiles().constFirst());
    // The system answers a folder without its final backslash, except a drive's root ("C:\").
    if (folder && folder->size() > 3 && folder->endsWith(u'\\'))
        folder->chop(1);
    return folder;
}

std::optional<QString> QtPrompts::openFile(const QString& startFolder, const QString& filter) {
    QFileDialog dialog(promptParent());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (const QString qtFilter = toQtFileFilter(filter); !qtFilter.isEmpty())
        dialog.setNameFilter(qtFilter);
    // An empty start folder leaves the dialog at its own default directory.
    if (paths_.toHostPath && !startFolder.isEmpty())
        dialog.setDirectory(paths_.toHostPath(startFolder));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return windowsPathOf(dialog.selectedFiles().constFirst());
}

void QtPrompts::setBusy(bool busy) {
    if (busy) {
        // Only the first busy level sets the cursor. A false at depth 0 is ignored, so Qt's cursor
        // stack is never popped too far. For example, true, true, false leaves depth 1 and the
        // wait cursor still up.
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    if (busyDepth_ == 0)
        return;
    if (--busyDepth_ == 0)
        QApplication::restoreOverrideCursor();
}

} // namespace zorbiut::gui
