#pragma once

namespace zorbiut::archive {

// Results of an extraction run, numbered as the Info-ZIP unzip tools number
// theirs so that callers used to those keep working. When several things go
// wrong in one run the highest number is the one returned.
namespace UnzipResult {
inline constexpr int Ok = 0;
inline constexpr int Warning = 1;         // finished, something minor (an empty archive)
inline constexpr int EntryError = 2;      // an entry was damaged, refused or could not be read
inline constexpr int ArchiveDamaged = 3;  // the archive itself is not a readable zip
inline constexpr int ArchiveNotFound = 9; // no such archive
inline constexpr int BadArguments = 10;   // no archive named, or the target folder is unreachable
inline constexpr int WriteFailed = 50;    // an output file or folder could not be made or written
inline constexpr int Aborted = 80;        // the caller asked to stop
inline constexpr int Unsupported = 81;    // compression or encryption the library cannot read
inline constexpr int BadPassword = 82;    // entries skipped for a missing or wrong password
} // namespace UnzipResult

// Results of building an archive, numbered as the Info-ZIP zip tools do.
namespace ZipResult {
inline constexpr int Ok = 0;
inline constexpr int Aborted = 9;      // no password was given for an encrypted archive
inline constexpr int NothingToDo = 12; // no file to add
inline constexpr int NoArchiveName = 13;
inline constexpr int WriteFailed = 14;  // the archive could not be written
inline constexpr int CreateFailed = 15; // the archive could not be opened for writing
inline constexpr int BadArguments = 16; // more names than one call can take
inline constexpr int OpenFailed = 18;   // a listed name matched no file, or a file could not be read
} // namespace ZipResult

} // namespace zorbiut::archive
