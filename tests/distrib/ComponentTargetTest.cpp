/*
 * Checks that componentTargetPath chooses where a component goes on a workstation from the folder
 * of its installed path. An installed path in a Windows system folder goes to the workstation's
 * system folder, and one at or below \ZRBGROUP goes to the same relative place under the
 * installation folder. Any other path goes to the Windows folder. The file name comes from the
 * installed path, and the entry's name is used only when that path has none. Each case carries a
 * description so that a failing expectation says which rule broke.
 */
#include "distrib/ComponentTarget.h"

#include <gtest/gtest.h>

using namespace zorbiut::distrib;
using namespace Qt::StringLiterals;

namespace {

TEST(ComponentTarget, FolderAndNameByTheInstalledPath) {
    // The folders are given in the order system, installation, Windows. The cases that replace
    // them set only the member their rule reads, and either form works whether or not it ends in a
    // backslash.
    const WorkstationFolders folders{u"C:\\WINNT\\SYSTEM32"_s, u"D:\\ZRBGROUP\\"_s, u"C:\\WINNT\\"_s};
    const struct {
        const char* what;
        QString installedPath;
        QString name;
        WorkstationFolders folders;
        QString target;
    } cases[] = {
        {"system folder", u"C:\\WINDOWS\\SYSTEM\\ZRBGRID.OCX"_s, u"zrbgrid.ocx"_s, folders,
         u"C:\\WINNT\\SYSTEM32\\ZRBGRID.OCX"_s},
        {"system folder given with final backslash",
         u"C:\\WINDOWS\\SYSTEM32\\A.DLL"_s,
         u"a.dll"_s,
         {u"C:\\WINNT\\SYSTEM32\\"_s, {}, u"C:\\WINNT\\"_s},
         u"C:\\WINNT\\SYSTEM32\\A.DLL"_s},
        {"below the installation", u"C:\\ZRBGROUP\\GUIZORBI\\A.OCX"_s, u"a.ocx"_s, folders,
         u"D:\\ZRBGROUP\\GUIZORBI\\A.OCX"_s},
        {"installation root itself", u"C:\\ZRBGROUP\\A.OCX"_s, u"a.ocx"_s, folders, u"D:\\ZRBGROUP\\A.OCX"_s},
        {"current folder without final backslash",
         u"C:\\ZRBGROUP\\STARTUP\\B.DLL"_s,
         u"b.dll"_s,
         {{}, u"D:\\ZRBGROUP"_s, u"C:\\WINNT\\"_s},
         u"D:\\ZRBGROUP\\STARTUP\\B.DLL"_s},
        {"the name the entry gives", u"C:\\ZRBGROUP\\GUIZORBI\\NEWNAME.OCX"_s, u"a.ocx"_s, folders,
         u"D:\\ZRBGROUP\\GUIZORBI\\NEWNAME.OCX"_s},
        {"anywhere else: the Windows folder", u"C:\\PROGRAM FILES\\COMMON\\C.DLL"_s, u"c.dll"_s, folders,
         u"C:\\WINNT\\C.DLL"_s},
        {"no folder in the entry", u"C.DLL"_s, u"c.dll"_s, folders, u"C:\\WINNT\\C.DLL"_s},
        {"a folder without a name", u"C:\\PROGRAM FILES\\"_s, u"c.dll"_s, folders, u"C:\\WINNT\\C.DLL"_s},
    };
    // In the case named "the name the entry gives", NEWNAME.OCX wins over a.ocx. In the last two
    // cases, C.DLL comes from the lower-case name because the installed path has no file part.
    for (const auto& c : cases)
        EXPECT_EQ(componentTargetPath(c.installedPath, c.name, c.folders), c.target) << c.what;
}

} // namespace
