#pragma once

#include <QByteArray>
#include <QString>

// FileTran.Bat, the console script through which an edition is backed up or
// put back: the program writes it and the technician watches it copy.
namespace zorbiut::distrib {

// Copies the package folder (root + packageName) into root + "bkup". The root
// ends in "\".
QByteArray backupBatch(const QString& root, const QString& packageName);

// Copies the source folder (no final "\") over the package folder, after
// taking the maintenance program itself out of the source so that the copy
// never replaces the one in the package.
QByteArray restoreBatch(const QString& source, const QString& root, const QString& packageName);

} // namespace zorbiut::distrib
