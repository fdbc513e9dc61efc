#include "Classes/RewardedVideo.h"
#include "tests/popit/PopItTest.h"

namespace brisquel {
namespace {

using namespace popit_moves;

class ShopTest : public PopItTest {
protected:
    static bool owns(int tab, int item) { return store().getBool(format("gPnlPopIt_%d_%d", tab, item)); }
    float stripX(int board) const { return thumbnail(*this, board)->parent()->parent()->x(); }
};

TEST_F(ShopTest, APurchaseNeedsTheWholePriceLeavesTheBoardAloneAndSurvivesARestart) {
    store().setInt("gCoin", 299);
    scrollTo(*this, 8);
    tap(thumbnail(*this, 8));
    tapUnlock(*this, 8);
    wait(0.6);
    EXPECT_TRUE(showsText("Not Enough Coins!!!"));
    EXPECT_FALSE(owns(0, 8));
    EXPECT_EQ(coins(), 299);

    store().setInt("gCoin", 300);
    wait(1);
    tapUnlock(*this, 8);
    wait(0.6);
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(showsText("0"));
    EXPECT_TRUE(showsBoard(0));

    relaunch();
    choose(*this, 8);
    EXPECT_TRUE(showsBoard(8));
}

TEST_F(ShopTest, OnlyAVideoWatchedToItsEndUnlocksAndPlaysABoard) {
    setVideoAvailable(false);
    tapUnlock(*this, 4);
    wait(1.5);
    EXPECT_FALSE(isVideoPlaying());

    setVideoAvailable(true);
    tapUnlock(*this, 4);
    finishVideo(false);
    wait(1.5);
    EXPECT_FALSE(owns(0, 4));
    EXPECT_TRUE(showsBoard(0));

    tapUnlock(*this, 4);
    finishVideo(true);
    EXPECT_TRUE(owns(0, 4));
    EXPECT_TRUE(showsBoard(4));
    EXPECT_EQ(sprite("panel_box_select.png")->parent(), thumbnail(*this, 4)->parent());
    EXPECT_EQ(coins(), 500);
}

// The host may report the end while the game is away, as when the child leaves for the home screen as the video
// closes; the phone may then kill the game there before it comes back.
TEST_F(ShopTest, AVideoThatEndsWatchedWhileTheGameIsAwayUnlocksItsBoardThereAndThen) {
    tapUnlock(*this, 4);
    wait(0.5);
    ASSERT_TRUE(isVideoPlaying());
    goToBackground();
    finishVideo(true);
    wait(1);
    launch();
    EXPECT_TRUE(owns(0, 4)) << "the kill in the background took the watched video's board";

    launchToMenu();
    open(*this);
    choose(*this, 4);
    EXPECT_TRUE(showsBoard(4));
    EXPECT_THAT(recorded.hostCalls, testing::Contains("showRewardAd").Times(1));
}

TEST_F(ShopTest, ASecondPressDoesNotRedirectTheFirst) {
    scrollTo(*this, 9);
    scrollTo(*this, 7);
    tapUnlock(*this, 8);
    tap(thumbnail(*this, 7));
    wait(1.5);
    EXPECT_TRUE(owns(0, 8));
    EXPECT_TRUE(showsBoard(7));
    EXPECT_EQ(coins(), 200);

    tap(thumbnail(*this, 8));
    tapUnlock(*this, 9);
    wait(1.5);
    EXPECT_TRUE(showsBoard(8));
    EXPECT_FALSE(owns(0, 9));
}

TEST_F(ShopTest, AVideoUnlocksTheBoardThatStartedIt) {
    scrollTo(*this, 5);
    tapUnlock(*this, 4);
    tapUnlock(*this, 5);
    wait(0.6);
    finishVideo(true);
    EXPECT_TRUE(showsBoard(4));
    EXPECT_FALSE(owns(0, 5));

    finishVideo(true);  // The second press asks for a video of its own once the first has ended.
    EXPECT_TRUE(owns(0, 5));
    EXPECT_TRUE(showsBoard(5));
}

TEST_F(ShopTest, AVideoThatNeverReportsGivesWayToTheNextVideoDesignOnceItIsLost) {
    videoCoversGame = false;  // A slow host, whose first video never comes up, leaving the shop in front.
    scrollTo(*this, 5);
    const auto videosAskedFor = [this] { return std::ranges::count(recorded.hostCalls, "showRewardAd"); };
    tapUnlock(*this, 4);
    wait(1);
    tapUnlock(*this, 5);
    wait(0.6);
    EXPECT_EQ(videosAskedFor(), 1) << "the first video is on its way";

    wait(kLongestVideoWait);
    tapUnlock(*this, 5);
    wait(0.6);
    EXPECT_EQ(videosAskedFor(), 2) << "the first video is lost";
    finishVideo(true);
    EXPECT_TRUE(owns(0, 5));
    EXPECT_TRUE(showsBoard(5));
    EXPECT_FALSE(owns(0, 4));
}

TEST_F(ShopTest, AFingerThatTremblesWithinTheSlopLeavesTheStripWhereItIs) {
    const Vec2 grip = pointOf(thumbnail(*this, 4));  // A locked design, which a touch on its picture does not press.
    const auto tremble = [&] {
        touchDown(grip);
        for (const Vec2 way : {Vec2(-1, 0), Vec2(-9, 6), Vec2(-17, 0), Vec2(-4, -3)}) {
            touchMove(grip + way);
            waitFrames(1);
        }
        touchUp(grip);
        waitFrames(1);
    };
    const float rest = stripX(4);
    tremble();
    EXPECT_EQ(stripX(4), rest);

    // Past the slop the strip catches up with the finger, and the next touch starts within the slop again.
    touchDown(grip);
    for (const float way : {-10.0f, -19.0f, -40.0f}) {
        touchMove(grip + Vec2(way, 0));
        waitFrames(1);
    }
    touchUp(grip + Vec2(-40, 0));
    waitFrames(1);
    EXPECT_EQ(stripX(4), rest - 40);
    tremble();
    EXPECT_EQ(stripX(4), rest - 40);
}

/// The strip belongs to the finger that gripped it: another finger that goes down on it and slides does not move it,
/// and neither does its lift let the strip go.
TEST_F(ShopTest, TheStripFollowsOnlyTheFingerThatGrippedIt) {
    const Vec2 grip = pointOf(thumbnail(*this, 4));  // Locked designs, which a touch on their pictures does not press.
    const Vec2 other = pointOf(thumbnail(*this, 2));
    const float rest = stripX(4);
    touchDown(grip);
    slide(grip, {-60, 0}, 0, 4);
    ASSERT_EQ(stripX(4), rest - 60);
    touchDown(other, 1);
    waitFrames(1);
    slide(other, {80, 0}, 1, 4);
    EXPECT_EQ(stripX(4), rest - 60) << "another finger moved the strip";
    touchUp(other + Vec2(80, 0), 1);
    waitFrames(1);
    slide(grip - Vec2(60, 0), {-60, 0}, 0, 4);
    touchUp(grip - Vec2(120, 0));
    waitFrames(1);
    EXPECT_EQ(stripX(4), rest - 120) << "another finger's touch or lift took the strip away";
}

TEST_F(ShopTest, ATabSwitchDoesNotRedirectASelection) {
    choose(*this, 4);
    wait(1.5);
    tap(thumbnail(*this, 4));
    tapTab(*this, 1);
    wait(1);
    EXPECT_TRUE(showsBoard(4)) << "board 29, in the same place on the other tab, is locked";
}

TEST_F(ShopTest, ATabPlaysItsFirstBoardAndTheStripStopsAtBothEnds) {
    pop(*this, 2);
    tapTab(*this, 0);
    wait(1);
    EXPECT_EQ(readyCount(), 34);

    tapTab(*this, 1);
    waitFrames(2);
    pop(*this, 1);
    EXPECT_EQ(readyCount(), 34) << "touches wait for the tab's press";
    wait(1);
    EXPECT_TRUE(showsBoard(25));
    EXPECT_EQ(stripX(25), 0);

    const float belowBoxes = pointIn(find<PAPopIt>(), {0, 60}).y;
    drag({150, belowBoxes}, {700, belowBoxes});
    EXPECT_EQ(stripX(25), 0);
    scrollTo(*this, 49);
    drag(pointOf(thumbnail(*this, 48)), {0, belowBoxes});
    EXPECT_EQ(stripX(25), -2940);
}

}  // namespace
}  // namespace brisquel
