// What a trade owns is in the store after every way out of it, a kill included: the toys on an undecided table are the
// player's still, and a deal's toys change hands with it. Its coins are paid by a collection alone.

#include "Classes/LCTrade.h"
#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"
#include "tests/harness/ShownBalance.h"
#include "tests/trade/TradeFixture.h"

namespace brisquel {
namespace {

constexpr Toy kSixCopies{0, 2};

/// A way out of the trading game, and where it leads.
struct WayOut {
    const char* name;
    std::function<void(Player&)> take;
};

void leaveForPopIt(Player& player) {
    player.tap("play_game_1.png");
    player.waitFor<PAPopIt>();
}

void goHomeFromSettings(Player& player) {
    player.pressBack();
    player.wait(1);
    player.tap("s_home_btn.png");
    player.waitFor<MainScreen>();
}

void leaveForMiniGame(Player& player) {
    player.tap("lc_mini_game_");
    player.waitUntil([] { return Director::get().isChangingScene(); });
}

void goBackHome(Player& player) {
    player.pressBack();
    player.waitFor<MainScreen>();
}

void killOnTheHomeScreen(Player& player) {
    player.goToBackground();
    player.wait(1);
    player.launch();
}

void killNow(Player& player) {
    player.launch();
}

class TradeKeepsTest : public TradeFixture {
protected:
    /// Starts again, and reads the stock and the balance as the next visit shows them.
    void relaunchToTable() {
        launchToMenu();
        trade::open(*this);
    }
};

TEST_F(TradeKeepsTest, ToysLeftOnAnUndecidedTableAreGivenBackOnEveryWayOut) {
    for (const WayOut& way : {WayOut{"pop it", leaveForPopIt},
                              {"back, then home", goHomeFromSettings},
                              {"the home screen, then a kill", killOnTheHomeScreen},
                              {"a kill", killNow}}) {
        SCOPED_TRACE(way.name);
        store().setInt(keyOf(kSixCopies), 6);
        openTable();
        const Stock before = stock();
        trade::offer(*this, kSixCopies);
        trade::offer(*this, kSixCopies);
        EXPECT_EQ(shownCopiesOf(kSixCopies), 4);

        way.take(*this);
        EXPECT_EQ(stock(), before) << "as soon as the table is left";
        relaunchToTable();
        EXPECT_EQ(stock(), before);
        EXPECT_EQ(shownCopiesOf(kSixCopies), 6);
    }
}

TEST_F(TradeKeepsTest, TheLastCopyOnTheTableComesBackAfterAKillAsDoesAnUnlockMeanwhile) {
    openTable();
    trade::offer(*this, kOnlyCube);
    EXPECT_EQ(shownCopiesOf(kOnlyCube), 0);
    trade::tapUnlock(*this, kOnlyCube);
    wait(1.5);
    EXPECT_EQ(shownCopiesOf(kOnlyCube), 1);
    EXPECT_EQ(coins(), 300);

    launch();
    EXPECT_EQ(copiesOf(kOnlyCube), 2);
    EXPECT_EQ(coins(), 300);
}

void collectThenKill(Player& player) {
    player.tap("lose_tex.png");
    player.launch();
}

TEST_F(TradeKeepsTest, ADealsToysAreKeptWhateverComesAfterAndItsCoinsOnlyByACollection) {
    struct Case {
        WayOut way;
        bool isOnTheOverlay;
        int coins;  ///< What the next visit shows, from 500.
    };
    const Case cases[]{
        {{"pop it", leaveForPopIt}, false, 500},
        {{"back, then home", goHomeFromSettings}, false, 500},
        {{"a kill", killNow}, false, 500},
        {{"pop it", leaveForPopIt}, true, 500},
        {{"the mini-game", leaveForMiniGame}, true, 500},
        {{"back", goBackHome}, true, 500},
        {{"the home screen, then a kill", killOnTheHomeScreen}, true, 500},
        {{"a kill", killNow}, true, 500},
        {{"collect, then a kill at once", collectThenKill}, true, 600},
    };
    for (const auto& [way, isOnTheOverlay, expectedCoins] : cases) {
        SCOPED_TRACE(format("%s %s", isOnTheOverlay ? "on the overlay:" : "during the exchange:", way.name));
        store().setInt("gCoin", 500);
        // Or the sixth deal would bring the rate-us popup.
        store().setBool("FirstTimeRateUs", true);
        // Above its floor, which the next visit would top it up to.
        store().setInt(keyOf(kSixCopies), 6);
        openTable();
        trade::offer(*this, kSixCopies);
        const Stock expected = stockAfterDeal();
        trade::answer(*this, kDeal);
        EXPECT_EQ(coins(), 500) << "the deal offers its coins, and pays none";
        if (isOnTheOverlay) {
            trade::waitForOverlay(*this);
            EXPECT_TRUE(showsText("Earned:   +100"));
            EXPECT_TRUE(showsText("500"));
        }

        way.take(*this);
        relaunchToTable();
        EXPECT_EQ(coins(), expectedCoins);
        EXPECT_TRUE(showsText(std::to_string(expectedCoins)));
        EXPECT_EQ(stock(), expected);
    }
}

TEST_F(TradeKeepsTest, FromTheDealToTheNextTradeTheCounterShowsWhatHasLanded) {
    for (const bool isClaimed : {false, true}) {
        SCOPED_TRACE(isClaimed ? "claim, with a watched video" : "collect");
        store().setBool("FirstTimeRateUs", true);
        openTable();
        trade::offer(*this, kSixCopies);
        const Sprite* deal = sprite("down_btn_2.png");
        waitUntil([deal] { return deal->opacity() == kReady; });
        tap(deal);
        const auto isOverlayReady = [this] { return find<LCTrade>() && Director::get().input().isEnabled(); };
        EXPECT_EQ(watchBalance(*this, "coin_btn.png", "gCoin", {}, isOverlayReady), std::nullopt);
        const int before = coins();
        tap(isClaimed ? "clam_coin_video_btn.png" : "lose_tex.png");
        // Collect's coins fly after its press and land 1.8 s after the tap; a video's, 1.4 s after its end.
        double landsAt = now() - kFrame + 1.8;
        if (isClaimed) {
            finishVideo(true);
            landsAt = now() - kFrame + 1.4;
        }
        const Flight paid{coins() - before, landsAt};
        EXPECT_GE(paid.amount, isClaimed ? 200 : 100);
        const auto isNextTrade = [this] { return !find<LCTrade>() && Director::get().input().isEnabled(); };
        EXPECT_EQ(watchBalance(*this, "coin_btn.png", "gCoin", {paid}, isNextTrade), std::nullopt);
        EXPECT_TRUE(showsText(std::to_string(coins())));
    }
}

}  // namespace
}  // namespace brisquel
