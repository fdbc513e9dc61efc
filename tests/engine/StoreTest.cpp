/*
 * Runs a Store on real files in a temporary folder and opens it again to see what the files really
 * hold. Where a test needs another process, to be killed while writing, to act as a second copy or
 * to lose its rights, it forks a child, which reports through a pipe or its exit status and leaves
 * by _exit, so that it does not run on into the remaining tests. The errors the store logs are
 * gathered in a list and compared with the ones expected, so an unexpected error fails those tests
 * as well.
 */
#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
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
        // The sink captures `this`, so it has to go before the fixture does.
        setLogSink(nullptr);
        fs::remove_all(folder);
    }

    /// Each round, a child has `write` store 1, 2, 3 ... from where "last" stands, and is killed at some moment. Then
    /// the store is opened, and `check` is given the last number whose writing the child had finished.
    void killWhileWriting(const std::function<void(int number)>& writeNumber, const std::function<void(int)>& check) {
        // The fixed seed gives the same series of pauses on each run.
        std::minstd_rand random(1);
        // Kept from round to round: if a child is killed before it acknowledges anything, the
        // number from earlier rounds must still hold.
        int acknowledged = 0;
        for (int round = 0; round < 40; ++round) {
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            // The store is closed in this process at each fork, so the child can open the folder
            // for itself. What the child logs goes into its own copy of `log`.
            const pid_t writer = fork();
            if (writer == 0) writeUntilKilled(writeNumber, ends[1]);
            // While this process held a writing end, the reads below would never come to the end
            // of the pipe.
            close(ends[1]);
            // Every other kill may come while the file is still being opened.
            if (round % 2 == 1) {
                ASSERT_EQ(read(ends[0], &acknowledged, sizeof acknowledged), sizeof acknowledged);
            }
            usleep(random() % 15000);
            kill(writer, SIGKILL);
            // Waiting until the child is gone closes the last writing end, so the loop below
            // drains the pipe and stops, leaving the last number sent. An int is small enough for
            // a pipe to take whole, so a kill cannot leave half of one.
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
        // The child may have stored a number and been killed before sending it. With 41
        // acknowledged and 42 stored, the next child goes on from 43, which is why the checks
        // allow "last" to be ahead of the acknowledged number.
        for (int number = store.getInt("last") + 1;; ++number) {
            writeNumber(number);
            if (write(pipe, &number, sizeof number) != sizeof number) _exit(1);
        }
    }

    /// Runs `writes` with the file unable to grow.
    void withFullDisk(const std::function<void()>& writes) {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit drops to 0. The hard one stays, so the old limit can be set again
        // without special rights. The limit holds for the whole process, not just for the store's
        // file.
        const rlimit none{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        writes();
        setrlimit(RLIMIT_FSIZE, &room);
    }

    static constexpr int kRefusedAsACopy = 3;

    /// Opens the folder as a second copy of the game does, in a process of its own. Returns 0 if it was let in,
    /// `kRefusedAsACopy` if it was refused for the copy that holds the folder, and 1 for any other refusal.
    int secondCopy() const {
        const pid_t copy = fork();
        if (copy == 0) {
            try {
                Store().open(folder);
                _exit(0);
            } catch (const std::runtime_error& refusal) {
                // The wording is compared in full, so a change to the store's message turns this
                // status into 1.
                _exit(std::string(refusal.what()) == "another copy of the game is using it" ? kRefusedAsACopy : 1);
            }
        }
        int status = 0;
        waitpid(copy, &status, 0);
        return WEXITSTATUS(status);
    }

    /// Why a store cannot open `at`, or nothing.
    static std::string refusalOf(const fs::path& at) {
        // The temporary store is gone at the end of the statement, so an attempt that succeeds
        // does not keep hold of the folder.
        try {
            Store().open(at);
            return "";
        } catch (const std::runtime_error& refusal) {
            return refusal.what();
        }
    }

    /// Goes on as a user who owns the folder and what the store made in it, but nothing else there; as root, as nobody.
    void asPlainUser() const {
        // File permissions do not bind root, so tests that rely on them must first give root up.
        // That cannot be undone in the process, so this belongs in a forked child.
        if (geteuid() != 0) return;
        constexpr uid_t kNobody = 65534;
        bool isHandedOver = chown(folder.c_str(), kNobody, kNobody) == 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() == "settings.lock") continue;
            isHandedOver = isHandedOver && chown(entry.path().c_str(), kNobody, kNobody) == 0;
        }
        // The group goes first, because after setuid the process may no longer change it. Status 4
        // is one the callers do not use themselves.
        if (!isHandedOver || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(4);
    }

    // The process id keeps test processes that run side by side apart. It is read once, when the
    // fixture is built, so a forked child still uses its parent's folder.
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
    // A value of another kind reads as nothing too: text that is no number gives 0, and a number
    // asked for as a string gives "".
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
        // The last 50 acknowledged numbers fall into 50 different slots. With 120 acknowledged, 71
        // to 120 are checked: slot 21 must hold at least 71 and slot 20 at least 120. A slot may
        // hold more, if the child got further before the kill.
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
        // The slots are compared with "last" as stored, not with the acknowledged number: a group
        // committed but not yet acknowledged is fine, a mixture of two groups is not.
        for (int slot = 0; slot < 10; ++slot) ASSERT_EQ(store.getInt(format("slot_%d", slot)), last) << slot;
    });
}

TEST_F(StoreTest, AGroupIsSeenWithinAtOnceAndElsewhereOnceItIsCommitted) {
    store.open(folder);
    store.setInt("coins", 500);
    int seenElsewhere = 0;
    EXPECT_TRUE(store.together([&] {
        store.setInt("coins", store.getInt("coins") - 300);
        // A group inside a group becomes part of the outer one; "toy" was never set, so it counts
        // from 0 to 4.
        EXPECT_TRUE(store.together([&] { store.setInt("toy", store.getInt("toy") + 4); }));
        EXPECT_EQ(store.getInt("coins"), 200);
        EXPECT_EQ(store.getInt("toy"), 4);
        // The join keeps this read inside the group, before the commit, so the other thread must
        // still find 500.
        std::thread([&] { seenElsewhere = store.getInt("coins"); }).join();
    }));
    EXPECT_EQ(seenElsewhere, 500);
    EXPECT_EQ(store.getInt("coins"), 200);

    const auto interrupted = [&] {
        store.setInt("coins", 0);
        throw std::runtime_error("interrupted");
    };
    // The exception passes through `together`, and the 0 written before it is undone.
    EXPECT_THROW(store.together(interrupted), std::runtime_error);
    EXPECT_EQ(store.getInt("coins"), 200);

    store.open(folder);
    EXPECT_EQ(store.getInt("coins"), 200);
    EXPECT_EQ(store.getInt("toy"), 4);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(StoreTest, TwoThreadsWriteAtOnce) {
    store.open(folder);
    // Reading and then writing is two steps, so each thread counts under a key of its own. With a
    // shared key, one thread could overwrite the other's count and the sum would fall short of
    // 1000.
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
        // A plain fstream opens for reading and writing without emptying the file, so just these
        // 200 bytes change. It is closed at the end of the statement, before the store opens the
        // file.
        std::fstream(file).seekp(damagedByte) << std::string(200, 'x');

        store.open(folder);
        EXPECT_EQ(store.getInt("coins"), 0);
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("settings.db.damaged-1"), HasSubstr("settings.db.damaged-2")));
    // The kept files must still have their contents, not just their names.
    EXPECT_GT(fs::file_size(folder / "settings.db.damaged-1"), 4096);
    EXPECT_GT(fs::file_size(folder / "settings.db.damaged-2"), 4096);
}

TEST_F(StoreTest, AStoreMadeByHandIsKeptAsideWithItsJournalAndTheStoreStartsFresh) {
    for (const HandMadeStore& made : brisquel::kHandMadeStores) {
        SCOPED_TRACE(made.name);
        fs::remove_all(folder);
        log.clear();
        brisquel::makeStore(folder, made.sql);
        // SQLite finds nothing wrong with the file, so the store must turn it away for what it
        // holds, not for damage.
        EXPECT_EQ(brisquel::quickCheck(folder), "ok");

        store.open(folder);
        EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr(made.tellTale),
                                           HasSubstr("kept as " + file.string() + ".damaged-1, starting afresh"))));
        // SQLite finds a journal by the name of its database, so all three files have to move
        // under the same new name.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_TRUE(fs::exists(file.string() + ".damaged-1" + suffix)) << suffix;
        }
        EXPECT_EQ(store.getInt("gCoin"), 0);
        store.setInt("gCoin", 5);
        store.open(folder);
        EXPECT_EQ(store.getInt("gCoin"), 5);
        // The second open recognises the store's own file and moves nothing aside, so no line is
        // added.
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

    EXPECT_EQ(secondCopy(), kRefusedAsACopy);
    // A second Store object in the same process is refused just like another process.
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

TEST_F(StoreTest, NoChangeToALockFileBesideTheStoreLetsASecondCopyIn) {
    const fs::path lockFile = folder / "settings.lock";
    const std::pair<const char*, std::function<void()>> changes[]{
        {"deleted", [&] { fs::remove(lockFile); }},
        {"replaced",
         [&] {
             // Renaming over the old file leaves the name leading to a different file, while the
             // open store may still hold the old one.
             std::ofstream(folder / "new.lock") << "new";
             fs::rename(folder / "new.lock", lockFile);
         }},
        {"made a folder",
         [&] {
             fs::remove(lockFile);
             fs::create_directory(lockFile);
         }},
    };
    store.open(folder);
    // The store stays open throughout and each change builds on the one before, so the hold on the
    // folder must not hang on what bears the lock file's name.
    for (int coins = 0; const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(secondCopy(), kRefusedAsACopy);
        EXPECT_TRUE(store.setInt("coins", ++coins));
        EXPECT_EQ(store.getInt("coins"), coins);
    }
}

TEST_F(StoreTest, ALockFileThatThePlayerCannotWriteStopsNothing) {
    store.open(folder);
    store.setInt("coins", 7);
    store.close();
    // As a run as another user, or as root, leaves it.
    std::ofstream(folder / "settings.lock") << "";
    fs::permissions(folder / "settings.lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const pid_t player = fork();
    if (player == 0) {
        asPlainUser();
        try {
            Store plain;
            plain.open(folder);
            // The child leaves without closing its store, so the 8 read by the parent below must
            // have been written by setInt itself.
            _exit(plain.getInt("coins") == 7 && plain.setInt("coins", 8) ? 0 : 1);
        } catch (const std::exception& refusal) {
            std::fprintf(stderr, "%s\n", refusal.what());
            _exit(2);
        }
    }
    int status = 0;
    waitpid(player, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    store.open(folder);
    EXPECT_EQ(store.getInt("coins"), 8);
}

TEST_F(StoreTest, NoOtherProgramCanTakeTheFileFromAnOpenStoreSoNoWriteWaitsForOne) {
    store.open(folder);
    store.setInt("coins", 500);
    // The braces matter: with round brackets this statement would declare a variable named
    // `folder`.
    EXPECT_THROW(brisquel::ForeignWriter{folder}, std::runtime_error);
    for (int toy = 0; toy < 15; ++toy) EXPECT_TRUE(store.setInt(format("toy_%d", toy), 1));
    EXPECT_TRUE(store.together([this] { store.setInt("coins", 200); }));
    EXPECT_THAT(log, testing::IsEmpty());
    store.open(folder);
    EXPECT_EQ(store.getInt("toy_14"), 1);
    EXPECT_EQ(store.getInt("coins"), 200);
}

TEST_F(StoreTest, AFileThatAnotherProgramHoldsAtTheStartIsRefusedInWordsAndTakenOnceLetGo) {
    store.open(folder);
    store.setInt("coins", 500);
    store.close();
    brisquel::ForeignWriter other(folder);
    try {
        store.open(folder);
        ADD_FAILURE() << "opened a file that another program holds";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("another program is using " + file.string()));
    }
    other.letGo();
    // The same Store object must be usable again after a refused open.
    store.open(folder);
    EXPECT_EQ(store.getInt("coins"), 500);
    EXPECT_TRUE(store.setInt("coins", 200));
}

TEST_F(StoreTest, AMoveAsideKeepsEveryEarlierKeptFile) {
    // An earlier damaged file whose journal alone is left, and one kept whole.
    fs::create_directories(folder);
    std::ofstream(folder / "settings.db.damaged-1-wal") << "kept";
    for (const char* suffix : {"", "-wal"})
        std::ofstream(folder / ("settings.db.damaged-2" + std::string(suffix))) << "kept";
    brisquel::makeStore(folder, "CREATE TABLE scores(name TEXT)");
    store.open(folder);
    // Number 1 counts as taken although just its journal is left; a database moved there would be
    // paired with a foreign journal. The comma at the end keeps a number such as 30 from matching.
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
    // Nothing can lie below a plain file, so this folder cannot be made.
    EXPECT_THROW(Store().open(file / "below"), std::runtime_error);
}

TEST_F(StoreTest, WhatKeepsTheStoreFromItsFilesIsNamedWithWhatToDo) {
    for (const char* part : {"settings.db", "settings.db-wal"}) {
        fs::remove_all(folder);
        fs::create_directories(folder / part);
        EXPECT_EQ(refusalOf(folder),
                  (folder / part).string() + " is a folder, where the game keeps a file; move it away");
    }

    fs::remove_all(folder);
    store.open(folder);
    store.close();
    const pid_t player = fork();
    if (player == 0) {
        asPlainUser();
        fs::permissions(file, fs::perms::owner_read);
        const bool saysFile =
            refusalOf(folder) == file.string() + " is read-only; give this user the right to write to it";
        // The file is still read-only here, so the message about the folder has to come before the
        // one about the file. Without the right to write, the owner can list the folder but create
        // nothing in it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        const bool saysFolder =
            refusalOf(folder) == "this user may not write in it; give them the right to, or use another folder";
        _exit(saysFile && saysFolder ? 0 : 1);
    }
    int status = 0;
    waitpid(player, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child's change stays on the disk, and a plain user could not empty the folder afterwards
    // without this.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(StoreTest, AFullDiskRefusesAWriteOrAGroupWholeAndEachIsLoggedOnce) {
    store.open(folder);
    store.setInt("coins", 500);
    // Starts as true, so that the false expected below can come only from `together`.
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
    // Checked once in the running store and once after opening again, with a successful write
    // between, so a refused value cannot come to light later.
    store.open(folder);
    EXPECT_EQ(store.getInt("later"), 2);
    expectUnchanged();
}

}  // namespace
}  // namespace engine
