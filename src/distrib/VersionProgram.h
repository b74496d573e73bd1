#pragma once

#include <QString>

// The client system's version program, ZORBIVER.EXE: a separate program that
// installs editions and copies components into place. This program only
// starts it, with these command lines, and never waits for its result.
namespace zorbiut::distrib {

// The version program of the installation on a client drive root (C:\),
// always below ZRBGROUP\GUIZORBI whatever the installation root folder is
// called: C:\ZRBGROUP\GUIZORBI\Zorbiver.Exe. Started as it is by Command3.
QString versionProgram(const QString& clientDriveRoot);

// Has the version program copy a component from the source path to the
// target path: "C:\ZRBGROUP\GUIZORBI\Zorbiver.Exe COPY_AND_REGISTER,S,T".
QString copyAndRegisterCommand(const QString& clientDriveRoot, const QString& source, const QString& target);

// Has the version program of the version folder (ending in "\") check the
// Run-As settings just saved: "F:\VER\ZORBIVER.EXE CHECK_RUNAS".
QString checkRunAsCommand(const QString& versionFolder);

} // namespace zorbiut::distrib
