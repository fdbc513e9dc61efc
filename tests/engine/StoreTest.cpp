#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        setLogSink([this](LogLevel, const std::string&, const std::string& text) { log.push_back(text); });
    }
    ~StoreTest() override {
        setLogSink(nullptr);
        fs::remove_all(folder);
    }

    /// Writes 1, 2, 3 ... from where the store stands, and acknowledges each write through the pipe.
    [[noreturn]] void writeUntilKilled(int pipe) {
        store.open(folder);
        for (int number = store.getInt("last") + 1;; ++number) {
            store.setInt(format("slot_%d", number % 50), number);
            store.setInt("last", number);
            if (write(pipe, &number, sizeof number) != sizeof number) _exit(1);
        }
    }

    const fs::path folder = fs::temp_directory_path() / format("brisquel-store-%d", getpid());
    const fs::path file = folder / "settings.db";
    std::vector<std::string> log;
    Store store;
};

TEST_F(StoreTest, ValuesOutliveTheProcessAndOtherwiseReadAsNothing) {
    const std::string awkward = "'); DROP TABLE settings; --";
    store.open(folder);
    store.setInt("int", -7);
    store.setBool("bool", true);
    store.setFloat("float", 0.76f);
    store.setString(awkward, awkward);

    store.open(folder);
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_EQ(store.getInt("bool"), 1);
    EXPECT_EQ(store.getFloat("float"), 0.76f);
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getInt("never"), 0);
    EXPECT_EQ(store.getInt(awkward), 0);
    EXPECT_EQ(store.getString("int"), "");
}

TEST_F(StoreTest, EveryAcknowledgedWriteSurvivesAKill) {
    std::minstd_rand random(1);
    int acknowledged = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) writeUntilKilled(ends[1]);
        close(ends[1]);
        // Every other kill may come while the file is still being opened.
        if (round % 2 == 1) {
            ASSERT_EQ(read(ends[0], &acknowledged, sizeof acknowledged), sizeof acknowledged);
        }
        usleep(random() % 15000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &acknowledged, sizeof acknowledged) > 0) continue;
        close(ends[0]);

        store.open(folder);
        ASSERT_GE(store.getInt("last"), acknowledged);
        for (int number = std::max(acknowledged - 49, 1); number <= acknowledged; ++number) {
            ASSERT_GE(store.getInt(format("slot_%d", number % 50)), number);
        }
        store.close();
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(StoreTest, TwoThreadsWriteAtOnce) {
    store.open(folder);
    const auto countUp = [this](const std::string& key) {
        for (int i = 0; i < 500; ++i) store.setInt(key, store.getInt(key) + 1);
    };
    std::thread other(countUp, "host");
    countUp("game");
    other.join();
    store.open(folder);
    EXPECT_EQ(store.getInt("host") + store.getInt("game"), 1000);
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsideAndTheStoreStartsFresh) {
    for (const int damagedByte : {0, 4096}) {
        store.open(folder);
        store.setInt("coins", 5);
        store.close();
        std::fstream(file).seekp(damagedByte) << std::string(200, 'x');

        store.open(folder);
        EXPECT_EQ(store.getInt("coins"), 0);
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("settings.db.damaged-1"), HasSubstr("settings.db.damaged-2")));
    EXPECT_GT(fs::file_size(folder / "settings.db.damaged-1"), 4096);
    EXPECT_GT(fs::file_size(folder / "settings.db.damaged-2"), 4096);
}

TEST_F(StoreTest, AnUnusableFolderIsAnErrorAndAFullDiskIsOnlyLogged) {
    store.open(folder);
    EXPECT_THROW(Store().open(file / "below"), std::runtime_error);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit none{0, room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    store.setInt("refused", 1);
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_THAT(log, ElementsAre(HasSubstr("refused")));
    EXPECT_EQ(store.getInt("refused"), 1);

    store.setInt("later", 2);
    store.open(folder);
    EXPECT_EQ(store.getInt("later"), 2);
}

}  // namespace
}  // namespace engine
