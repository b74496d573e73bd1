#pragma once

#include <QString>

namespace zorbiut::archive {

// The options of one extraction run, in the order the unzip wrapper's
// properties list them, followed by the archive and the target folder.
struct UnzipOptions {
    bool extractNewer = false;      // only files newer than the existing copy, or new ones
    bool spaceToUnderscore = false; // blanks in names become underscores
    bool promptOverwrite = false;   // ask before replacing an existing file
    int messageLevel = 2;           // 0 every message, 1 fewer, 2 and above errors only
    bool writeToStdOut = false;     // contents go to the run's output, nothing is written
    bool testOnly = false;          // read and check every entry, write nothing
    bool listOnly = false;          // list the contents, write nothing
    bool freshenOnly = false;       // only newer files over existing ones, no new files
    bool displayComment = false;    // show the archive comment
    bool honorDirectories = true;   // recreate stored folders; otherwise flatten
    bool overwriteFiles = true;     // replace existing files without asking
    bool convertLineEnds = false;   // text entries get CR LF line ends
    bool verbose = false;           // more detail in listings and summaries
    bool caseSensitive = true;      // name matching of include/exclude lists (all files here)
    int privilege = 0;              // access-control restore; nothing to restore on this host
    QString archive;                // Windows path of the archive
    QString targetFolder;           // Windows path; empty means the current folder
};

} // namespace zorbiut::archive
