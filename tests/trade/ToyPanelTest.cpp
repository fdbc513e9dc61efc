/*
 * Exercises the strip of toys at the trading table: how many copies the player has, how a locked
 * toy is paid for with coins or a video, and how the strip moves under a finger. The tests open
 * the table, act through the trade helpers, and compare stored copies, coins and the lock's
 * picture. Unlocks take time, so most checks wait first, and some tests act during that gap on
 * purpose. Counts written to the store must be in place before the table opens, since opening tops
 * them up.
 */
#include "Classes/MainScreen.h"
#include "tests/trade/TradeFixture.h"

namespace brisquel {
namespace {

class ToyPanelTest : public TradeFixture {
protected:
    // A toy is named by category and index. This one and kAlsoFor300 cost 300 of the 500 coins a
    // test starts with, so only one of them can be bought.
    static constexpr Toy kFor300{0, 4};
    static constexpr Toy kForAVideo{0, 5};
    static constexpr Toy kAlsoFor300{0, 6};

    /// The picture of the button on a toy's lock, or nothing if the toy is not locked.
    std::string lockButtonOf(Toy toy) {
        const Sprite* box = trade::showToy(*this, toy);
        // The prefix matches coin, greyed and video buttons alike. A button sits two levels below
        // its toy's box, so the grandparent tells whose lock it is.
        for (const Sprite* button : sprites("trade_obj_")) {
            if (button->parent()->parent() == box) return button->picture();
        }
        return "";
    }
};

TEST_F(ToyPanelTest, StartingToysAreToppedUpAtEveryVisit) {
    // Seven is above the starting number and must stay, while minus four must be raised to 3 like
    // its neighbours.
    store().setInt("gPnlObj_0_0", 7);
    store().setInt("gPnlObj_0_1", -4);
    openTable();
    const Stock expected{{0, 7},  {1, 3},  {2, 3},  {3, 3},  {20, 3}, {21, 3}, {22, 3},
                         {40, 2}, {41, 2}, {42, 2}, {60, 1}, {61, 2}, {62, 2}};
    EXPECT_EQ(stock(), expected);
    EXPECT_TRUE(showsText("7"));

    // The only copy goes onto the table, so none is left to show and the toy appears locked.
    // Opening the table again must bring that copy back.
    trade::offer(*this, kOnlyCube);
    EXPECT_EQ(shownCopiesOf(kOnlyCube), 0);
    EXPECT_EQ(lockButtonOf(kOnlyCube), "trade_obj_coin_btn.png");
    openTable();
    EXPECT_EQ(stock(), expected);
}

TEST_F(ToyPanelTest, CoinsUnlockAToyWhileTheyLast) {
    openTable();
    trade::tapUnlock(*this, kFor300);
    wait(0.5);
    // 500 less 300 leaves 200, and the unlock brings 4 copies. That is too little for the second
    // toy, so its button changes picture at once.
    EXPECT_EQ(coins(), 200);
    EXPECT_TRUE(showsText("200"));
    EXPECT_EQ(copiesOf(kFor300), 4);
    EXPECT_EQ(lockButtonOf(kFor300), "");
    EXPECT_EQ(lockButtonOf(kAlsoFor300), "trade_obj_down_coin_btn.png");

    // The button can still be pressed with 200 coins, but the press must bring the message and
    // change neither coins nor copies.
    trade::tapUnlock(*this, kAlsoFor300);
    wait(0.5);
    EXPECT_TRUE(showsText("Not Enough Coins!!!"));
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(copiesOf(kAlsoFor300), 0);
}

TEST_F(ToyPanelTest, OnlyAVideoWatchedToTheEndUnlocksAToy) {
    openTable();
    setVideoAvailable(false);
    trade::tapUnlock(*this, kForAVideo);
    wait(1.5);
    EXPECT_FALSE(isVideoPlaying());

    // The video cut short has to come first: after a full one the toy has copies and there is no
    // lock left to press.
    for (const bool watchedToEnd : {false, true}) {
        setVideoAvailable(true);
        trade::tapUnlock(*this, kForAVideo);
        finishVideo(watchedToEnd);
        wait(1.5);
        EXPECT_EQ(copiesOf(kForAVideo), watchedToEnd ? 4 : 0);
        EXPECT_EQ(lockButtonOf(kForAVideo), watchedToEnd ? "" : "trade_obj_ad_btn.png");
    }
    EXPECT_EQ(coins(), 500);
}

TEST_F(ToyPanelTest, AnUnlockActsOnTheToyWhoseButtonWasPressed) {
    openTable();
    // Taken before the press, so the comparison covers every toy and would show copies that went
    // to the wrong one.
    Stock expected = stock();
    trade::tapUnlock(*this, kFor300);
    // Tapped with no wait after the press, so another toy is touched while the unlock is still
    // under way.
    tap(trade::showToy(*this, {0, 0}));
    wait(1.5);
    expected[kFor300.id()] = 4;
    EXPECT_EQ(stock(), expected);
    EXPECT_EQ(coins(), 200);
}

TEST_F(ToyPanelTest, ARefusalReturnsTheToysOnTheTableAndKeepsWhatWasUnlocked) {
    openTable();
    trade::offer(*this, kOnlyCube);
    trade::tapUnlock(*this, kOnlyCube);
    wait(1.5);
    EXPECT_EQ(shownCopiesOf(kOnlyCube), 1);
    trade::answer(*this, kRefuse);
    // One copy comes from the unlock and one returns from the table, which makes 2.
    EXPECT_EQ(copiesOf(kOnlyCube), 2);
}

TEST_F(ToyPanelTest, AnUnlockThatEndsAfterTheRefusalAddsToTheReturnedToys) {
    openTable();
    trade::offer(*this, kOnlyCube);
    trade::tapUnlock(*this, kOnlyCube);
    // There is no wait before this answer, so the refusal overtakes the unlock. The total must
    // still be 2, with 200 coins paid once.
    trade::answer(*this, kRefuse);
    EXPECT_EQ(copiesOf(kOnlyCube), 2);
    EXPECT_EQ(coins(), 300);
}

TEST_F(ToyPanelTest, TheStripFollowsTheFingerAndRestsBetweenItsEnds) {
    openTable();
    const Vec2 grip = pointIn(find<Trade>(), {668, 120});
    // The extents are the farthest the strip may go left: 2205 is 15 boxes of 147 and 1323 is 9.
    for (const auto& [category, extent] : {std::pair{0, 2205}, {3, 1323}}) {
        const Node* strip = trade::showToy(*this, {category, 0})->parent();
        // At its start the strip has nowhere to go on the right, so this drag must leave it at 0.
        drag(grip, grip + Vec2(90, 0));
        EXPECT_EQ(strip->x(), 0);
        drag(grip, grip - Vec2(148, 0));
        EXPECT_EQ(strip->x(), -148);

        // A fast swipe carries on by one box, and a finger that is put down afterwards leaves the strip there.
        drag(grip, grip - Vec2(200, 0), 2);
        // 148 from the slow drag, 200 from the swipe and 147 for one more box put the strip at
        // -495.
        EXPECT_EQ(strip->x(), -148 - 200 - 147);
        touchDown(grip);
        wait(0.1);
        touchUp(grip);
        EXPECT_EQ(strip->x(), -148 - 200 - 147);

        // A mouse reports many small moves within one frame.
        touchDown(grip);
        // The moves give positions, not steps, so ten of them end 20 to the right and the strip
        // must land at -475. Losing or adding up moves within the frame would show here.
        for (int step = 1; step <= 10; ++step) touchMove(grip + Vec2(2 * step, 0));
        waitFrames(1);
        touchUp(grip + Vec2(20, 0));
        EXPECT_EQ(strip->x(), -148 - 200 - 147 + 20);

        // Four swipes of 600 cover 2400, more than either extent, so the strip must stop at its
        // end and not run past it.
        for (int swipe = 0; swipe < 4; ++swipe) drag(grip, grip - Vec2(600, 0), 3);
        EXPECT_EQ(strip->x(), -extent);
    }
}

TEST_F(ToyPanelTest, AFingerThatTremblesWithinTheSlopLeavesTheStripWhereItIs) {
    openTable();
    const Vec2 grip = pointIn(find<Trade>(), {668, 120});
    const Node* strip = trade::showToy(*this, {0, 0})->parent();
    touchDown(grip);
    // The farthest point is 17 from the start. The way back and the lift must not move the strip
    // either.
    for (const Vec2 tremble : {Vec2(-1, 0), Vec2(-9, 6), Vec2(-17, 0), Vec2(-4, -3)}) {
        touchMove(grip + tremble);
        waitFrames(1);
    }
    touchUp(grip);
    EXPECT_EQ(strip->x(), 0);

    // Past the slop the strip catches up with the finger.
    touchDown(grip);
    for (const float way : {-10.0f, -19.0f, -40.0f}) {
        touchMove(grip + Vec2(way, 0));
        waitFrames(1);
    }
    touchUp(grip + Vec2(-40, 0));
    // The full 40 counts, including the part used up by the slop, so the toy stays under the
    // finger.
    EXPECT_EQ(strip->x(), -40);
}

/// The strip belongs to the finger that gripped it: another finger that goes down on it, slides and lifts neither
/// moves it, nor flings it, nor lets it go. A trip away lets it go.
TEST_F(ToyPanelTest, TheStripFollowsOnlyTheFingerThatGrippedIt) {
    openTable();
    const Vec2 grip = pointIn(find<Trade>(), {668, 120});
    const Vec2 other = pointIn(find<Trade>(), {690, 110});  // Also on the locked toy, clear of its button.
    const Node* strip = trade::showToy(*this, {0, 0})->parent();
    touchDown(grip);
    // A slide only moves a finger that is already down and does not lift it, so the first finger
    // keeps its grip from here on.
    slide(grip, {-60, 0}, 0, 4);
    ASSERT_EQ(strip->x(), -60);
    touchDown(other, 1);
    waitFrames(1);
    slide(other, {60, 0}, 1, 4);
    EXPECT_EQ(strip->x(), -60) << "another finger moved the strip";
    touchUp(other + Vec2(60, 0), 1);
    waitFrames(1);
    // The first finger goes on from where it stopped, 60 to the left, and another 60 must bring
    // the strip to -120.
    slide(grip - Vec2(60, 0), {-60, 0}, 0, 4);
    EXPECT_EQ(strip->x(), -120) << "another finger's lift or touch took the strip away";
    touchUp(grip - Vec2(120, 0));
    waitFrames(1);

    touchDown(grip);
    slide(grip, {-40, 0}, 0, 4);
    // The new grip starts from -120, and 40 more make -160, the value that must survive the trip
    // away.
    ASSERT_EQ(strip->x(), -160);
    goToBackground();
    wait(1);
    returnToForeground();
    wait(1);
    // No new touch comes before this move. Were the old grip still alive, the strip would leave
    // -160.
    touchMove(grip - Vec2(100, 0));
    wait(0.5);
    touchUp(grip - Vec2(100, 0));
    EXPECT_EQ(strip->x(), -160) << "the strip followed a finger that a trip away took";
}

TEST_F(ToyPanelTest, AVideoWatchedToItsEndUnlocksItsToyWhateverComesInTheFirstFrameBack) {
    const std::pair<const char*, std::function<void()>> firstMoves[]{
        {"pop it", [this] { tap("play_game_1.png"); }},
        {"back key", [this] { pressBack(); }},
    };
    for (const auto& [name, move] : firstMoves) {
        SCOPED_TRACE(name);
        // The pass before left 4 copies, and a toy with copies has no lock to press, so the count
        // goes back to 0.
        store().setInt(format("gPnlObj_%d_%d", kForAVideo.category, kForAVideo.index), 0);
        openTable();
        trade::tapUnlock(*this, kForAVideo);
        endVideo(true);
        // Follows the video's end with no wait, so the tap or key competes with the reward for the
        // same moment.
        move();
        wait(2);
        EXPECT_EQ(copiesOf(kForAVideo), 4);
    }
}

TEST_F(ToyPanelTest, OneVideoAtATimeUnlocksOnlyTheToyThatAskedWhileTheTableIsThere) {
    constexpr Toy kFirstForAVideo{0, 12};
    constexpr Toy kAlsoForAVideo{0, 8};
    videoCoversGame = false;  // A slow host, whose videos leave the table in front.
    openTable();
    trade::tapUnlock(*this, kFirstForAVideo);
    wait(1.5);
    // Pressed while the first ask is still open, so it must not start a second video, and the end
    // of the first must not pay this toy.
    trade::tapUnlock(*this, kAlsoForAVideo);
    wait(1.5);
    EXPECT_EQ(std::ranges::count(recorded.hostCalls, "showRewardAd"), 1) << "the first video is on its way";
    finishVideo(true);
    EXPECT_EQ(copiesOf(kFirstForAVideo), 3);
    EXPECT_EQ(copiesOf(kAlsoForAVideo), 0);
    trade::tapUnlock(*this, kAlsoForAVideo);
    wait(1.5);
    finishVideo(true);
    EXPECT_EQ(copiesOf(kAlsoForAVideo), 4) << "once the first video has ended, the second toy may ask";

    trade::tapUnlock(*this, kForAVideo);
    wait(1.5);
    pressBack();
    wait(1);
    // The table is left before the video ends, so the reward finds nobody to pay and the toy stays
    // at 0.
    tap("s_home_btn.png");
    waitFor<MainScreen>();
    finishVideo(true);
    EXPECT_EQ(copiesOf(kForAVideo), 0) << "the table that asked has gone";

    trade::open(*this);
    trade::tapUnlock(*this, kForAVideo);
    wait(5);
    EXPECT_TRUE(isVideoPlaying()) << "the host has not reported within the wait";
    finishVideo(true);
    EXPECT_EQ(copiesOf(kForAVideo), 4) << "a video that ends after the wait still pays its own ask";

    constexpr Toy kTakenOver{0, 10};
    constexpr Toy kClosedEarly{0, 11};
    trade::tapUnlock(*this, kTakenOver);
    // The first ask has gone unanswered for 5 seconds, long enough for another toy to take its
    // place. A pause of 1.5 seconds, as above, was too short for that.
    wait(5);
    trade::tapUnlock(*this, kClosedEarly);
    wait(1.5);
    finishVideo(false);
    EXPECT_EQ(copiesOf(kClosedEarly), 0);
    wait(3.5);
    // This is the end of the older video, reported after the newer one was closed. It must pay
    // neither toy.
    finishVideo(true);
    EXPECT_EQ(copiesOf(kTakenOver), 0) << "an ask that was taken over pays nothing";
    EXPECT_EQ(copiesOf(kClosedEarly), 0) << "nor does its end pay the next, whose own video was closed early";
    EXPECT_EQ(coins(), 500);
}

}  // namespace
}  // namespace brisquel
