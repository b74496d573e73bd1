#pragma once

#include "platform/Platform.h"

#include <QString>

// What the housekeeping commands show of a file before asking whether to
// delete it.
namespace zorbiut::distrib {

// Its last-modified date and time as the system shows them, empty when they
// cannot be read.
QString modifiedText(const platform::Platform& platform, const QString& path);

// "NAME   DATE\n\n   LENGTH גודל הקובץ  \n\n": the head of the question.
QString fileFacts(const platform::Platform& platform, const QString& folder, const QString& name);

inline const QString deleteThisFile = QStringLiteral("האם למחוק קובץ זה");
inline const QString deletedWord = QStringLiteral(" נמחק ");
inline const QString notDeletedWord = QStringLiteral(" לא נמחק ");

} // namespace zorbiut::distrib
