#pragma once

#include "platform/RegistryTree.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorbiut::platform {

// The registry editor's export format ("Windows Registry Editor Version
// 5.00"). We write it as UTF-8 with CR LF line ends; reading also takes the
// editor's own UTF-16LE files and the older "REGEDIT4" header.
namespace RegistryFile {

// Errors read "FILE:LINE: what is wrong". A file that does not exist is an empty registry.
std::optional<RegistryTree> read(const QString& hostPath, QString* error);
std::optional<RegistryTree> parse(const QString& fileName, const QByteArray& bytes, QString* error);
QByteArray format(const RegistryTree& tree);

} // namespace RegistryFile

} // namespace zorbiut::platform
