// What a trade has shown as owned or earned is in the store after every way out of it, a kill included: the toys on an
// undecided table are the player's still, and a deal's coins are paid with the deal.

#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"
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

TEST_F(TradeKeepsTest, ADealsCoinsAndToysAreKeptWhateverComesAfter) {
    const std::vector<WayOut> duringTheExchange{
        {"pop it", leaveForPopIt}, {"back, then home", goHomeFromSettings}, {"a kill", killNow}};
    const std::vector<WayOut> onTheOverlay{{"pop it", leaveForPopIt},
                                           {"the mini-game", leaveForMiniGame},
                                           {"back", goBackHome},
                                           {"the home screen, then a kill", killOnTheHomeScreen},
                                           {"a kill", killNow}};
    for (const bool isOnTheOverlay : {false, true}) {
        for (const WayOut& way : isOnTheOverlay ? onTheOverlay : duringTheExchange) {
            SCOPED_TRACE(format("%s %s", isOnTheOverlay ? "on the overlay:" : "during the exchange:", way.name));
            store().setInt("gCoin", 500);
            // Above its floor, which the next visit would top it up to.
            store().setInt(keyOf(kSixCopies), 6);
            openTable();
            trade::offer(*this, kSixCopies);
            const Stock expected = stockAfterDeal();
            trade::answer(*this, kDeal);
            if (isOnTheOverlay) {
                trade::waitForOverlay(*this);
                EXPECT_TRUE(showsText("Earned:   +100"));
            }

            way.take(*this);
            relaunchToTable();
            EXPECT_EQ(coins(), 600);
            EXPECT_TRUE(showsText("600"));
            EXPECT_EQ(stock(), expected);
        }
    }
}

}  // namespace
}  // namespace brisquel
