#pragma once

#include "archive/StoredFlag.h"
#include "archive/UnzipRunState.h"
#include "forms/Prompts.h"
#include "platform/Platform.h"

#include <QString>

namespace zorbiut::archive {

// Extracts a zip archive. Each property feeds one option of the run; flags
// take any number (non-zero stores 1) and read back true only when 1 is stored.
// The archive and the target folder are Windows paths.
class CGUnzipFiles {
public:
    CGUnzipFiles(platform::Platform& platform, forms::Prompts& prompts);

    bool extractNewer() const { return extractNewer_.get(); }
    void setExtractNewer(int value) { extractNewer_.set(value); }
    bool spaceToUnderScore() const { return spaceToUnderScore_.get(); }
    void setSpaceToUnderScore(int value) { spaceToUnderScore_.set(value); }
    bool promptOverwrite() const { return promptOverwrite_.get(); }
    void setPromptOverwrite(int value) { promptOverwrite_.set(value); }
    // 0 every message, 1 fewer, 2 none but errors.
    int messageLevel() const { return messageLevel_; }
    void setMessageLevel(int value) { messageLevel_ = value; }
    bool writeToStdOut() const { return writeToStdOut_.get(); }
    void setWriteToStdOut(int value) { writeToStdOut_.set(value); }
    bool testZip() const { return testZip_.get(); }
    void setTestZip(int value) { testZip_.set(value); }
    // 0 extract, 1 list the contents.
    int extractList() const { return extractList_; }
    void setExtractList(int value) { extractList_ = value; }
    bool extractOnlyNewer() const { return extractOnlyNewer_.get(); }
    void setExtractOnlyNewer(int value) { extractOnlyNewer_.set(value); }
    bool displayComment() const { return displayComment_.get(); }
    void setDisplayComment(int value) { displayComment_.set(value); }
    bool honorDirectories() const { return honorDirectories_.get(); }
    void setHonorDirectories(int value) { honorDirectories_.set(value); }
    bool overWriteFiles() const { return overWriteFiles_.get(); }
    void setOverWriteFiles(int value) { overWriteFiles_.set(value); }
    bool convertCRtoCRLF() const { return convertCRtoCRLF_.get(); }
    void setConvertCRtoCRLF(int value) { convertCRtoCRLF_.set(value); }
    bool verbose() const { return verbose_.get(); }
    void setVerbose(int value) { verbose_.set(value); }
    bool caseSensitive() const { return caseSensitive_.get(); }
    void setCaseSensitive(int value) { caseSensitive_.set(value); }
    // 1 access-control lists, 2 privileges; nothing of either exists on this host.
    int privilege() const { return privilege_; }
    void setPrivilege(int value) { privilege_ = value; }
    const QString& zipFileName() const { return zipFileName_; }
    void setZipFileName(const QString& value) { zipFileName_ = value; }
    // Empty: the current folder.
    const QString& extractDir() const { return extractDir_; }
    void setExtractDir(const QString& value) { extractDir_ = value; }
    // Told before each entry how far the run has come (see UnzipCallbacks::progress).
    void setProgressHandler(std::function<void(const QString&, qint64, qint64)> handler) {
        progress_ = std::move(handler);
    }

    // Extracts (or tests, or lists) the archive. A non-empty argument replaces
    // ZipFileName or ExtractDir first. Answers 0 on success, otherwise an
    // UnzipResult code, with lastMessage() telling what happened.
    int unzip(const QString& zipFile = {}, const QString& folder = {});

    // The text the run printed (in list mode followed by the listing).
    QString lastMessage() const { return state_.lastMessage(); }
    // The listing of the last run in list mode.
    const QString& listing() const { return state_.listing(); }

private:
    platform::Platform& platform_;
    forms::Prompts& prompts_;
    StoredFlag extractNewer_;
    StoredFlag spaceToUnderScore_;
    StoredFlag promptOverwrite_;
    int messageLevel_ = 2;
    StoredFlag writeToStdOut_;
    StoredFlag testZip_;
    int extractList_ = 0;
    StoredFlag extractOnlyNewer_;
    StoredFlag displayComment_;
    StoredFlag honorDirectories_{true};
    StoredFlag overWriteFiles_{true};
    StoredFlag convertCRtoCRLF_;
    StoredFlag verbose_;
    StoredFlag caseSensitive_{true};
    int privilege_ = 0;
    QString zipFileName_;
    QString extractDir_;
    std::function<void(const QString&, qint64, qint64)> progress_;
    UnzipRunState state_;
};

} // namespace zorbiut::archive
