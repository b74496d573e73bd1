/*
 * Checks the unzip wrapper's properties. A table of flag getters and setters drives the tests for
 * defaults and for how an int becomes a flag. Other tests cover the integer and text properties,
 * how unzip arguments replace or keep the stored names, that each run starts a fresh message, and
 * how the message level decides which lines are collected.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using zorbiut::archive::CGUnzipFiles;
namespace UnzipResult = zorbiut::archive::UnzipResult;

namespace zorbiut::testing {
namespace {

// Pairs a flag's name with member pointers to its getter and setter and the expected default, so
// one loop covers every flag.
struct FlagProperty {
    const char* name;
    bool (CGUnzipFiles::*get)() const;
    void (CGUnzipFiles::*set)(int);
    bool byDefault;
};

// Twelve flags; only HonorDirectories, OverWriteFiles and CaseSensitive are expected to start
// true.
const FlagProperty flagProperties[] = {
    {"ExtractNewer", &CGUnzipFiles::extractNewer, &CGUnzipFiles::setExtractNewer, false},
    {"SpaceToUnderScore", &CGUnzipFiles::spaceToUnderScore, &CGUnzipFiles::setSpaceToUnderScore, false},
    {"PromptOverwrite", &CGUnzipFiles::promptOverwrite, &CGUnzipFiles::setPromptOverwrite, false},
    {"WriteToStdOut", &CGUnzipFiles::writeToStdOut, &CGUnzipFiles::setWriteToStdOut, false},
    {"TestZip", &CGUnzipFiles::testZip, &CGUnzipFiles::setTestZip, false},
    {"ExtractOnlyNewer", &CGUnzipFiles::extractOnlyNewer, &CGUnzipFiles::setExtractOnlyNewer, false},
    {"DisplayComment", &CGUnzipFiles::displayComment, &CGUnzipFiles::setDisplayComment, false},
    {"HonorDirectories", &CGUnzipFiles::honorDirectories, &CGUnzipFiles::setHonorDirectories, true},
    {"OverWriteFiles", &CGUnzipFiles::overWriteFiles, &CGUnzipFiles::setOverWriteFiles, true},
    {"ConvertCRtoCRLF", &CGUnzipFiles::convertCRtoCRLF, &CGUnzipFiles::setConvertCRtoCRLF, false},
    {"Verbose", &CGUnzipFiles::verbose, &CGUnzipFiles::setVerbose, false},
    {"CaseSensitive", &CGUnzipFiles::caseSensitive, &CGUnzipFiles::setCaseSensitive, true},
};

using UnzipProperties = ArchiveTest;

TEST_F(UnzipProperties, ANewWrapperHasTheDocumentedDefaults) {
    // Calls the getter through its member pointer on the raw pointer held by unzipper.
    for (const FlagProperty& flag : flagProperties)
        EXPECT_EQ((unzipper.get()->*flag.get)(), flag.byDefault) << flag.name;
    EXPECT_EQ(unzipper->messageLevel(), 2);
    EXPECT_EQ(unzipper->extractList(), 0);
    EXPECT_EQ(unzipper->privilege(), 0);
    EXPECT_TRUE(unzipper->zipFileName().isEmpty());
    EXPECT_TRUE(unzipper->extractDir().isEmpty());
    EXPECT_TRUE(unzipper->lastMessage().isEmpty());
}

TEST_F(UnzipProperties, AnyNonZeroValueStoresTrueAndZeroStoresFalse) {
    for (const FlagProperty& flag : flagProperties) {
        // The flag is reset to 0 before each value, so a true reading comes from that value and
        // not from a leftover; -1 and 255 show any nonzero int reads back true.
        for (const int value : {-1, 1, 2, 255}) {
            (unzipper.get()->*flag.set)(0);
            (unzipper.get()->*flag.set)(value);
            EXPECT_TRUE((unzipper.get()->*flag.get)()) << flag.name << " set to " << value;
        }
        (unzipper.get()->*flag.set)(0);
        EXPECT_FALSE((unzipper.get()->*flag.get)()) << flag.name;
    }
}

TEST_F(UnzipProperties, IntegerAndTextPropertiesReadBackWhatWasSet) {
    unzipper->setMessageLevel(0);
    unzipper->setExtractList(1);
    unzipper->setPrivilege(2);
    unzipper->setZipFileName(archivePath);
    unzipper->setExtractDir(targetPath);
    EXPECT_EQ(unzipper->messageLevel(), 0);
    EXPECT_EQ(unzipper->extractList(), 1);
    EXPECT_EQ(unzipper->privilege(), 2);
    EXPECT_EQ(unzipper->zipFileName(), archivePath);
    EXPECT_EQ(unzipper->extractDir(), targetPath);
}

TEST_F(UnzipProperties, EmptyArgumentsUseTheNamesSetThroughTheProperties) {
    makeArchive({{u"A.TXT"_s, "alpha"}});
    unzipper->setZipFileName(archivePath);
    unzipper->setExtractDir(targetPath);
    // Called with no arguments, so the archive and target come only from the two setters above.
    EXPECT_EQ(unzipper->unzip(), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(targetFile(u"A.TXT"_s), QByteArray("alpha"));
}

TEST_F(UnzipProperties, NonEmptyArgumentsReplaceTheProperties) {
    const QString other = u"C:\\ZRBGROUP\\GUIZORBI\\ZIP\\OTHER.ZIP"_s;
    writeTestZip(host(other), {{u"B.TXT"_s, "beta"}});
    // Both names set here point nowhere; success, and the missing C:\NOWHERE folder, show the
    // arguments were used instead, and the getters then read back the arguments.
    unzipper->setZipFileName(u"C:\\NOWHERE\\MISSING.ZIP"_s);
    unzipper->setExtractDir(u"C:\\NOWHERE"_s);
    EXPECT_EQ(unzipper->unzip(other, targetPath), UnzipResult::Ok) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(unzipper->zipFileName(), other);
    EXPECT_EQ(unzipper->extractDir(), targetPath);
    EXPECT_EQ(targetFile(u"B.TXT"_s), QByteArray("beta"));
    EXPECT_FALSE(platform->folderExists(u"C:\\NOWHERE"_s));

    // one argument given, the other kept
    writeTestZip(host(archivePath), {{u"C.TXT"_s, "gamma"}});
    // Only the archive is given; the target stays targetPath from the previous call, where C.TXT
    // is then found.
    EXPECT_EQ(unzipper->unzip(archivePath), UnzipResult::Ok);
    EXPECT_EQ(unzipper->zipFileName(), archivePath);
    EXPECT_EQ(targetFile(u"C.TXT"_s), QByteArray("gamma"));
}

TEST_F(UnzipProperties, NoArchiveNamedIsAnErrorWithAMessage) {
    EXPECT_EQ(unzipper->unzip(), UnzipResult::BadArguments);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"no zipfile"_s)) << unzipper->lastMessage().toStdString();
}

// The failed run leaves a message naming MISSING.ZIP; the next run must not contain it, so the
// message is cleared at each run's start rather than appended to.
TEST_F(UnzipProperties, EachRunStartsWithAnEmptyMessage) {
    EXPECT_EQ(unzipper->unzip(u"C:\\ZRBGROUP\\MISSING.ZIP"_s, targetPath), UnzipResult::ArchiveNotFound);
    EXPECT_TRUE(unzipper->lastMessage().contains(u"MISSING.ZIP"_s)) << unzipper->lastMessage().toStdString();

    makeArchive({{u"A.TXT"_s, QByteArray(1000, 'a')}});
    // Level 0 so the per-file "inflating" line is collected and can be checked.
    unzipper->setMessageLevel(0);
    EXPECT_EQ(unzipper->unzip(archivePath, targetPath), UnzipResult::Ok);
    EXPECT_FALSE(unzipper->lastMessage().contains(u"MISSING.ZIP"_s)) << unzipper->lastMessage().toStdString();
    EXPECT_TRUE(unzipper->lastMessage().contains(u"  inflating: P:\\GUI\\DISTRIB\\A.TXT\r\n"_s))
        << unzipper->lastMessage().toStdString();
}

TEST_F(UnzipProperties, TheMessageLevelDecidesHowMuchIsCollected) {
    makeArchive(
        {{u"A.TXT"_s, QByteArray(1000, 'a')}, {u"S.BIN"_s, "stored", std::nullopt, ZIP_EM_NONE, {}, true}});
    struct Row {
        int level;
        bool heading;
        bool perFile;
    };
    // Level 0 collects the heading and the per-file lines, level 1 only the heading, and level 2
    // neither.
    for (const Row row : {Row{0, true, true}, Row{1, true, false}, Row{2, false, false}}) {
        unzipper->setMessageLevel(row.level);
        ASSERT_EQ(unzip(), UnzipResult::Ok);
        const QString message = unzipper->lastMessage();
        EXPECT_EQ(message.contains(u"Archive:  "_s + archivePath + u"\r\n"_s), row.heading) << row.level;
        EXPECT_EQ(message.contains(u"  inflating: P:\\GUI\\DISTRIB\\A.TXT\r\n"_s), row.perFile) << row.level;
        EXPECT_EQ(message.contains(u" extracting: P:\\GUI\\DISTRIB\\S.BIN\r\n"_s), row.perFile) << row.level;
        // The pattern matches any LF not preceded by CR, so at every level each line must end in
        // CR LF.
        EXPECT_FALSE(message.contains(QRegularExpression(u"[^\r]\n"_s))) << "every line ends in CR LF";
    }
}

} // namespace
} // namespace zorbiut::testing
