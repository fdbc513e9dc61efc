/*
 * Plays the overlay that follows a trade and checks what its buttons pay, when they pay and where
 * they lead. One fixture starts each test with a deal made and its 100 coins still unpaid; the
 * other leaves that to the test, so that either overlay can be left. Balances are read from the
 * store, which carries over between rounds, so loops that pay compare with a balance taken at the
 * round's start.
 */
#include "Classes/LCTrade.h"
#include "Classes/LvlBblTangram.h"
#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"
#include "Classes/TilePair.h"
#include "Classes/TilePairDemo.h"
#include "Classes/WtrSort.h"
#include "Classes/WtrSortDemo.h"
#include "tests/trade/TradeFixture.h"

namespace brisquel {
namespace {

constexpr const char* kClaim = "clam_coin_video_btn.png";
constexpr const char* kDecline = "lose_tex.png";

class TradeOverlayTest : public TradeFixture {
protected:
    /// Makes a deal that earns 100 coins.
    void SetUp() override {
        openTable();
        trade::makeDeal(*this);
    }

    // Finds the number on the claim button by skipping its caption; 0 means that the button has no
    // number label.
    int shownBonus() const {
        for (const auto& child : sprite(kClaim)->children()) {
            const auto* label = dynamic_cast<Label*>(child.get());
            if (label && label->text() != "Claim") return std::stoi(label->text());
        }
        return 0;
    }

    // Taps as soon as the bar shows this bonus, since the arrow moves on. The current scale must
    // contain it.
    void claimAt(int bonus) {
        waitUntil([&] { return shownBonus() == bonus; });
        tap(kClaim);
    }

    // The change of scene has to begin before the search for a Trade, or one from the round that
    // is ending could satisfy it.
    void waitForNextTrade() {
        waitUntil(isLeaving);
        waitFor<Trade>();
        EXPECT_FALSE(find<LCTrade>());
    }
};

TEST_F(TradeOverlayTest, DecliningPaysTheDealsCoinsOnceAtTheTap) {
    EXPECT_TRUE(showsText("Earned:   +100"));
    EXPECT_EQ(coins(), 500) << "the deal offers its coins; a collection pays them";
    tap(kDecline);
    // This tap meets a collection already under way: 500 + 100 stays 600, not 700.
    tap(kDecline);
    EXPECT_EQ(coins(), 600);
    EXPECT_TRUE(showsText("500")) << "until the coins land";
    // The store is paid at the tap, the counter when the coins land 1.8 s later, so 1.9 s is just
    // past the landing.
    wait(1.9);
    EXPECT_TRUE(showsText("600"));
    EXPECT_NEAR(waitUntil(isLeaving), 0.5, 0.05);
    waitForNextTrade();
    EXPECT_EQ(coins(), 600);
}

// The end of a video that covered the game comes in before a tap or the back key of the first frame back can act.
TEST_F(TradeOverlayTest, AVideoWatchedToItsEndPaysItsBonusWhateverComesInTheFirstFrameBack) {
    const std::pair<const char*, std::function<void()>> firstMoves[]{
        {"collect", [this] { tap(kDecline); }},
        {"back key", [this] { pressBack(); }},
        {"pop it", [this] { tap("play_game_1.png"); }},
    };
    for (const auto& [name, move] : firstMoves) {
        SCOPED_TRACE(name);
        if (!find<LCTrade>()) {
            openTable();
            trade::makeDeal(*this);
        }
        const int beforeClaim = coins();
        waitUntil([this] { return shownBonus() > 0; });
        tap(kClaim);
        const int bonus = shownBonus();
        endVideo(true);
        move();
        wait(3);
        EXPECT_GT(bonus, 0);
        EXPECT_EQ(coins() - beforeClaim, 100 + bonus) << "the deal's coins and the bonus";
    }
}

TEST_F(TradeOverlayTest, AWatchedVideoAddsTheBonusThatWasShownOnScalesThatAlternate) {
    claimAt(400);
    wait(3);
    finishVideo(true);
    tap(kClaim);
    tap(kDecline);
    EXPECT_EQ(shownBonus(), 400);
    waitForNextTrade();
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(store().getBool("gRCoin"));

    trade::makeDeal(*this);
    // The first scale shows 300, 400 and 500, so 100 can only come up on the other one. 1000 + 100
    // + 100 makes 1200.
    claimAt(100);
    finishVideo(true);
    EXPECT_EQ(coins(), 1200);
    EXPECT_FALSE(store().getBool("gRCoin"));
}

TEST_F(TradeOverlayTest, AnUnfinishedVideoRestartsTheBarAndNoVideoPaysNoBonus) {
    claimAt(300);
    finishVideo(false);
    EXPECT_EQ(shownBonus(), 500);
    EXPECT_EQ(sprite("m_arrow.png")->x(), 384);
    EXPECT_EQ(coins(), 500);

    // Without a video the claim is a plain collection: 500 + 100, and the 400 on the bar is not
    // added.
    setVideoAvailable(false);
    claimAt(400);
    waitForNextTrade();
    EXPECT_EQ(coins(), 600);
}

TEST_F(TradeOverlayTest, ClaimAndDeclineTogetherPayOnce) {
    struct Case {
        bool hasVideo;
        double untilDecline;
    };
    videoCoversGame = false;  // A slow host, so that Decline can land while Claim's video is on its way.
    // Decline follows a claim without a video, a claim whose video has not begun, and one whose
    // video is already playing. Each round pays the deal's 100 and no bonus.
    for (const auto [hasVideo, untilDecline] : {Case{false, 0.1}, {true, 0.1}, {true, 1.0}}) {
        const int before = coins();
        setVideoAvailable(hasVideo);
        tap(kClaim);
        wait(untilDecline);
        tap(kDecline);
        wait(0.6);
        EXPECT_EQ(isVideoPlaying(), untilDecline > 0.4) << "a claim that is overtaken starts no video";
        if (isVideoPlaying()) finishVideo(true);
        waitForNextTrade();
        EXPECT_EQ(coins(), before + 100) << "Collect overtook the video";
        trade::makeDeal(*this);
    }
}

TEST_F(TradeOverlayTest, APressedCollectPaysWhateverComesNext) {
    struct Case {
        const char* pressed;
        const char* thenTapped;  ///< Or the back key, if none.
    };
    // Claim collects plainly when there is no video.
    setVideoAvailable(false);
    for (const auto [pressed, thenTapped] : {Case{kDecline, nullptr},
                                             {kDecline, "play_game_1.png"},
                                             {kDecline, "lc_mini_game_"},
                                             {kClaim, nullptr},
                                             {kClaim, "play_game_1.png"}}) {
        const int before = coins();
        tap(pressed);
        // The collection is still running when the second move comes, as the scene changes only
        // about 2.4 s after a press.
        wait(0.12);
        thenTapped ? tap(thenTapped) : pressBack();
        wait(3);
        EXPECT_EQ(coins(), before + 100) << pressed << ", then " << (thenTapped ? thenTapped : "back");
        openTable();
        trade::makeDeal(*this);
    }
}

TEST_F(TradeOverlayTest, TheBonusStillMatchesTheArrowsZoneAfterFiveMinutes) {
    // A zone is 78.2 wide. An arrow 100 from the middle is 1.28 zones out, which rounds to 1 and
    // gives 400.
    constexpr float kZone = 391.0f / 5;
    wait(300);
    std::set<int> seen;
    for (int frame = 0; frame < 90; ++frame, waitFrames(1)) {
        const float zones = std::abs(sprite("m_arrow.png")->x() - 384) / kZone;
        // This close to a border, rounding could pick either neighbour, so the frame is passed
        // over.
        const bool isOnABorder = std::abs(zones - std::round(zones)) > 0.49f;
        if (isOnABorder) continue;
        EXPECT_EQ(shownBonus(), 500 - 100 * std::lround(zones));
        seen.insert(shownBonus());
    }
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(TradeOverlayTest, BothOverlaysShareOneRotationOfMiniGames) {
    // The deal in SetUp offers 1, the refusal after it 2, the next deal 3 and the refusal after
    // that 1 again, so the number carries over between the two overlays.
    for (const int offered : {1, 2, 3, 1}) {
        EXPECT_TRUE(shows(format("lc_mini_game_%d_icon.png", offered)));
        EXPECT_EQ(store().getInt("WhichMiniGame"), offered);
        trade::leaveOverlay(*this);
        offered == 2 ? trade::makeDeal(*this) : trade::refuseDeal(*this);
    }
}

class TradeExitsTest : public TradeFixture {
protected:
    /// Leaves each of the two overlays, while it offers this mini-game, by a button that must lead to `Game`.
    template <class Game>
    void leaveBothBy(const std::string& button, int offered) {
        for (const auto playTrade : {trade::makeDeal, trade::refuseDeal}) {
            // The overlay moves the stored number on before it offers a game: 0 leads to 1, and 2
            // leads to 3.
            store().setInt("WhichMiniGame", offered - 1);
            openTable();
            playTrade(*this);
            tap(button);
            waitFor<Game>();
        }
    }
};

TEST_F(TradeExitsTest, TheOtherGamesOpenFromEitherOverlayAndNothingIsPaid) {
    store().setBool("FirstTimeRateUs", true);  // Or the sixth deal would bring the rate-us popup.
    leaveBothBy<PAPopIt>("play_game_1.png", 1);
    EXPECT_EQ(whichLevel, 1);
    leaveBothBy<LvlBblTangram>("lc_mini_game_", 1);
    EXPECT_EQ(whichLevel, 2);
    leaveBothBy<WtrSortDemo>("lc_mini_game_", 2);
    leaveBothBy<TilePairDemo>("lc_mini_game_", 3);
    // With these flags set, offers 2 and 3 open the games themselves in place of their demos.
    store().setBool("isWtrSortDemo", true);
    store().setBool("isFTZW5P", true);
    leaveBothBy<WtrSort>("lc_mini_game_", 2);
    leaveBothBy<TilePair>("lc_mini_game_", 3);
    EXPECT_EQ(coins(), 500);
}

TEST_F(TradeExitsTest, TheBackKeyCutsToTheMenuOnceTheOverlayTakesInput) {
    for (const TradeAnswer decision : {kRefuse, kDeal}) {
        openTable();
        trade::offer(*this, {0, 2});
        trade::answer(*this, decision);
        waitUntil([] { return isPushScene; });
        // The press at 1.5 s must do nothing, and the one 0.4 s later must act. The menu is then
        // there with no transition running, hence a cut.
        wait(1.5);
        pressBack();
        EXPECT_FALSE(find<MainScreen>());
        wait(0.4);
        pressBack();
        EXPECT_TRUE(find<MainScreen>());
        EXPECT_FALSE(isLeaving());
        EXPECT_EQ(coins(), 500);
    }
}

TEST_F(TradeExitsTest, TheTablesPopItButtonOpensTheFirstBoardAtOnce) {
    openTable();
    // A leftover board number, which the button has to set back to 0.
    whichSubLevel = 7;
    tap("play_game_1.png");
    EXPECT_TRUE(find<PAPopIt>());
    EXPECT_EQ(whichSubLevel, 0);
}

}  // namespace
}  // namespace brisquel
