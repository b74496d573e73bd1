#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace zorbiut::archive {

// Finds names in host folders the way Windows would (case does not tell names
// apart; an exact spelling wins), reading each folder once per run so that
// extracting many files into one folder costs no more per file than into an
// empty one.
class HostNameIndex {
public:
    // The spelling the folder already has for the name, or the name as given.
    QString spellingIn(const QString& hostFolder, const QString& name);
    // Tells the index of a name made in a folder it may have read already.
    void added(const QString& hostFolder, const QString& name);

private:
    struct Names {
        QSet<QString> exact;
        QHash<QString, QString> byFoldedName; // the first in name order
    };
    Names& namesOf(const QString& hostFolder);

    QHash<QString, Names> folders_;
};

} // namespace zorbiut::archive
