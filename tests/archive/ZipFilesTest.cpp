/*
 * Tests the zip wrapper CGZipFiles. The fixture writes a few files under C:\DATA and names the
 * output archive, zipped() reads that archive back with the test reader, and errorOf turns a
 * thrown ObjectError into a value. The tests cover the list of names and its errors, entry naming,
 * rebuilding and updating, encryption, failure codes with messages, and the limit on listed names.
 */
#include "ArchiveFixture.h"
#include "archive/ArchiveResult.h"
#include "archive/CGZipFiles.h"
#include "support/HostFiles.h"

using namespace Qt::StringLiterals;
using zorbiut::archive::CGZipFiles;
using zorbiut::archive::ObjectError;
namespace ZipResult = zorbiut::archive::ZipResult;

namespace zorbiut::testing {
namespace {

class ZipFiles : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // The zipper shares the fixture's platform and prompt script with the unzipper, so answers
        // queued in prompts feed whichever wrapper asks next.
        zipper = std::make_unique<CGZipFiles>(*platform, prompts);
        ASSERT_TRUE(platform->createFolder(u"C:\\DATA"_s));
        ASSERT_TRUE(platform->createFolder(u"C:\\DATA\\SUB"_s));
        ASSERT_TRUE(platform->writeFile(u"C:\\DATA\\A.TXT"_s, "alpha"));
        // B.DAT is 100000 bytes of noise with seed 5, which the read-back compares against.
        ASSERT_TRUE(platform->writeFile(u"C:\\DATA\\B.DAT"_s, noise(100000, 5)));
        ASSERT_TRUE(platform->writeFile(u"C:\\DATA\\SUB\\C.TXT"_s, "gamma"));
        // C:\OUT is not made here; tests that write the archive create it first, and one failure
        // row needs it absent.
        zipper->setZipFileName(out);
    }
    QMap<QString, QByteArray> zipped(const QByteArray& password = {}) const {
        return readTestZip(host(out), password);
    }
    // Returns the ObjectError that call throws, or nullopt when call returns normally; other
    // exceptions are not caught.
    std::optional<ObjectError> errorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const ObjectError& error) {
            return error;
        }
        return std::nullopt;
    }

    const QString out = u"C:\\OUT\\PACK.ZIP"_s;
    std::unique_ptr<CGZipFiles> zipper;
};

TEST_F(ZipFiles, ANewListHasTheDocumentedDefaults) {
    EXPECT_EQ(zipper->zipFileCount(), 0);
    EXPECT_FALSE(zipper->recurseFolders());
    EXPECT_FALSE(zipper->encrypted());
    EXPECT_FALSE(zipper->includeSystemFiles());
    EXPECT_FALSE(zipper->updatingZip());
    EXPECT_EQ(zipper->rootDirectory(), u"\\"_s);
    // A fresh wrapper is used, because SetUp has already named the archive on zipper.
    EXPECT_TRUE(CGZipFiles(*platform, prompts).zipFileName().isEmpty());
    // -1 is nonzero and reads back as true.
    zipper->setEncrypted(-1);
    EXPECT_TRUE(zipper->encrypted());
}

TEST_F(ZipFiles, CountsAddedNamesAndRefusesDoublesAndStrangers) {
    zipper->addFile(u"C:\\DATA\\A.TXT"_s);
    EXPECT_EQ(zipper->zipFileCount(), 1);

    struct Row {
        const char* what;
        std::function<void()> call;
        quint32 code;
        QString source;
        QString description;
    };
    // Each row's call must throw with the listed code, source and description and leave the count
    // at 1; the second row shows names are compared without regard to case.
    const Row rows[] = {
        {"same name", [&] { zipper->addFile(u"C:\\DATA\\A.TXT"_s); }, 0x800407D1u, u"CGZip::AddFile"_s,
         u"File is already in Zip List"_s},
        {"same name in other case", [&] { zipper->addFile(u"c:\\data\\a.txt"_s); }, 0x800407D1u,
         u"CGZip::AddFile"_s, u"File is already in Zip List"_s},
        {"name not listed", [&] { zipper->removeFile(u"C:\\DATA\\B.DAT"_s); }, 0x800407D2u,
         u"CGZip::RemoveFile"_s, u"File is not in Zip List"_s},
        {"the placeholder", [&] { zipper->removeFile(archive::ZipFileList::placeholder); }, 0x800407D2u,
         u"CGZip::RemoveFile"_s, u"File is not in Zip List"_s},
    };
    for (const Row& row : rows) {
        const auto error = errorOf(row.call);
        ASSERT_TRUE(error) << row.what;
        EXPECT_EQ(error->code(), row.code) << row.what;
        EXPECT_EQ(error->source(), row.source) << row.what;
        EXPECT_EQ(error->description(), row.description) << row.what;
        EXPECT_EQ(zipper->zipFileCount(), 1) << row.what;
    }

    zipper->addFile(u"C:\\DATA\\B.DAT"_s);
    EXPECT_EQ(zipper->zipFileCount(), 2);
    // Removal matches without regard to case as well.
    zipper->removeFile(u"c:\\DATA\\a.TXT"_s);
    EXPECT_EQ(zipper->zipFileCount(), 1);
    EXPECT_TRUE(errorOf([&] { zipper->removeFile(u"C:\\DATA\\A.TXT"_s); }));
    EXPECT_FALSE(errorOf([&] { zipper->addFile(u"C:\\DATA\\A.TXT"_s); })) << "a removed name can come back";
}

TEST_F(ZipFiles, BuildsAnArchiveThatReadsBack) {
    zipper->addFile(u"C:\\DATA\\A.TXT"_s);
    zipper->addFile(u"C:\\DATA\\B.DAT"_s);
    ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    const auto entries = zipped();
    // With the default root "\", an absolute name loses its drive and root, and backslashes become
    // '/'.
    EXPECT_EQ(entries.keys(), (QStringList{u"DATA/A.TXT"_s, u"DATA/B.DAT"_s}))
        << "named below the drive's root";
    EXPECT_EQ(entries.value(u"DATA/B.DAT"_s), noise(100000, 5));
    EXPECT_TRUE(zipper->lastMessage().contains(u"  adding: DATA/A.TXT\r\n"_s))
        << zipper->lastMessage().toStdString();

    // and the unzip wrapper takes it apart again
    ASSERT_EQ(unzipper->unzip(out, targetPath), 0) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(targetFile(u"DATA\\A.TXT"_s), QByteArray("alpha"));
}

TEST_F(ZipFiles, NamesEntriesBelowTheRootDirectoryAndRecursesWhenAsked) {
    ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
    zipper->setRootDirectory(u"C:\\DATA"_s);
    // With root C:\DATA, the wildcard and relative names resolve below it; without recursion the
    // folder SUB gives only its own "SUB/" entry.
    zipper->addFile(u"*.TXT"_s);
    zipper->addFile(u"SUB"_s);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    EXPECT_EQ(zipped().keys(), (QStringList{u"A.TXT"_s, u"SUB/"_s}));

    zipper->setRecurseFolders(1);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    // The second makeZipFile rebuilds the archive, so its entries are exactly those of this run.
    EXPECT_EQ(zipped().keys(), (QStringList{u"A.TXT"_s, u"SUB/"_s, u"SUB/C.TXT"_s}))
        << "made anew, not added to";
    EXPECT_EQ(zipped().value(u"SUB/C.TXT"_s), QByteArray("gamma"));
}

TEST_F(ZipFiles, UpdatingAddsToTheArchiveAndKeepsWhatIsThere) {
    ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
    zipper->setRootDirectory(u"C:\\DATA"_s);
    zipper->addFile(u"A.TXT"_s);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok);
    zipper->removeFile(u"A.TXT"_s);
    zipper->addFile(u"SUB\\C.TXT"_s);
    // With updating on, the run adds SUB/C.TXT and keeps the A.TXT entry already in the archive,
    // even though A.TXT is no longer listed.
    zipper->setUpdatingZip(1);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    EXPECT_EQ(zipped().keys(), (QStringList{u"A.TXT"_s, u"SUB/C.TXT"_s}));
}

TEST_F(ZipFiles, EncryptsWithThePasswordGiven) {
    ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
    zipper->addFile(u"C:\\DATA\\A.TXT"_s);
    zipper->setEncrypted(1);
    // One answer is queued for the zipper's password prompt; the unzip below needs one of its own.
    prompts.answerText(u"Sesame"_s);
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    EXPECT_EQ(zipped("Sesame").value(u"DATA/A.TXT"_s), QByteArray("alpha"));

    prompts.answerText(u"Sesame"_s);
    ASSERT_EQ(unzipper->unzip(out, targetPath), 0) << unzipper->lastMessage().toStdString();
    EXPECT_EQ(targetFile(u"DATA\\A.TXT"_s), QByteArray("alpha"));

    // Declining the password aborts the run.
    prompts.answerText(std::nullopt);
    EXPECT_EQ(zipper->makeZipFile(), ZipResult::Aborted);
}

TEST_F(ZipFiles, FailuresAnswerACodeAndAMessage) {
    struct Row {
        const char* what;
        std::function<void()> prepare;
        int expected;
        QString said;
    };
    const Row rows[] = {
        {"nothing listed", [] {}, ZipResult::NothingToDo, u"nothing to do"_s},
        {"no archive named",
         [&] {
             zipper->addFile(u"C:\\DATA\\A.TXT"_s);
             zipper->setZipFileName({});
         },
         ZipResult::NoArchiveName, u"no zip file named"_s},
        {"folder of the archive missing", [&] { zipper->addFile(u"C:\\DATA\\A.TXT"_s); },
         ZipResult::CreateFailed, u"cannot open C:\\OUT\\PACK.ZIP"_s},
        {"a name matching nothing",
         [&] {
             // C:\OUT is created only in the last row, so the row before it fails with
             // CreateFailed.
             ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
             zipper->addFile(u"C:\\DATA\\A.TXT"_s);
             zipper->addFile(u"C:\\DATA\\NONE.TXT"_s);
         },
         ZipResult::OpenFailed, u"name not matched: C:\\DATA\\NONE.TXT"_s},
    };
    for (const Row& row : rows) {
        // Each row gets a new zipper, while the platform, its files and the prompts carry over
        // from row to row.
        zipper = std::make_unique<CGZipFiles>(*platform, prompts);
        zipper->setZipFileName(out);
        row.prepare();
        EXPECT_EQ(zipper->makeZipFile(), row.expected) << row.what;
        EXPECT_TRUE(zipper->lastMessage().contains(row.said))
            << row.what << ": " << zipper->lastMessage().toStdString();
    }
    // The last row still wrote the archive with A.TXT, although NONE.TXT matched nothing.
    EXPECT_EQ(zipped().keys(), QStringList{u"DATA/A.TXT"_s}) << "what matched is still zipped";
}

TEST_F(ZipFiles, TakesAtMostOneHundredNamesWithThePlaceholder) {
    ASSERT_TRUE(platform->createFolder(u"C:\\OUT"_s));
    ASSERT_TRUE(platform->createFolder(u"C:\\MANY"_s));
    for (int i = 1; i <= 100; ++i)
        ASSERT_TRUE(
            platform->writeFile(u"C:\\MANY\\F%1.TXT"_s.arg(i, 3, 10, QChar(u'0')), QByteArray::number(i)));
    for (int i = 1; i <= 99; ++i)
        zipper->addFile(u"C:\\MANY\\F%1.TXT"_s.arg(i, 3, 10, QChar(u'0')));
    ASSERT_EQ(zipper->makeZipFile(), ZipResult::Ok) << zipper->lastMessage().toStdString();
    EXPECT_EQ(zipped().size(), 99);

    zipper->addFile(u"C:\\MANY\\F100.TXT"_s);
    EXPECT_EQ(zipper->zipFileCount(), 100);
    // A hundred listed names exceed the limit of 99, so the run is refused and the archive of 99
    // entries stays as it was.
    EXPECT_EQ(zipper->makeZipFile(), ZipResult::BadArguments);
    EXPECT_TRUE(zipper->lastMessage().contains(u"at most 99"_s)) << zipper->lastMessage().toStdString();
    EXPECT_EQ(zipped().size(), 99) << "the archive is left as it was";
}

} // namespace
} // namespace zorbiut::testing
