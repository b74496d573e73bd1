/*
 * Builds the listing text, putting the heading before the first entry and CR LF after every line.
 */
#include "archive/UnzipRunState.h"

#include "archive/EntryListing.h"

using namespace Qt::StringLiterals;

namespace zorbiut::archive {

void UnzipRunState::list(const ListedEntry& entry, bool verbose) {
    // An empty listing means no entry has been listed yet, which also holds after reset.
    if (listing_.isEmpty())
        listing_ = listingHeading(verbose) + u"\r\n"_s;
    listing_ += listingLine(entry, verbose) + u"\r\n"_s;
}

} // namespace zorbiut::archive
