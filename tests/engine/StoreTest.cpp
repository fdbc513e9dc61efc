#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "tests/harness/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using brisquel::HandMadeStore;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        // What the store says is an error; other parts of the engine in the same process may log beside it.
        setLogSink([this](LogLevel level, const std::string&, const std::string& text) {
            if (level == LogLevel::Error) log.push_back(text);
        });
    }
    ~StoreTest() override {
        setLogSink(nullptr);
        fs::remove_all(folder);
    }

    /// Each round, a child has `write` store 1, 2, 3 ... from where "last" stands, and is killed at some moment. Then
    /// the store is opened, and `check` is given the last number whose writing the child had finished.
    void killWhileWriting(const std::function<void(int number)>& writeNumber, const std::function<void(int)>& check) {
        std::minstd_rand random(1);
        int acknowledged = 0;
        for (int round = 0; round < 40; ++round) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            const pid_t writer = fork();
            if (writer == 0) writeUntilKilled(writeNumber, ends[1]);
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
            check(acknowledged);
            store.close();
        }
        EXPECT_THAT(log, testing::IsEmpty());
    }

    /// Acknowledges each number through the pipe once `writeNumber` has stored it.
    [[noreturn]] void writeUntilKilled(const std::function<void(int number)>& writeNumber, int pipe) {
        store.open(folder);
        for (int number = store.getInt("last") + 1;; ++number) {
            writeNumber(number);
            if (write(pipe, &number, sizeof number) != sizeof number) _exit(1);
        }
    }

    /// Runs `writes` with the file unable to grow.
    void withFullDisk(const std::function<void()>& writes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit none{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        writes();
        setrlimit(RLIMIT_FSIZE, &room);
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
    const auto writeNumber = [this](int number) {
        store.setInt(format("slot_%d", number % 50), number);
        store.setInt("last", number);
    };
    killWhileWriting(writeNumber, [this](int acknowledged) {
        ASSERT_GE(store.getInt("last"), acknowledged);
        for (int number = std::max(acknowledged - 49, 1); number <= acknowledged; ++number) {
            ASSERT_GE(store.getInt(format("slot_%d", number % 50)), number);
        }
    });
}

TEST_F(StoreTest, AGroupSurvivesAKillWholeOrNotAtAll) {
    const auto writeNumber = [this](int number) {
        EXPECT_TRUE(store.together([&] {
            for (int slot = 0; slot < 10; ++slot) store.setInt(format("slot_%d", slot), number);
            store.setInt("last", number);
        }));
    };
    killWhileWriting(writeNumber, [this](int acknowledged) {
        const int last = store.getInt("last");
        ASSERT_GE(last, acknowledged);
        for (int slot = 0; slot < 10; ++slot) ASSERT_EQ(store.getInt(format("slot_%d", slot)), last) << slot;
    });
}

TEST_F(StoreTest, AGroupIsSeenWithinAtOnceAndElsewhereOnceItIsCommitted) {
    store.open(folder);
    store.setInt("coins", 500);
    int seenElsewhere = 0;
    EXPECT_TRUE(store.together([&] {
        store.setInt("coins", store.getInt("coins") - 300);
        EXPECT_TRUE(store.together([&] { store.setInt("toy", store.getInt("toy") + 4); }));
        EXPECT_EQ(store.getInt("coins"), 200);
        EXPECT_EQ(store.getInt("toy"), 4);
        std::thread([&] { seenElsewhere = store.getInt("coins"); }).join();
    }));
    EXPECT_EQ(seenElsewhere, 500);
    EXPECT_EQ(store.getInt("coins"), 200);

    const auto interrupted = [&] {
        store.setInt("coins", 0);
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(store.together(interrupted), std::runtime_error);
    EXPECT_EQ(store.getInt("coins"), 200);

    store.open(folder);
    EXPECT_EQ(store.getInt("coins"), 200);
    EXPECT_EQ(store.getInt("toy"), 4);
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

TEST_F(StoreTest, AStoreMadeByHandIsKeptAsideWithItsJournalAndTheStoreStartsFresh) {
    for (const HandMadeStore& made : brisquel::kHandMadeStores) {
        SCOPED_TRACE(made.name);
        fs::remove_all(folder);
        log.clear();
        brisquel::makeStore(folder, made.sql);
        EXPECT_EQ(brisquel::quickCheck(folder), "ok");

        store.open(folder);
        EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr(made.tellTale),
                                           HasSubstr("kept as " + file.string() + ".damaged-1, starting afresh"))));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_TRUE(fs::exists(file.string() + ".damaged-1" + suffix)) << suffix;
        }
        EXPECT_EQ(store.getInt("gCoin"), 0);
        store.setInt("gCoin", 5);
        store.open(folder);
        EXPECT_EQ(store.getInt("gCoin"), 5);
        EXPECT_EQ(log.size(), 1u);
        store.close();
    }
}

TEST_F(StoreTest, AFolderServesOneStoreAtATimeAndARefusedOneTouchesNothing) {
    // Damaged, so that a second store which went ahead would move it aside.
    fs::create_directories(folder);
    std::ofstream(file) << std::string(5000, 'x');
    store.open(folder);
    store.setInt("coins", 7);
    const auto filesNow = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
        return names;
    };
    const std::set<std::string> files = filesNow();

    // As a second copy of the game, in a process of its own.
    const pid_t copy = fork();
    if (copy == 0) {
        try {
            Store().open(folder);
            _exit(0);
        } catch (const std::runtime_error& refusal) {
            _exit(std::string(refusal.what()) == "another copy of the game is using it" ? 3 : 1);
        }
    }
    int status = 0;
    waitpid(copy, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_THROW(Store().open(folder), std::runtime_error);
    EXPECT_EQ(filesNow(), files);
    store.setInt("coins", 8);
    EXPECT_EQ(store.getInt("coins"), 8);

    // Opening again, as a host that runs the game a second time does, and once closed, anyone may.
    store.open(folder);
    EXPECT_EQ(store.getInt("coins"), 8);
    store.close();
    Store next;
    next.open(folder);
    EXPECT_EQ(next.getInt("coins"), 8);
}

TEST_F(StoreTest, AFileThatAnotherProgramHoldsRefusesWritesAtOnceAndTakesThemWhenLetGo) {
    constexpr auto kFrame = std::chrono::microseconds(16'667);
    store.open(folder);
    store.setInt("coins", 500);
    log.clear();
    brisquel::ForeignWriter other(folder);
    const auto started = std::chrono::steady_clock::now();
    auto longest = std::chrono::steady_clock::duration();
    for (int toy = 0; toy < 15; ++toy) {
        const auto before = std::chrono::steady_clock::now();
        EXPECT_FALSE(store.setInt(format("toy_%d", toy), 1));
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
    }
    EXPECT_FALSE(store.together([this] { store.setInt("coins", 200); }));
    EXPECT_LT(longest, kFrame);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2 * kFrame);
    EXPECT_EQ(log.size(), 16u);
    EXPECT_EQ(store.getInt("toy_0"), 0);
    EXPECT_EQ(store.getInt("coins"), 500);

    other.letGo();
    EXPECT_TRUE(store.setInt("toy_0", 1));
    EXPECT_TRUE(store.together([this] { store.setInt("coins", 200); }));
    store.open(folder);
    EXPECT_EQ(store.getInt("toy_0"), 1);
    EXPECT_EQ(store.getInt("coins"), 200);
}

TEST_F(StoreTest, AMoveAsideKeepsEveryEarlierKeptFile) {
    // An earlier damaged file whose journal alone is left, and one kept whole.
    fs::create_directories(folder);
    std::ofstream(folder / "settings.db.damaged-1-wal") << "kept";
    for (const char* suffix : {"", "-wal"})
        std::ofstream(folder / ("settings.db.damaged-2" + std::string(suffix))) << "kept";
    brisquel::makeStore(folder, "CREATE TABLE scores(name TEXT)");
    store.open(folder);
    EXPECT_THAT(log, ElementsAre(HasSubstr("kept as " + file.string() + ".damaged-3,")));
    for (const char* kept : {"settings.db.damaged-1-wal", "settings.db.damaged-2", "settings.db.damaged-2-wal"}) {
        std::ifstream in(folder / kept);
        std::string text;
        in >> text;
        EXPECT_EQ(text, "kept") << kept;
    }
    EXPECT_TRUE(fs::exists(folder / "settings.db.damaged-3"));
}

TEST_F(StoreTest, AnUnusableFolderIsAnError) {
    store.open(folder);
    EXPECT_THROW(Store().open(file / "below"), std::runtime_error);
}

TEST_F(StoreTest, AFullDiskRefusesAWriteOrAGroupWholeAndEachIsLoggedOnce) {
    store.open(folder);
    store.setInt("coins", 500);
    bool isStored = true;
    withFullDisk([&] {
        store.setInt("refused", 1);
        isStored = store.together([&] {
            store.setInt("coins", 200);
            store.setInt("toy", 4);
        });
    });
    EXPECT_FALSE(isStored);
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot store \"refused\": "),
                                 HasSubstr("cannot store \"coins\", \"toy\" together: ")));
    const auto expectUnchanged = [this] {
        EXPECT_EQ(store.getInt("refused"), 0);
        EXPECT_EQ(store.getInt("coins"), 500);
        EXPECT_EQ(store.getInt("toy"), 0);
    };
    expectUnchanged();

    store.setInt("later", 2);
    store.open(folder);
    EXPECT_EQ(store.getInt("later"), 2);
    expectUnchanged();
}

}  // namespace
}  // namespace engine
