#pragma once

#include "archive/MessageText.h"
#include "archive/ObjectError.h"
#include "archive/StoredFlag.h"
#include "archive/ZipFileList.h"
#include "forms/Prompts.h"
#include "platform/Platform.h"

#include <QString>

namespace zorbiut::archive {

// Collects file names (Windows paths, wildcards allowed in the last name) and
// builds a zip archive from them. Flags take any number (non-zero stores 1).
class CGZipFiles {
public:
    static constexpr quint32 alreadyListedError = ObjectError::objectErrorBase + 2001; // 0x800407D1
    static constexpr quint32 notListedError = ObjectError::objectErrorBase + 2002;     // 0x800407D2
    // The names handed over in one call, the placeholder entry included.
    static constexpr int maximumNames = 100;

    CGZipFiles(platform::Platform& platform, forms::Prompts& prompts);

    bool recurseFolders() const { return recurseFolders_.get(); }
    void setRecurseFolders(int value) { recurseFolders_.set(value); }
    const QString& zipFileName() const { return zipFileName_; }
    void setZipFileName(const QString& value) { zipFileName_ = value; }
    bool encrypted() const { return encrypted_.get(); }
    void setEncrypted(int value) { encrypted_.set(value); }
    bool includeSystemFiles() const { return includeSystemFiles_.get(); }
    void setIncludeSystemFiles(int value) { includeSystemFiles_.set(value); }
    // Relative names are taken from here; entries are named below it.
    const QString& rootDirectory() const { return rootDirectory_; }
    void setRootDirectory(const QString& value) { rootDirectory_ = value; }
    bool updatingZip() const { return updatingZip_.get(); }
    void setUpdatingZip(int value) { updatingZip_.set(value); }

    int zipFileCount() const { return files_.count(); }
    // Throws ObjectError alreadyListedError ("CGZip::AddFile") for a listed name.
    void addFile(const QString& name);
    // Throws ObjectError notListedError ("CGZip::RemoveFile") for a name not listed.
    void removeFile(const QString& name);

    // Builds ZipFileName from the listed names. Answers 0 on success,
    // otherwise a ZipResult code, with lastMessage() telling what happened.
    int makeZipFile();
    QString lastMessage() const { return message_.text(); }

private:
    int build(const QStringList& names);
    void say(const QString& line);

    platform::Platform& platform_;
    forms::Prompts& prompts_;
    StoredFlag recurseFolders_;
    QString zipFileName_;
    StoredFlag encrypted_;
    StoredFlag includeSystemFiles_;
    QString rootDirectory_ = QStringLiteral("\\");
    StoredFlag updatingZip_;
    ZipFileList files_;
    MessageText message_;
};

} // namespace zorbiut::archive
