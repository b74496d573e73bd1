#pragma once

#include "archive/MessageText.h"
#include "archive/UnzipCallbacks.h"

#include <QString>

namespace zorbiut::archive {

// What an unzip wrapper and its callbacks share during one run; emptied at the
// start of every run.
class UnzipRunState {
public:
    void reset() { *this = UnzipRunState(); }

    void print(const QString& piece) { output_.print(piece); }
    // One listed entry; the first brings the listing's heading.
    void list(const ListedEntry& entry, bool verbose);

    const QString& output() const { return output_.text(); }
    const QString& listing() const { return listing_; }
    // The output, followed in list mode by the listing.
    QString lastMessage() const { return output_.text() + listing_; }

    // Set when the user declines to give a password: later password requests
    // of the run are refused without asking.
    bool skipPassword = false;

private:
    MessageText output_;
    QString listing_;
};

} // namespace zorbiut::archive
