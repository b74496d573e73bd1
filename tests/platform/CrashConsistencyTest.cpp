#include "platform/HostFile.h"
#include "support/HostFiles.h"
#include "support/TempWorkstation.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zorbiut::platform;
using zorbiut::testing::readHostFile;
using zorbiut::testing::TempWorkstation;

namespace {

// A save killed at any moment (SIGKILL: no clean-up of ours runs) leaves the
// file as it was or as it was to be, byte for byte, and nothing that the
// workstation would list beside it.
class CrashConsistency : public testing::Test {
protected:
    static constexpr int kills = 30;

    void SetUp() override {
        ws.builder().drive('C', DriveType::Fixed).file(file, before).registryValue(key, u"v"_s, u"before"_s);
        platform = ws.open();
        ASSERT_TRUE(platform);
    }

    // Runs save(n) for n = 0, 1, 2... in a child process until it is killed
    // after a random delay; check() runs after each kill.
    void killSavesAtRandom(const std::function<void(HostPlatform&, int)>& save,
                           const std::function<void()>& check) {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
        for (int round = 0; round < kills; ++round) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                auto own = HostPlatform::open(ws.profilePath(), nullptr);
                for (int n = 0; own; ++n)
                    save(*own, n);
                ::_exit(3);
            }
            ::usleep(useconds_t(delayMicroseconds(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";
            check();
            if (HasFailure())
                return;
        }
    }

    const QString file = uR"(C:\ZRBGROUP\GUIZORBI\HAFAZA.INI)"_s;
    const QString key = uR"(HKEY_CURRENT_USER\Software\Zorbiut)"_s;
    // Large enough that a kill often lands in the middle of writing one.
    const QByteArray before = QByteArray(300000, 'o');
    const QByteArray versions[2] = {QByteArray(900000, 'a'), QByteArray(1200000, 'b')};
    TempWorkstation ws;
    std::unique_ptr<HostPlatform> platform;
};

TEST_F(CrashConsistency, AKilledFileSaveLeavesTheOldFileOrTheNew) {
    killSavesAtRandom(
        [this](HostPlatform& host, int n) { host.replaceFile(file, versions[n % 2]); },
        [this] {
            const QByteArray now = readHostFile(platform->hostPath(file));
            EXPECT_TRUE(now == before || now == versions[0] || now == versions[1])
                << "a file of " << now.size() << " bytes";
            EXPECT_EQ(platform->list(uR"(C:\ZRBGROUP\GUIZORBI\*.*)"_s), QStringList{u"HAFAZA.INI"_s});
            // What the host holds beyond it is a marked leftover of a killed save.
            const QDir folder(QFileInfo(platform->hostPath(file)).absolutePath());
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
                EXPECT_TRUE(name == u"HAFAZA.INI" || isReplacementLeftover(name)) << name.toStdString();
        });
    // The next start reads what is there and saves over it as ever.
    const auto next = ws.reopen();
    ASSERT_TRUE(next);
    ASSERT_TRUE(next->replaceFile(file, "after"));
    EXPECT_EQ(next->readFile(file), QByteArray("after"));
}

TEST_F(CrashConsistency, AKilledRegistrySaveLeavesTheOldRegistryOrTheNew) {
    const QString big[2] = {QString(400000, u'a'), QString(500000, u'b')};
    killSavesAtRandom([&](HostPlatform& host, int n) { host.setRegistryValue(key, u"v"_s, big[n % 2]); },
                      [&] {
                          QString error;
                          const auto again = HostPlatform::open(ws.profilePath(), &error);
                          ASSERT_TRUE(again) << error.toStdString();
                          const auto value = again->registryValue(key, u"v"_s);
                          ASSERT_TRUE(value);
                          const QString text = std::get<QString>(*value);
                          EXPECT_TRUE(text == u"before"_s || text == big[0] || text == big[1])
                              << "a value of " << text.size() << " characters";
                      });
}

} // namespace
