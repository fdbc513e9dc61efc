/*
 * Checks the list of modes and the overlay that follows a won level. The list is built from stored
 * progress: a test writes the count of levels done in a mode, opens the list and reads its cards.
 * The overlay depends on a second counter, gBblTanPro, which fills towards a chest at eight wins,
 * and on the level's index, which decides whether rating is offered. Both are set before the level
 * starts, and the win then moves them on.
 */
#include "Classes/LCBblTangram.h"
#include "Classes/LvlBblTangram.h"
#include "Classes/MainScreen.h"
#include "Classes/RateUsPopup.h"
#include "tests/tangram/TangramTest.h"

namespace brisquel {
namespace {

class TangramModes : public TangramTest {
protected:
    // Goes through the menu anew, so that the list reflects what a test has just stored.
    void openModes() {
        launchToMenu();
        openFromMenu("mini_game_icon.png");
    }
};

class TangramOverlay : public TangramTest {
protected:
    // levelsWon is the counter before this win, so 7 brings the chest. The wait gives the overlay
    // time to come up.
    void winWithChestAt(int levelsWon, int index = 0) {
        store().setInt("gBblTanPro", levelsWon);
        start(0, index);
        winLevel(*this);
        wait(1);
    }
};

TEST_F(TangramModes, ALaterModeOpensForGoodOnceTheOneBeforeIsComplete) {
    store().setInt("gCrntBblTan_2", 59);
    openModes();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"0/41", "59/60", "0/67"}));
    recorded.sounds.clear();
    // Two taps in a row on a locked card give one tap sound, and the list stays.
    tap("mode_btn_4_lock.png");
    tap("mode_btn_4_lock.png");
    wait(2);
    EXPECT_TRUE(find<LvlBblTangram>());
    EXPECT_EQ(timesHeard(kTapSound), 1);

    // The order matters: 60 of 60 opens the next mode and stores that, and then 0 shows that the
    // mode stays open without the progress that opened it. The mode after it stays locked in both
    // rounds.
    for (int done : {60, 0}) {
        store().setInt("gCrntBblTan_2", done);
        openModes();
        EXPECT_TRUE(store().getBool("gIsBblTan_3"));
        EXPECT_TRUE(shows("mode_btn_4.png") && shows("mode_btn_5_lock.png"));
    }
}

// With 5 levels done the mode starts at level 6. Mode 5 has 58 levels, so 58 done leaves none open
// and it starts again at level 1.
TEST_F(TangramModes, AModeStartsAtItsFirstOpenLevelOrAgainFromTheStart) {
    store().setBool("gIsBblTan_5", true);
    for (const auto& [mode, done, label] : {std::tuple(1, 5, "LEVEL 6"), std::tuple(5, 58, "LEVEL 1")}) {
        store().setInt(format("gCrntBblTan_%d", mode), done);
        openModes();
        chooseMode(*this, mode);
        EXPECT_TRUE(showsText(label) && showsText(tangram::modeName(mode)));
    }
    // Replays a level of the completed mode, which must not push its count past 58.
    winLevel(*this);
    EXPECT_EQ(progress(5), 58);
}

TEST_F(TangramModes, ScrollingChoosesNothingAndBothWaysBackLeadToTheMenu) {
    openModes();
    const Vec2 card = pointOf(sprite("mode_btn_2.png"));
    drag(card, card + Vec2(0, 100));
    wait(2);
    // The drag is 100 long; asking for only 50 leaves room for a part of it that does not scroll.
    EXPECT_GT(pointOf(sprite("mode_btn_2.png")).y, card.y + 50);
    pressBack();
    EXPECT_TRUE(find<MainScreen>());
    // A mode chosen by the drag would show here as a change of scene still under way.
    EXPECT_FALSE(Director::get().isChangingScene());

    openModes();
    tap("back_btn.png");
    waitFor<MainScreen>();
}

/// The list belongs to the finger that began to scroll it: a second finger's tap on a card neither takes the list
/// over nor chooses the card.
TEST_F(TangramModes, TheListFollowsOnlyTheFingerThatScrollsIt) {
    openModes();
    wait(1.5);
    const Vec2 card = pointOf(sprite("mode_btn_2.png"));
    const auto slide = [&](Vec2 from, Vec2 way) {
        for (int step = 1; step <= 4; ++step) {
            touchMove(from + way * step / 4);
            // Gives the list a frame for each step, so that it sees a slide and not one jump.
            waitFrames(1);
        }
    };
    touchDown(card);
    slide(card, {0, 40});
    const float scrolled = pointOf(sprite("mode_btn_2.png")).y;
    ASSERT_GT(scrolled, card.y + 10);
    const Vec2 other = pointOf(sprite("mode_btn_3.png"));
    touchDown(other, 1);
    // The first finger goes on from where it stopped, 40 up, while the second one still rests on
    // its card.
    slide(card + Vec2(0, 40), {0, 40});
    EXPECT_GT(pointOf(sprite("mode_btn_2.png")).y, scrolled + 10) << "the second finger took the list over";
    touchUp(other, 1);
    touchUp(card + Vec2(0, 80));
    wait(2);
    EXPECT_TRUE(find<LvlBblTangram>()) << "the second finger's tap chose a mode";
    EXPECT_FALSE(Director::get().isChangingScene());
}

// Each win is worth 12.5 percent. The label shows whole numbers: 12.5 reads 12 and 37.5 reads 38.
// A counter already at 8, or far beyond it as with 4000, starts over, so the win makes it 1.
TEST_F(TangramOverlay, EveryEighthLevelBringsTheChestInPlaceOfNext) {
    const struct {
        int before, after;
        const char* label;
    } cases[] = {{0, 1, "12 %"}, {2, 3, "38 %"}, {7, 8, "100 %"}, {8, 1, "12 %"}, {4000, 1, "12 %"}};
    for (const auto& [before, after, label] : cases) {
        winWithChestAt(before);
        EXPECT_EQ(store().getInt("gBblTanPro"), after);
        EXPECT_TRUE(showsText(label)) << label;
        EXPECT_FLOAT_EQ(find<ProgressBar>()->percentage(), after * 12.5f);
        EXPECT_EQ(shows("h_box_close.png"), after == 8);
        EXPECT_EQ(shows("tr_next_level_btn.png"), after != 8);
    }
}

// Only a video watched to its end doubles the chest. Without one, or with one broken off, the
// double button still pays the plain single hint.
TEST_F(TangramOverlay, TheChestPaysOnceAndTwiceAsMuchForAWatchedVideo) {
    enum Video { None, BrokenOff, Watched };
    const struct {
        const char* button;
        Video video;
        int hints;
        const char* box;
    } cases[] = {{"collect_btn.png", None, 1, "h_box_open.png"},
                 {"double_btn.png", None, 1, "h_box_open.png"},
                 {"double_btn.png", BrokenOff, 1, "box_ani_6.png"},
                 {"double_btn.png", Watched, 2, "h_box_open.png"}};
    for (const auto& each : cases) {
        store().setInt("gBTHint", 0);
        setVideoAvailable(each.video != None);
        winWithChestAt(7);
        // The back key must not leave at this point, or the taps that follow would find no chest.
        pressBack();
        tap(each.button);
        // A second press, after the chest has been claimed, must not pay again.
        tap("collect_btn.png");
        if (each.video != None) finishVideo(each.video == Watched);
        wait(1);
        EXPECT_TRUE(shows(each.box) && shows(format("m_hint_+%d_icon.png", each.hints)));
        EXPECT_TRUE(showsText(each.hints == 2 ? "GET 2 HINTS" : "GET 1 HINT"));
        wait(3);
        EXPECT_EQ(hints(), each.hints);
        EXPECT_TRUE(shows("tr_next_level_btn.png"));
        pressBack();
        EXPECT_TRUE(find<MainScreen>());
    }
}

TEST_F(TangramOverlay, AChestLeftBeforeItPaysIsStillPaidOnceAndTheNextStartsOver) {
    // Killed before the chest opens and while its double video plays, and left by the back key before it opens.
    enum Exit { KillBeforeChest, KillDuringVideo, BackBeforeChest };
    for (const Exit exit : {KillBeforeChest, KillDuringVideo, BackBeforeChest}) {
        SCOPED_TRACE(exit);
        store().setInt("gBTHint", 0);
        // Makes this win the eighth, so a chest is due.
        store().setInt("gBblTanPro", 7);
        start();
        placePieces(*this);
        popBubbles(*this);
        waitUntil([this] { return find<LCBblTangram>() != nullptr; });
        if (exit == KillDuringVideo) {
            waitUntil([this] { return shows("double_btn.png"); });
            wait(0.7);
            tap("double_btn.png");
            waitUntil([this] { return isVideoPlaying(); });
            launch();
        } else if (exit == KillBeforeChest) {
            wait(0.5);
            launch();
        } else {
            waitForInput();
            pressBack();
            waitFor<MainScreen>();
        }
        EXPECT_EQ(progress(), 1);
        // The plain hint is there whichever way the player left, even from the middle of the
        // double video, which was not watched to its end.
        EXPECT_EQ(hints(), 1);

        launchToMenu();
        // The next win must count as the first towards a new chest, at 12 percent, and leave the
        // stock at 1: the old chest is neither offered nor paid again.
        start(0, 1);
        winLevel(*this);
        wait(0.5);
        EXPECT_TRUE(showsText("12 %"));
        EXPECT_EQ(store().getInt("gBblTanPro"), 1);
        leaveOverlay(*this);
        EXPECT_EQ(hints(), 1);
    }
}

// The level's index is 3, so the expected 0 cannot be that index carried over.
TEST_F(TangramOverlay, ThePopItButtonLeavesForTheFirstBoard) {
    winWithChestAt(0, 3);
    tap("play_game_1.png");
    EXPECT_FALSE(find<BubbleJigsaw>());
    EXPECT_EQ(whichLevel, kPopItGame);
    EXPECT_EQ(whichSubLevel, 0);
}

// Indexes count from zero: 5 is the sixth level, which brings no offer, and 12 is the thirteenth,
// which brings one unless the player has rated.
TEST_F(TangramOverlay, RatingIsOfferedAtTheSeventhAndThirteenthLevelUntilThePlayerHasRated) {
    for (const auto& [index, hasRated, isOffered] :
         {std::tuple(5, false, false), std::tuple(12, true, false), std::tuple(12, false, true)}) {
        store().setBool("FirstTimeRateUs", hasRated);
        start(0, index);
        placePieces(*this);
        popBubbles(*this);
        // waitUntil() returns the time it took: the overlay comes after 1 second, or after 2 when
        // rating is offered.
        EXPECT_NEAR(waitUntil([this] { return find<LCBblTangram>(); }), isOffered ? 2 : 1, 0.05);
        wait(1.1);
        EXPECT_EQ(find<RateUsPopup>() != nullptr, isOffered);
    }
}

// Index 6 is the seventh level, where rating is offered, once with a plain overlay below and once
// with a chest. The back key takes down the popup alone and leaves the overlay standing.
TEST_F(TangramOverlay, NeitherItNorItsChestAnswersUnderTheRateUsPopup) {
    for (const auto& [levelsWon, button] : {std::pair(0, "tr_next_level_btn.png"), std::pair(7, "collect_btn.png")}) {
        winWithChestAt(levelsWon, 6);
        // Without the popup the taps below would reach the overlay and prove nothing.
        ASSERT_TRUE(isRateUsPopup);
        tap(button);
        tap("play_game_1.png");
        pressBack();
        wait(2);
        EXPECT_TRUE(find<LCBblTangram>());
        EXPECT_FALSE(isRateUsPopup);
        // A due chest's plain hint came with the level; the taps under the popup took nothing more.
        EXPECT_EQ(hints(), levelsWon == 7 ? 6 : 5);
        // With the popup gone the overlay answers again and leads from level 7 to level 8.
        leaveOverlay(*this);
        EXPECT_TRUE(showsText("LEVEL 8"));
    }
}

}  // namespace
}  // namespace brisquel
