#pragma once

#include "platform/Platform.h"

#include <QString>
#include <QStringList>

namespace zorbiut::app {
class Phafprm;
}

// The Java plug-in files and the two operations the Java repair does on
// them. Each says what went wrong in the log and, when someone watches, on
// the screen; the answer carries the reason for whoever started an
// unattended run.
namespace zorbiut::distrib {

// The files the distribution delivers in its package folder, in the order
// they are checked and copied.
QStringList javaFileNames();

// Copies source to targetFolder + targetName (which begins with "\") unless
// the target already carries the source's date: the day counts, not the time.
platform::IoResult updateCopy(app::Phafprm& main, const QString& source, const QString& targetFolder,
                              const QString& targetName);

// Are the Java files in the folder (which ends in "\")? A failure names the
// first one missing.
platform::IoResult checkJavaFiles(app::Phafprm& main, const QString& folder);

} // namespace zorbiut::distrib
