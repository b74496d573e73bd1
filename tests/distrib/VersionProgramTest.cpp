/*
 * Checks the three command-line builders against exact strings: the program path under a drive
 * root, the copy-and-register line with its comma-separated arguments, and the run-as check under
 * a given folder. The first two spell the program Zorbiver.Exe and the third ZORBIVER.EXE.
 */
#include "distrib/VersionProgram.h"

#include <gtest/gtest.h>

using namespace zorbiut::distrib;
using namespace Qt::StringLiterals;

namespace {

TEST(VersionProgram, CommandLinesAsTheVersionProgramReadsThem) {
    EXPECT_EQ(versionProgram(u"C:\\"_s), u"C:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe"_s);
    EXPECT_EQ(copyAndRegisterCommand(u"D:\\"_s, u"P:\\GUI\\DISTRIB\\ZRBGRID.OCX"_s,
                                     u"C:\\WINDOWS\\SYSTEM32\\ZRBGRID.OCX"_s),
              u"D:\\ZRBGROUP\\GUIZORBI\\Zorbiver.Exe COPY_AND_REGISTER,P:\\GUI\\DISTRIB\\ZRBGRID.OCX,"
              u"C:\\WINDOWS\\SYSTEM32\\ZRBGRID.OCX"_s);
    EXPECT_EQ(checkRunAsCommand(u"F:\\ZRBGROUP\\GUIZORBI\\"_s),
              u"F:\\ZRBGROUP\\GUIZORBI\\ZORBIVER.EXE CHECK_RUNAS"_s);
}

} // namespace
