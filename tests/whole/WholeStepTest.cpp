// A step that writes several keys, such as a purchase and its price, is stored whole or not at all: the disk is pulled
// away before each of its writes in turn, or fills up in the middle of it.

#include <utility>

#include "Classes/BubbleJigsaw.h"
#include "tests/harness/Disk.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/PopItMoves.h"
#include "tests/harness/ShownBalance.h"
#include "tests/harness/StoreFiles.h"
#include "tests/harness/TangramMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
#include "tests/harness/WaterMoves.h"

namespace brisquel {
namespace {

namespace fs = std::filesystem;
using Rows = std::map<std::string, std::string>;
using testing::HasSubstr;

// The indices return in the store key `gPnlObj_0_4`, which `kToyBoughtWithCoins` asks for to learn
// whether the toy is owned. Change the two together.
constexpr Toy kToyFor300{0, 4};
// It is the last number of `gPnlPopIt_0_8`, the key that tells whether the board is owned.
constexpr int kBoardFor300 = 8;
// Numbered from 0 to 8. Number 0 is not counted as something to buy, so at most eight can be
// locked or drawn.
constexpr int kThemes = 9;

// The sprites all share one picture, so the lock is told by its parent: only a lock that hangs
// directly on `box` counts, not one deeper in its tree.
bool showsLockOn(const Player& player, const Node* box) {
    return std::ranges::any_of(player.sprites("panel_box_lock.png"),
                               [box](const Sprite* lock) { return lock->parent() == box; });
}

// Reads `gWtrTheme_0_1` to `gWtrTheme_0_8`. The draw picks the theme, so a purchase is known by
// this count, not by a certain key.
int ownedThemes() {
    int owned = 0;
    for (int theme = 1; theme < kThemes; ++theme) owned += Store::get().getBool(format("gWtrTheme_0_%d", theme));
    return owned;
}

/// One step of a player, from an empty store.
struct Step {
    // Ends the test's name through `nameOf`, so it must be unique within a table and consist of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    /// To where the step is one touch away.
    std::function<void(Player&)> reach;
    /// The touch, and the wait for what it does.
    std::function<void(Player&)> take;
    /// Keys that a step of their own writes in the meantime.
    std::vector<std::string> apart = {};

    // Of a purchase only
    const char* balance = "";
    // Empty unless the step is a purchase, and calling an empty function throws. A step that goes
    // into `kPurchases` must therefore set this, `showsOwned` and `balance`.
    std::function<bool()> isOwned = {};
    // Asks the screen, where `isOwned` asks the store, so that a test can hold the two against
    // each other. It may move the screen to find the thing.
    std::function<bool(Player&)> showsOwned = {};
};

// The three purchases are constants of their own because both `kSteps` and `kPurchases` copy them.
// They must stay above those arrays, since the objects of a file are initialized in the order of
// their definitions.
const Step kToyBoughtWithCoins{
    .name = "ToyBoughtWithCoins",
    .reach =
        [](Player& player) {
            Store::get().setBool("isDemo", true);
            player.launchToMenu();
            trade::open(player);
        },
    .take =
        [](Player& player) {
            trade::tapUnlock(player, kToyFor300);
            player.wait(0.5);
        },
    .balance = "gCoin",
    .isOwned = [] { return Store::get().getInt("gPnlObj_0_4") > 0; },
    .showsOwned = [](Player& player) { return !showsLockOn(player, trade::showToy(player, kToyFor300)); },
};

const Step kBoardBoughtWithCoins{
    .name = "BoardBoughtWithCoins",
    .reach =
        [](Player& player) {
            player.launchToMenu();
            popit_moves::open(player);
            player.wait(0.1);
            // Part of reaching the step and not of taking it, so that `take` begins with the touch
            // itself.
            popit_moves::scrollTo(player, kBoardFor300);
        },
    .take =
        [](Player& player) {
            popit_moves::tapUnlock(player, kBoardFor300);
            player.wait(0.6);
        },
    .balance = "gCoin",
    .isOwned = [] { return Store::get().getBool("gPnlPopIt_0_8"); },
    .showsOwned =
        [](Player& player) { return !showsLockOn(player, popit_moves::thumbnail(player, kBoardFor300)->parent()); },
};

const Step kThemeDrawnWithWaterCoins{
    .name = "ThemeDrawnWithWaterCoins",
    .reach =
        [](Player& player) {
            water_moves::launchToLevel(player, 0, 0);
            // Given before the chooser opens and before a test starts to copy or fill the disk, so
            // this write is no part of the step.
            Store::get().setInt("gCoinWtrSort", 150);
            water_moves::openThemeChooser(player);
        },
    .take =
        [](Player& player) {
            player.tap("h_0_unlock_random_btn.png");
            player.wait(2.5);
        },
    .apart = {"gWtr", "isThemeChange"},
    .balance = "gCoinWtrSort",
    .isOwned = [] { return ownedThemes() > 0; },
    .showsOwned = [](Player& player) { return std::ssize(player.sprites("h_lock_btn.png")) < kThemes - 1; },
};

// Steps for `KillTest`. `reach` must make all the writes that only prepare, since every write
// during `take` is a moment at which the game is killed. FirstStart has nothing to prepare: there
// the launch itself is the step.
const Step kSteps[]{
    kToyBoughtWithCoins,
    kBoardBoughtWithCoins,
    kThemeDrawnWithWaterCoins,
    {.name = "FirstStart", .reach = [](Player&) {}, .take = [](Player& player) { player.launch(); }},
    {.name = "TradeAccepted",
     .reach =
         [](Player& player) {
             Store::get().setBool("isDemo", true);
             player.launchToMenu();
             trade::open(player);
             trade::offer(player, {0, 2});
         },
     .take =
         [](Player& player) {
             trade::answer(player, kDeal);
             player.wait(1);
         }},
    {.name = "PopItBonus",
     .reach =
         [](Player& player) {
             player.launchToMenu();
             popit_moves::open(player);
             player.wait(0.1);
             // The bonus comes with the first pop after more than half of them.
             popit_moves::pop(player, std::ssize(popit_moves::readyBubbles(player)) / 2 + 1);
         },
     .take =
         [](Player& player) {
             // With 20 bubbles ready, `reach` has popped 20 / 2 + 1 = 11 of them, and this is the
             // twelfth.
             popit_moves::pop(player, 1);
             player.wait(0.1);
         }},
    // The phone may kill the game before it comes back from the video.
    {.name = "BoardUnlockedByAVideoThatEndsWhileTheGameIsAway",
     .reach =
         [](Player& player) {
             player.launchToMenu();
             popit_moves::open(player);
             player.wait(0.1);
             popit_moves::tapUnlock(player, 4);
             // The video has to be playing before the game goes away, so that its end in `take` is
             // reported to a game in the background.
             player.waitUntil([&] { return player.isVideoPlaying(); });
             player.goToBackground();
         },
     .take =
         [](Player& player) {
             // The game is not brought back in this step, so what the video earned has to be
             // stored while it is still away.
             player.finishVideo(true);
             player.wait(0.5);
         }},
    // The tenth level of a pack earns an extra tube as well.
    {.name = "WaterLevelEnd",
     .reach = [](Player& player) { water_moves::launchToLevel(player, 0, 9); },
     .take = water_moves::winLevel,
     .apart = {"gRateusCnt"}},
    // The buttons that pay what a result offers.
    {.name = "WaterNext",
     .reach =
         [](Player& player) {
             water_moves::launchToLevel(player, 0, 3);
             water_moves::winLevel(player);
         },
     .take =
         [](Player& player) {
             player.tap("lc_next_btn.png");
             player.wait(0.1);
         }},
    {.name = "TilePairNext",
     .reach =
         [](Player& player) {
             tilepair::openLevel(player, 1);
             tilepair::winLevel(player);
         },
     .take =
         [](Player& player) {
             tilepair::tapWhenReady(player, "com_btn_hn_1.png");
             player.wait(0.1);
         }},
    {.name = "DealCollected",
     .reach =
         [](Player& player) {
             Store::get().setBool("isDemo", true);
             player.launchToMenu();
             trade::open(player);
             trade::makeDeal(player);
         },
     .take =
         [](Player& player) {
             player.tap("lose_tex.png");
             player.wait(0.1);
         }},
    {.name = "TilePairLevelEnd",
     .reach =
         [](Player& player) {
             tilepair::openLevel(player, 1);
             // Leaves the last pair for `take`, so that the writes of the level's end fall within
             // the step.
             tilepair::pairDownTo(player, 1);
         },
     .take = tilepair::winLevel,
     .apart = {"gStar", "gRateusCnt"}},
    // The eighth level stores the chest's plain prize with the level.
    {.name = "TilePairLevelEndWithChest",
     .reach =
         [](Player& player) {
             tilepair::openLevel(player, 1);
             // Seven levels are counted already, and the one about to be won makes 7 + 1 = 8.
             Store::get().setInt("gZW5PGBPer", 7);
             tilepair::pairDownTo(player, 1);
         },
     .take = tilepair::winLevel,
     .apart = {"gStar", "gRateusCnt"}},
    {.name = "TangramLevelEndWithChest",
     .reach =
         [](Player& player) {
             player.launchToMenu();
             Store::get().setBool("isBblTanDemo", true);
             Store::get().setInt("gBblTanPro", 7);
             player.openFromMenu("mini_game_icon.png");
             tangram_moves::chooseMode(player, 0);
             tangram_moves::placePieces(player);
             tangram_moves::popBubbles(player, 1);
         },
     .take =
         [](Player& player) {
             tangram_moves::popBubbles(player);
             player.wait(1);
         },
     .apart = {"gRateusCnt"}},
};

// The steps that have a price. `FullDiskTest` reads `balance`, `isOwned` and `showsOwned` of each,
// which the other steps leave empty.
const Step kPurchases[]{kToyBoughtWithCoins, kBoardBoughtWithCoins, kThemeDrawnWithWaterCoins};

std::string nameOf(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of `Step`.
// Without it, a failure would print the bytes of the struct.
void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

/// The disk lies under the store from the first launch on.
class WholeStepTest : public GameTest, public testing::WithParamInterface<Step> {
protected:
    /// Starts again on these files, and returns what the store then holds, leaving out the keys of other steps.
    Rows launchAndRead(const fs::path& files) {
        // The rows are read after the launch, so they include whatever the launch itself has
        // written. Rows are comparable only if they all come through here.
        launchOn(files);
        Rows rows = storeRows(dataFolder());
        // A kill may fall between the step and a write that stands apart from it. With the level
        // stored and `gRateusCnt` not yet, the rows would match neither end, though the step
        // itself is whole.
        for (const std::string& key : GetParam().apart) rows.erase(key);
        return rows;
    }

    Disk disk;
    // Only the path is set here. `FullDiskTest` creates the folder before it launches on it.
    const fs::path emptyFolder = dataFolder() / "empty";
};

/// The keys in which the step's two ends differ, as `rows` holds them.
std::string mixture(const Rows& rows, const Rows& undone, const Rows& whole) {
    // A missing key reads as "nothing", so a key that the step adds or removes shows up as a
    // difference too.
    const auto valueIn = [](const Rows& some, const std::string& key) {
        const auto row = some.find(key);
        return row == some.end() ? std::string("nothing") : row->second;
    };
    // The union of both ends' keys. `insert` keeps the value that is there already, which does not
    // matter, as only the keys are used below. A key that neither end holds is not listed.
    Rows keys = undone;
    keys.insert(whole.begin(), whole.end());
    std::string text;
    for (const auto& [key, value] : keys) {
        const std::string before = valueIn(undone, key);
        const std::string after = valueIn(whole, key);
        // What the step does not change says nothing about where it was cut.
        if (before == after) continue;
        const std::string now = valueIn(rows, key);
        text += format("\n  %s = %s (%s)", key.c_str(), now.c_str(),
                       now == before  ? "as before"
                       : now == after ? "as after"
                                      : ("neither " + before + " nor " + after).c_str());
    }
    return text;
}

using KillTest = WholeStepTest;

// The step is taken once, and the store is copied before each of its writes. Every copy is then
// launched as if the game had died there, and must equal one of two ends: the first copy, or the
// store after the step. A toy stored while `gCoin` still has its old value would equal neither.
TEST_P(KillTest, AKillBeforeAnyOfItsWritesLeavesTheStepWholeOrUndone) {
    const Step& step = GetParam();
    step.reach(*this);
    const Rows reached = storeRows(dataFolder());
    // Only now, so that no write of `reach` counts as a moment of the step.
    disk.copyBeforeEachWrite(dataFolder(), dataFolder() / "kills");
    step.take(*this);
    const std::vector<fs::path> kills = disk.stopCopying();
    // If nothing were stored, both ends would be the same and the comparisons below would prove
    // nothing.
    ASSERT_NE(storeRows(dataFolder()), reached) << "the step has stored nothing";
    const fs::path end = dataFolder() / "end";
    // Must come before the first `launchAndRead`, since the launches there move the game on from
    // the state that the step left.
    copyStore(dataFolder(), end);

    // A restart repeats the steps of every launch, which a first start that was cut short has still to finish.
    const Rows undone = launchAndRead(kills.at(0));
    // Launched like the copies, so that what a launch adds stands on both sides of the comparison.
    const Rows whole = launchAndRead(end);
    for (const fs::path& kill : kills) {
        const Rows rows = launchAndRead(kill);
        EXPECT_TRUE(rows == undone || rows == whole)
            << "killed before write " << kill.filename() << ":" << mixture(rows, undone, whole);
    }
}

// The empty prefix keeps the suite's plain name, as in `KillTest.<test>/FirstStart`.
INSTANTIATE_TEST_SUITE_P(, KillTest, testing::ValuesIn(kSteps), nameOf);

using FullDiskTest = WholeStepTest;

// For a purchase of two separate writes, round 0 would refuse both, round 1 would let one through,
// and round 2 would take all and end the test. In every round, goods and price must go together in
// the store, on the screen and after a restart.
TEST_P(FullDiskTest, APurchaseThatTheDiskRefusesIsNeitherPaidForNorShownAsOwned) {
    const Step& purchase = GetParam();
    fs::create_directories(emptyFolder);
    // With room for more writes each time, until the disk takes the whole purchase.
    for (int room = 0; room < 100; ++room) {
        SCOPED_TRACE(format("the disk is full after %d writes", room));
        launchOn(emptyFolder);
        purchase.reach(*this);
        // Read after `reach`, which may set the balance itself, and before the disk can refuse
        // anything.
        const int balance = store().getInt(purchase.balance);
        // Counts from here, so the writes of `reach` use up none of the room.
        disk.fillAfter(room);
        purchase.take(*this);
        // The restart below needs a disk that takes writes again.
        disk.makeRoom();

        const bool isOwned = purchase.isOwned();
        const int paid = balance - store().getInt(purchase.balance);
        // Both or neither: owned with nothing paid fails, and so does paid with nothing owned.
        EXPECT_EQ(isOwned, paid > 0) << "paid " << paid;
        EXPECT_EQ(purchase.showsOwned(*this), isOwned);
        // The counter must show what the store holds: the old balance after a refusal, the reduced
        // one after a purchase.
        EXPECT_TRUE(showsText(std::to_string(balance - paid)));
        // One touch may report one refusal at most, however many writes it has.
        EXPECT_LE(recorded.errors.size(), 1u);
        for (const std::string& error : recorded.errors) EXPECT_THAT(error, HasSubstr("full"));
        if (room == 0) {
            EXPECT_FALSE(isOwned) << "a disk that is full from the start took the purchase";
        }

        // The checks above could be met by values held in memory alone. A new launch shows what
        // the disk kept.
        launch();
        EXPECT_EQ(purchase.isOwned(), isOwned) << "after a restart";
        EXPECT_EQ(store().getInt(purchase.balance), balance - paid) << "after a restart";
        // A round without an error means that the disk took every write, so more room would change
        // nothing. The exchange also empties the list for the next round.
        if (std::exchange(recorded.errors, {}).empty()) return;
    }
    ADD_FAILURE() << "the disk never took the purchase";
}

INSTANTIATE_TEST_SUITE_P(, FullDiskTest, testing::ValuesIn(kPurchases), nameOf);

/// A level of a game with levels, won and left for the next.
struct LevelEnd {
    const char* name;
    std::function<void(Player&)> reach;
    // Called a second time after `leave`, so it must work on the level that `leave` ends on as
    // well as on the one that `reach` opens.
    std::function<void(Player&)> win;
    std::function<void(Player&)> leave;
    // The key of a number that must rise by one with a stored win and stay as it is with a refused
    // one.
    const char* progress;
    /// The counter of levels towards a chest, and the balance that the chest pays into, where the game has one.
    const char* chest = nullptr;
    // Set together with `chest`, or not at all.
    const char* prize = nullptr;
    /// What `leave` pays into that balance besides, as the result shows it.
    std::function<int(const Player&)> leavingPays = [](const Player&) { return 0; };
};

void PrintTo(const LevelEnd& end, std::ostream* out) {
    *out << end.name;
}

// `RefusedLevelAfterChestTest` picks its rows by index, so a row put in before the last must be
// followed by a change there.
const LevelEnd kLevelEnds[]{
    {"Water", [](Player& player) { water_moves::launchToLevel(player, 0, 3); }, water_moves::winLevel,
     water_moves::leaveOverlay, "gWSPCrntLvl_0"},
    {"TilePair", [](Player& player) { tilepair::openLevel(player, 1); }, tilepair::winLevel, tilepair::leaveOverlay,
     "gLZW5P", "gZW5PGBPer", "gGems",
     // Next pays the level's gems, which are no part of the level's end.
     [](const Player& player) {
         // Read off the screen, so it works only while the result shows: the last child of the
         // gems' picture must be a label that begins with a number, or `stoi` throws.
         return std::stoi(static_cast<const Label&>(*player.sprite("l_gems.png")->children().back()).text());
     }},
    {"Tangram",
     [](Player& player) {
         player.launchToMenu();
         Store::get().setBool("isBblTanDemo", true);
         whichBblLevel = whichSubLevel = 0;
         cutTo(BubbleJigsaw::createScene());
         player.waitForInput();
     },
     tangram_moves::winLevel, tangram_moves::leaveOverlay, "gCrntBblTan_0", "gBblTanPro", "gBTHint"},
};

class RefusedLevelEndTest : public GameTest, public testing::WithParamInterface<LevelEnd> {
protected:
    Disk disk;
};

// The level is won twice: first on a full disk, where neither progress nor chest may come, then
// with room, where both must. The second win shows that the refusal has left the game playable and
// the chest's count where it was.
TEST_P(RefusedLevelEndTest, IsToldOfOnTheScreenAndTheGameGoesOn) {
    const LevelEnd& end = GetParam();
    end.reach(*this);
    // This level would fill the chest.
    if (end.chest) store().setInt(end.chest, 7);
    // Without a chest this is 0 before and after, so the row for Water passes the same checks.
    const auto prize = [&end] { return end.prize ? Store::get().getInt(end.prize) : 0; };
    const int progress = store().getInt(end.progress);
    const int balance = prize();
    disk.fillAfter(0);
    end.win(*this);
    EXPECT_TRUE(showsText("Oops! That was not saved."));
    // As long as the wait after the second win, by whose end the chest does show. Its absence here
    // is thus no matter of time.
    wait(2);
    EXPECT_FALSE(shows("h_box_close.png")) << "a chest that the store does not have";
    // Before leaving, because Next may pay into the store, and that payment is expected to arrive.
    disk.makeRoom();
    // Must be read before `leave` takes the result away.
    const int paidOnLeaving = end.leavingPays(*this);
    end.leave(*this);
    EXPECT_EQ(store().getInt(end.progress), progress);
    EXPECT_EQ(prize(), balance + paidOnLeaving) << "the chest's prize came with the refused level";
    // `Each` also accepts an empty list; it is the notice on the screen that proves the refusal.
    // The exchange clears the list for the second win.
    EXPECT_THAT(std::exchange(recorded.errors, {}), testing::Each(HasSubstr("full")));

    end.win(*this);
    EXPECT_FALSE(showsText("Oops! That was not saved."));
    EXPECT_EQ(store().getInt(end.progress), progress + 1);
    if (end.chest) {
        wait(2);
        EXPECT_TRUE(shows("h_box_close.png")) << "the chest comes with the stored level";
    }
}

INSTANTIATE_TEST_SUITE_P(, RefusedLevelEndTest, testing::ValuesIn(kLevelEnds),
                         [](const auto& end) { return std::string(end.param.name); });

using RefusedLevelAfterChestTest = RefusedLevelEndTest;

// The counter starts at 8, full from the level before. The refused win leaves it there, and the
// result must not take that old 8 for a chest of its own.
TEST_P(RefusedLevelAfterChestTest, OffersTheChestOfTheLevelBeforeNoMore) {
    const LevelEnd& end = GetParam();
    end.reach(*this);
    // The level before filled the chest, which has been given.
    store().setInt(end.chest, 8);
    const int balance = store().getInt(end.prize);
    disk.fillAfter(0);
    end.win(*this);
    wait(2);
    EXPECT_FALSE(shows("h_box_close.png")) << "a chest that the store does not have";
    EXPECT_FALSE(showsText("100 %"));
    disk.makeRoom();
    const int paidOnLeaving = end.leavingPays(*this);
    end.leave(*this);
    EXPECT_EQ(store().getInt(end.prize), balance + paidOnLeaving);
    // Neither raised nor started over, since the win was not stored.
    EXPECT_EQ(store().getInt(end.chest), 8);
    EXPECT_THAT(std::exchange(recorded.errors, {}), testing::Each(HasSubstr("full")));
}

// Only the rows with a chest, since the test uses `chest` and `prize` without asking whether they
// are null.
INSTANTIATE_TEST_SUITE_P(, RefusedLevelAfterChestTest, testing::Values(kLevelEnds[1], kLevelEnds[2]),
                         [](const auto& end) { return std::string(end.param.name); });

/// A button that pays what a result offers, and the balance that it pays into.
struct Collection {
    const char* name;
    std::function<void(Player&)> reach;
    const char* button;
    const char* balance;
    const char* counter;
    // Its number of plays stands for the flights, so it must be the sound that this button's
    // reward makes on its way to the counter.
    const char* flightSound;
};

void PrintTo(const Collection& collection, std::ostream* out) {
    *out << collection.name;
}

const Collection kCollections[]{
    {"WaterNext",
     [](Player& player) {
         water_moves::launchToLevel(player, 0, 3);
         water_moves::winLevel(player);
     },
     "lc_next_btn.png", "gCoinWtrSort", "h_coin_btn.png", "coin go effect.mp3"},
    {"TilePairNext",
     [](Player& player) {
         tilepair::openLevel(player, 1);
         tilepair::winLevel(player);
         // The test taps the button without waiting for it, so `reach` has to end with the button
         // ready.
         player.waitUntil([&] { return player.shows("com_btn_hn_1.png"); });
         player.wait(0.2);
     },
     "com_btn_hn_1.png", "gGems", "gems_btn.png", "collect.mp3"},
    {"DealCollected",
     [](Player& player) {
         Store::get().setBool("isDemo", true);
         player.launchToMenu();
         trade::open(player);
         trade::makeDeal(player);
     },
     "lose_tex.png", "gCoin", "coin_btn.png", "coin go effect.mp3"},
};

class RefusedCollectionTest : public GameTest, public testing::WithParamInterface<Collection> {
protected:
    Disk disk;
};

// The disk stays full to the end, so the way to the next screen must work without a single write.
// The counter is watched all along that way, not just at its end.
TEST_P(RefusedCollectionTest, IsToldOfFliesNothingAndTheGameGoesOn) {
    const Collection& collection = GetParam();
    collection.reach(*this);
    const int balance = store().getInt(collection.balance);
    // Remembered only to be compared, as the scene is replaced during the test.
    const Node* result = Director::get().scene();
    const int flights = timesHeard(collection.flightSound);
    disk.fillAfter(0);
    tap(collection.button);
    EXPECT_TRUE(showsText("Oops! That was not saved."));
    // A new scene alone is not enough: the game goes on only once it takes input again.
    const auto isNextScreen = [&] { return Director::get().scene() != result && Director::get().input().isEnabled(); };
    EXPECT_EQ(watchBalance(*this, collection.counter, collection.balance, {}, isNextScreen), std::nullopt);
    EXPECT_EQ(store().getInt(collection.balance), balance);
    EXPECT_EQ(timesHeard(collection.flightSound), flights) << "nothing flies to the counter";
    EXPECT_THAT(std::exchange(recorded.errors, {}), testing::Each(HasSubstr("full")));
}

INSTANTIATE_TEST_SUITE_P(, RefusedCollectionTest, testing::ValuesIn(kCollections),
                         [](const auto& collection) { return std::string(collection.param.name); });

/// A write that the store refuses while the next screen is set up is told on that screen, which is the one the child
/// sees: the trade's top-up of its starting toys, the water board's undos.
TEST_F(GameTest, ARefusalWhileTheNextScreenIsSetUpIsToldOnThatScreen) {
    for (const char* button : {"play_game_0.png", "mini_game_1.png"}) {
        SCOPED_TRACE(button);
        // One for each round, made before the launch, so that the full disk of the first round
        // does not reach into the second.
        Disk disk;
        launchToMenu();
        // These must be stored before the disk fills up, or they would be refused themselves.
        store().setBool("isDemo", true);
        store().setBool("isWtrSortDemo", true);
        disk.fillAfter(0);
        openFromMenu(button);
        EXPECT_TRUE(showsText("Oops! That was not saved."));
        // The notice has to outlast the change of screens: it still shows after 2 s and is gone
        // after 2 + 3 = 5 s.
        wait(2);
        EXPECT_TRUE(showsText("Oops! That was not saved.")) << "the notice left at once";
        wait(3);
        EXPECT_FALSE(showsText("Oops! That was not saved."));
        EXPECT_THAT(std::exchange(recorded.errors, {}), testing::Each(HasSubstr("full")));
    }
}

}  // namespace
}  // namespace brisquel
