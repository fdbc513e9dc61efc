#include "Classes/LCBblTangram.h"
#include "Classes/Setting.h"
#include "tests/tangram/TangramTest.h"

namespace brisquel {
namespace {

class TangramHints : public TangramTest {
protected:
    void askForHint() {
        tap("b_hint_icon.png");
        wait(1.5);
    }
    int blinkingGuides() const {
        return countHexagons([](const Sprite* each) { return !each->isIdle(); });
    }
    void openFreeHint() {
        store().setInt("gBTHint", 0);
        start();
        openPopup("b_hint_icon.png");
    }
};

using TangramSkip = TangramTest;

TEST_F(TangramHints, EachHintShowsTheNextPieceAndFixesItOnceItIsThere) {
    store().setInt("gBTHint", 2);
    start();
    askForHint();
    EXPECT_EQ(blinkingGuides(), 5);
    EXPECT_TRUE(showsText("1") && !showsText("+"));
    askForHint();
    EXPECT_EQ(blinkingGuides(), 9);
    EXPECT_TRUE(showsText("+") && !showsText("0"));
    askForHint();
    EXPECT_FALSE(shows("free_hint_pop.png")) << "there is nothing left to show";
    EXPECT_EQ(hints(), 0);

    movePiece(*this, 0, solutionOf(0));
    EXPECT_EQ(blinkingGuides(), 4);
    movePiece(*this, 0, kNowhere);
    EXPECT_FALSE(isInTray(0));

    tap("replay_btn.png");
    wait(0.5);
    EXPECT_EQ(blinkingGuides(), 0);
    winLevel(*this);
}

TEST_F(TangramHints, APieceInTheRightColumnOrRowButOnTheWrongCellGetsAHint) {
    constexpr int kSingle = 2;
    for (Vec2 miss : {Vec2(0, -104), Vec2(-180, 0)}) {
        start(1, 0);
        for (int piece : {0, 1}) movePiece(*this, piece, solutionOf(piece));
        movePiece(*this, kSingle, solutionOf(kSingle) + miss);
        ASSERT_FALSE(isInTray(kSingle));
        askForHint();
        EXPECT_EQ(blinkingGuides(), 1);
    }
}

TEST_F(TangramHints, AWatchedVideoBringsAHint) {
    openFreeHint();
    pressBack();
    EXPECT_FALSE(find<Setting>());
    tap("watch_now_btn.png");
    finishVideo(true);
    EXPECT_EQ(hints(), 1);
    wait(1.4);
    EXPECT_TRUE(showsText("+"));
    wait(0.4);
    EXPECT_TRUE(showsText("1"));
    EXPECT_FALSE(shows("free_hint_pop.png") || shows("hint_1_"));
    pressBack();
    EXPECT_TRUE(find<Setting>());
}

TEST_F(TangramHints, WithoutAWatchedVideoThePopupJustCloses) {
    for (bool isAvailable : {true, false}) {
        setVideoAvailable(isAvailable);
        openFreeHint();
        tap("watch_now_btn.png");
        if (isAvailable) finishVideo(false);
        wait(1.4);
        EXPECT_FALSE(shows("bg_blank.png") || shows("hint_1_"));
        EXPECT_EQ(hints(), 0);
    }
}

TEST_F(TangramHints, AResultThatComesAfterThePopupStillCounts) {
    for (double delay : {0.3, 2.0}) {
        openFreeHint();
        tap("watch_now_btn.png");
        tap("s_close_btn.png");
        wait(delay);
        finishVideo(true);
        wait(2);
        EXPECT_EQ(hints(), 1);
        EXPECT_TRUE(showsText("1"));
        winLevel(*this);
    }
}

TEST_F(TangramHints, OnlyOnePopupOpensAndItsButtonsWaitUntilItStands) {
    store().setInt("gBTHint", 0);
    start();
    tap("b_hint_icon.png");
    tap("skip_lvl_btn.png");
    tap("bbl_setting_btn.png");
    wait(0.8);
    tap("watch_now_btn.png");
    EXPECT_FALSE(isVideoPlaying() || shows("skip_lvl_pop.png") || find<Setting>());
}

TEST_F(TangramSkip, AWatchedVideoCountsTheLevelAndMovesOn) {
    const struct {
        int mode, index;
        const char* nextShows;
    } cases[] = {{0, 4, "LEVEL 6"}, {0, 40, "MANIA"}, {5, 57, "58/58"}};
    for (const auto& [mode, index, nextShows] : cases) {
        start(mode, index);
        openPopup("skip_lvl_btn.png");
        tap("skip_lvl_btn1.png");
        finishVideo(false);
        wait(0.6);
        EXPECT_EQ(progress(mode), index);
        tap("skip_lvl_btn1.png");
        wait(0.6);
        finishVideo(true);
        tap("skip_lvl_btn1.png");
        EXPECT_FALSE(isVideoPlaying());
        wait(0.5);
        waitForInput();
        EXPECT_EQ(progress(mode), index + 1);
        EXPECT_TRUE(showsText(nextShows)) << nextShows;
    }
    EXPECT_EQ(store().getInt("gBblTanPro"), 0);
}

TEST_F(TangramSkip, WithoutAVideoThePopupCloses) {
    setVideoAvailable(false);
    start();
    placePieces(*this);
    openPopup("skip_lvl_btn.png");
    tap("skip_lvl_btn1.png");
    wait(1.4);
    EXPECT_FALSE(shows("bg_blank.png"));
    EXPECT_EQ(progress(), 0);
}

TEST_F(TangramSkip, DoesNotAnswerOnceTheLastBubbleIsPopped) {
    start();
    placePieces(*this);
    popBubbles(*this);
    recorded.sounds.clear();
    openPopup("skip_lvl_btn.png");
    EXPECT_EQ(timesHeard(kTapSound), 0);
    EXPECT_FALSE(shows("skip_lvl_pop.png"));

    start();
    placePieces(*this);
    tap("skip_lvl_btn.png");
    popBubbles(*this);
    waitFor<LCBblTangram>();
    EXPECT_FALSE(shows("skip_lvl_pop.png")) << "the level was won during the button's press";
}

TEST_F(TangramSkip, ALateResultSkipsUnlessTheLevelHasBeenWon) {
    videoCoversGame = false;
    for (bool winsMeanwhile : {false, true}) {
        start();
        openPopup("skip_lvl_btn.png");
        tap("skip_lvl_btn1.png");
        wait(0.6);
        tap("s_close_btn.png");
        wait(1.4);
        if (winsMeanwhile) winLevel(*this);
        finishVideo(true);
        wait(2);
        EXPECT_EQ(progress(), 1);
        EXPECT_EQ(showsText("LEVEL 2"), !winsMeanwhile);
    }
}

}  // namespace
}  // namespace brisquel
