/*
 * Plays the pop-it board through simulated touches and checks bubbles, bonuses, the shop and the
 * overlay that ends a level. Each of the two sides pays one bonus, which is stored at the pop
 * while the plate shows it only after its coins have landed. The flip, the end of the level and a
 * board chosen in the shop are all delayed steps, so many tests act in the gap before one of them
 * lands. The waits are therefore part of what is tested, and changing one may move an action to
 * the other side of a step.
 */
#include "Classes/Economy.h"
#include "Classes/LCPopIt.h"
#include "Classes/MainScreen.h"
#include "Classes/Setting.h"
#include "tests/harness/Disk.h"
#include "tests/harness/ShownBalance.h"
#include "tests/popit/PopItTest.h"

namespace brisquel {
namespace {

using namespace popit_moves;
using testing::AnyOf;
using testing::ElementsAre;

using BoardTest = PopItTest;

TEST_F(BoardTest, ABubblePopsOnceOnTheTouchItselfAndTheFirstPopEndsTheHintForGood) {
    Sprite* first = readyBubbles(*this).front();
    EXPECT_EQ(sprite("hand1.png")->position(), first->position());
    touchDown(pointOf(first));
    // Checked before the finger lifts, since the pop must come with the touch itself.
    EXPECT_EQ(first->picture(), "tap_1_1.png");
    touchUp(pointOf(first));
    // A second tap on the popped bubble must add neither a sound nor a vibration.
    tap(first);
    EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 1);
    EXPECT_THAT(recorded.vibrations, ElementsAre(0.02f));
    wait(1);
    EXPECT_FALSE(shows("hand1.png") || shows("partical_blast") || shows("hand_tap_round.png"));

    // The hint must stay away after a restart too, so its end has to be remembered beyond this
    // scene.
    relaunch();
    EXPECT_FALSE(shows("hand1.png"));
}

TEST_F(BoardTest, EachSidePaysJustAfterItsHalfAndNothingPopsDuringTheFlip) {
    choose(*this, 3);  // 27 bubbles
    const Vec2 firstBubble = pointOf(readyBubbles(*this).front());
    // Half of 27 rounds down to 13, and the bonus comes on pop 15, so 14 pops pay nothing yet.
    pop(*this, 14);
    EXPECT_EQ(coins(), 500);
    pop(*this, 1);
    const int first = coins() - 500;
    EXPECT_THAT(first, AnyOf(25, 50));

    pop(*this, 12);
    // The first side is finished with 15 + 12 = 27 pops. Tapping through the flip must leave the
    // sound count at 27.
    for (int frame = 0; frame < 80; ++frame) tap(firstBubble);
    EXPECT_EQ(timesHeard("sfx-pop3.mp3"), 27);
    wait(0.2);
    pop(*this, 14);
    EXPECT_EQ(coins(), 500 + first);
    pop(*this, 1);
    EXPECT_THAT(coins() - 500 - first, AnyOf(50, 75));
}

TEST_F(BoardTest, TheOverlayShowsWhatTheBoardPaidWhenTheStoreRefusedABonus) {
    for (const bool bothRefused : {false, true}) {
        SCOPED_TRACE(bothRefused ? "both bonuses refused" : "the first bonus refused");
        Disk disk;
        // An old value makes it visible whether the overlay reads the store or what this board
        // really paid.
        store().setInt("gCoinWon", 300);  // As the last deal of the trade left it.
        relaunch();
        const int before = coins();
        // Stops one pop short of the bonus, so that the disk is full exactly when the bonus is to
        // be stored.
        pop(*this, readyCount() / 2 + 1);
        disk.fillAfter(0);
        pop(*this, 1);
        // With room again, the second side can pay; otherwise the refusal lasts until the level is
        // won.
        if (!bothRefused) disk.makeRoom();
        EXPECT_EQ(coins(), before);

        winLevel(*this);
        disk.makeRoom();
        const int paid = coins() - before;
        if (bothRefused) {
            EXPECT_EQ(paid, 0);
            // Nothing could be written, so the old 300 is still stored while the overlay has to
            // show 0.
            EXPECT_EQ(store().getInt("gCoinWon"), 300);
        } else {
            EXPECT_THAT(paid, AnyOf(50, 75));
            EXPECT_EQ(store().getInt("gCoinWon"), paid);
        }
        EXPECT_TRUE(showsText(format("Earned:    +%d", paid)));
        // Expects one error for each refused bonus and empties the list for the next round.
        EXPECT_THAT(std::exchange(recorded.errors, {}), testing::SizeIs(bothRefused ? 2 : 1));
    }
}

TEST_F(BoardTest, ThePlateShowsABonusOnlyOnceItsCoinsHaveLandedWhateverIsBoughtMeanwhile) {
    scrollTo(*this, 8);
    pop(*this, readyCount() / 2 + 1);
    const int before = coins();
    pop(*this, 1);
    // The store already holds the bonus, but its coins reach the plate 1.4 seconds after the pop.
    const Flight bonus{coins() - before, now() + 1.4};
    ASSERT_GT(bonus.amount, 0);
    // The purchase falls within the flight, so the plate has to take off the price without showing
    // the bonus early.
    tapUnlock(*this, 8);
    // Watching goes on for half a second after the landing, to catch a late or doubled count.
    const auto isLanded = [&] { return now() > bonus.landsAt + 0.5; };
    EXPECT_EQ(watchBalance(*this, "coin_btn.png", "gCoin", {bonus}, isLanded), std::nullopt);
    EXPECT_EQ(coins(), before + bonus.amount - economy::kPopItBoardPrice);
    EXPECT_EQ(numberOn(*this, "coin_btn.png"), coins());
}

// The price is tested against the stored balance, so a purchase may spend coins that are still on their way.
TEST_F(BoardTest, ThePlateShowsNoLessThanNothingWhenAPurchaseSpendsABonusStillOnItsWay) {
    // The board can be bought only with the bonus. With a bonus of 25 the store keeps 5 after the
    // purchase; less the 25 still in flight that would be -20, and the plate has to show 0.
    const int shortOfThePrice = economy::kPopItBoardPrice - 20;
    store().setInt("gCoin", shortOfThePrice);
    relaunch();
    scrollTo(*this, 8);
    pop(*this, readyCount() / 2 + 1);
    pop(*this, 1);
    const double landsAt = now() + 1.4;
    tapUnlock(*this, 8);
    wait(0.6);
    ASSERT_EQ(coins(), shortOfThePrice + stored::coinsWon.get() - economy::kPopItBoardPrice);
    EXPECT_EQ(numberOn(*this, "coin_btn.png"), 0);
    wait(landsAt - now() + 0.1);
    EXPECT_EQ(numberOn(*this, "coin_btn.png"), coins());
}

TEST_F(BoardTest, ARebuildDropsAPendingFlipAndPaysAnew) {
    pop(*this, 35);
    tap(thumbnail(*this, 1));
    wait(0.25);
    pop(*this, 1);
    waitUntil([this] { return showsBoard(1); }, 0.3);
    pop(*this, 3);
    // Long enough for a leftover flip to show itself by changing the number of bubbles that remain
    // after the three pops.
    wait(2);
    EXPECT_EQ(readyCount(), 25);

    const int before = coins();
    winLevel(*this);
    // A full set of bonuses is at least 25 for the first side and 50 for the second.
    EXPECT_GE(coins() - before, 75);
}

TEST_F(BoardTest, TheOverlayWaitsForSettingsOpenedAfterTheLastPop) {
    popSide(*this);
    popSide(*this);
    // The back key opens the settings while the end of the level is still pending.
    pressBack();
    wait(3);
    EXPECT_FALSE(find<LCPopIt>());
    tap("s_close_btn.png");
    waitFor<LCPopIt>();
    EXPECT_TRUE(isPushScene);
    EXPECT_FALSE(find<Setting>());
}

// The board that the shop builds and the level end of the board just popped: whichever lands first takes the screen,
// and the other step dies with the board that it was for.
TEST_F(BoardTest, AShopChoiceInTheSecondAfterTheLastPopEitherReplacesTheBoardOrComesTooLate) {
    struct Choice {
        const char* name;
        std::function<void(Player&)> make;
        // Seconds from the last pop to the choice. A design or tab takes a moment to land, so this
        // decides whether it comes before or after the end of the level.
        double afterLastPop;
        int replacement;  ///< The board that plays next, or -1 if the overlay opens.
    };
    const Choice choices[]{
        {"a design, landing before the end", [](Player& player) { player.tap(thumbnail(player, 1)); }, 0.1, 1},
        {"a tab, landing before the end", [](Player& player) { tapTab(player, 1); }, 0.1, 25},
        {"a design, landing after the end", [](Player& player) { player.tap(thumbnail(player, 1)); }, 0.8, -1},
        {"a tab, landing after the end", [](Player& player) { tapTab(player, 1); }, 0.9, -1},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        relaunch();
        const int start = coins();
        popSide(*this);
        popSide(*this);
        const int paid = coins() - start;
        // The stored winnings cover both sides, not just the last bonus.
        EXPECT_EQ(paid, store().getInt("gCoinWon"));
        wait(choice.afterLastPop);
        choice.make(*this);
        wait(3);
        // Whichever step wins, the bonuses stay paid and are not paid again.
        EXPECT_EQ(coins(), start + paid);
        if (choice.replacement >= 0) {
            EXPECT_FALSE(find<LCPopIt>());
            EXPECT_TRUE(showsBoard(choice.replacement));
            EXPECT_EQ(readyCount(), std::ssize(popit::board(choice.replacement).bubbles));
            continue;
        }
        ASSERT_TRUE(find<LCPopIt>());
        EXPECT_TRUE(showsText(format("Earned:    +%d", paid)));
        // A choice that came too late must leave no trace: play goes on with board 0 and all its
        // bubbles.
        keepPlaying(*this);
        EXPECT_TRUE(showsBoard(0));
        EXPECT_EQ(readyCount(), std::ssize(popit::board(0).bubbles));
    }
}

TEST_F(BoardTest, TheOverlayIgnoresTheBackKeyAtFirstAndThenLeavesAtOnce) {
    popSide(*this);
    popSide(*this);
    // The overlay is already open but does not take input yet, so this first press must be
    // ignored.
    wait(2.6);
    pressBack();
    ASSERT_TRUE(find<LCPopIt>());
    waitForInput();
    pressBack();
    EXPECT_TRUE(find<MainScreen>());
}

TEST_F(BoardTest, WithNoBoardSelectedTheShopAndTheHomeButtonStillWork) {
    // The nearest numbers below and above the valid boards; the scene has to open without bubbles
    // and still let the shop pick a board.
    for (const int nonsense : {-1, popit::kBoardCount}) {
        whichSubLevel = nonsense;
        cutTo(PAPopIt::createScene());
        wait(1.2);
        EXPECT_EQ(readyCount(), 0);
        choose(*this, 2);
        EXPECT_EQ(readyCount(), 28);
    }
    goHome(*this);
}

}  // namespace
}  // namespace brisquel
