/*
 * Checks the level's clock: what stops it, what happens when it reaches zero while the board is in
 * use, and where the ways out of a lost level lead. Several tests wait until a fraction of a
 * second is left and then act, so that a last move, a hint or a popup meets the time out. The
 * others follow the offers on the lost level's overlay, a minute more at the first time out and a
 * skip at the second, with the video watched, broken off or never answered.
 */
#include "tests/tilepair/TilePairTest.h"

namespace brisquel::tilepair {
namespace {

using TilePairClockTest = TilePairTest;

TEST_F(TilePairClockTest, AFreezeOutlastsTheSettingsPopupAndEndsAfterHalfAMinute) {
    openLevel(*this, 0, 100);
    // Taken before the tap, so the 30 s include the time spent in the settings popup: the freeze
    // runs on underneath it.
    const double start = now();
    tap("p_snow_btn.png");
    EXPECT_EQ(gems(), 0);
    openSettings();
    closeSettings();
    EXPECT_FALSE(clockRuns());
    waitUntil([this] { return !shows("ws_fnow_hint_use.png"); });
    EXPECT_NEAR(now() - start, 30, 0.05);
    EXPECT_TRUE(clockRuns());
}

TEST_F(TilePairClockTest, AFreezeThatEndsUnderTheSettingsPopupLeavesTheClockStopped) {
    openLevel(*this, 0);
    tap("p_snow_btn.png");
    openSettings();
    // One second longer than the freeze lasts. The popup alone now holds the clock, and closing it
    // sets the clock going.
    wait(31);
    EXPECT_FALSE(clockRuns());
    closeSettings();
    EXPECT_TRUE(clockRuns());
}

TEST_F(TilePairClockTest, ATimeOutTakesTheFreeGemsPopupAwayAndTheClockStaysStopped) {
    for (const char* lastTap : {"free_gems_pop.png", "close_button.png", "watch_video_btn.png"}) {
        SCOPED_TRACE(lastTap);
        openLevel(*this, 0, 0);
        tap("p_snow_btn.png");
        // The clock runs under this popup, so the time can run out beneath it. The three taps
        // leave the popup open, closing, or about to start a video at that moment.
        waitUntilTimeLeft(0.2);
        tap(lastTap);
        wait(6);
        EXPECT_EQ(clock(), "00:00");
        EXPECT_EQ(findAll<LFTilePair>().size(), 1u);
        EXPECT_TRUE(isTimeOver);
        EXPECT_FALSE(shows("free_gems_pop.png") || isVideoPlaying());
    }
}

TEST_F(TilePairClockTest, ABoardClearedAtTheLastMomentIsWon) {
    const std::function<void()> lastMoves[]{
        [this] { makePair(*this); },
        [this] { tap("p_hint_btn.png"); },
        [this] {
            tapTile(*this, topTile());
            // The finger stays down: the pair must count from the touch and not wait for the lift.
            grab(*this, twinOf(*this, topTile()));
        },
    };
    for (const auto& lastMove : lastMoves) {
        openLevel(*this, 0);
        pairDownTo(*this, 1);
        waitUntilTimeLeft(0.1);
        lastMove();
        wait(4);
        EXPECT_TRUE(find<LCTilePair>());
        EXPECT_FALSE(find<LFTilePair>());
    }
}

TEST_F(TilePairClockTest, AHintThatDoesNotClearTheBoardOnlyPutsTheTimeOutOff) {
    openLevel(*this, 0);
    waitUntilTimeLeft(0.1);
    // The hint takes longer than the 0.1 s left. It may finish its three pairs, from 20 tiles to
    // 14, and the level is lost after that.
    tap("p_hint_btn.png");
    wait(3.5);
    EXPECT_EQ(tileCount(), 14);
    EXPECT_TRUE(find<LFTilePair>());
}

TEST_F(TilePairClockTest, TheSettingsButtonOpensNothingOnceTheLevelHasEnded) {
    openLevel(*this, 0);
    pairDownTo(*this, 0);
    // The win overlay has not come yet at 0.3 s, but the level has ended and the button must do
    // nothing.
    wait(0.3);
    tap("p_setting_btn.png");
    wait(1);
    EXPECT_TRUE(find<LCTilePair>());
    EXPECT_FALSE(find<Setting>());

    openLevel(*this, 0);
    waitUntilTimeLeft(0.2);
    // Here the press comes before the end, and the time runs out before a popup is up; the lost
    // level's overlay must then come alone.
    tap("p_setting_btn.png");
    wait(1.5);
    EXPECT_TRUE(find<LFTilePair>());
    EXPECT_FALSE(find<Setting>());
}

TEST_F(TilePairClockTest, AWinUnderTheSettingsPopupComesWhenItCloses) {
    openLevel(*this, 0);
    pairDownTo(*this, 0);
    openSettings();
    wait(1);
    EXPECT_FALSE(find<LCTilePair>());
    closeSettings();
    waitFor<LCTilePair>();
    leaveOverlay(*this);
    EXPECT_TRUE(showsText("LEVEL 2"));
}

TEST_F(TilePairClockTest, ATileHeldWhenPlayStopsDoesNotBlockTheBoardAfterwards) {
    openLevel(*this, 0);
    Vec2 finger = grab(*this, topTile());
    pressBack();
    touchUp(finger);
    waitForInput();
    closeSettings();
    // The tile that was held when the popup came still counts as the last one touched, so its twin
    // makes the pair.
    tapTile(*this, twinOf(*this, topTile()));
    EXPECT_EQ(tileCount(), 18);

    wait(1);
    finger = grab(*this, topTile());
    // A fresh level has 90 s, so a limit of 100 is enough to reach the time out with the finger
    // still down.
    waitUntil([this] { return find<LFTilePair>(); }, 100);
    touchUp(finger);
    takeSecondChance();
    tapTile(*this, twinOf(*this, topTile()));
    EXPECT_EQ(tileCount(), 16);
}

TEST_F(TilePairClockTest, TheFirstTimeOutOffersAMinuteAndTheSecondASkip) {
    openLevel(*this, 0);
    makePair(*this);
    takeSecondChance();
    EXPECT_EQ(clock(), "01:00");
    EXPECT_EQ(tileCount(), 18);
    // The 60 s that were granted, and one more until the overlay comes.
    EXPECT_NEAR(waitUntil([this] { return find<LFTilePair>(); }, 100), 61, 0.05);
    EXPECT_EQ(level(), 0);

    wait(1.5);
    pressBack();
    EXPECT_TRUE(shows("level_failed_tex.png"));
    tap("skip_lvl_btn2.png");
    finishVideo(true);
    waitForBoard(*this);
    EXPECT_EQ(level(), 1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"LEVEL 2", "02:06"}));
    // The skipped-to level starts with its first offer again, although the level before had used
    // it up.
    runOutOfTime(*this);
    EXPECT_TRUE(shows("times_up_tex.png"));
}

TEST_F(TilePairClockTest, AKillWhileAWatchedSkipClosesItsOverlayKeepsTheSkip) {
    for (const double killAfter : {0.1, 0.8}) {
        openLevel(*this, 0);
        takeSecondChance();
        runOutOfTime(*this);
        tap("skip_lvl_btn2.png");
        finishVideo(true);
        // Both moments fall before the next board is up, so the skip must be stored as the video
        // ends and not when the overlay has gone.
        wait(killAfter);
        launch();
        EXPECT_EQ(level(), 1) << "killed " << killAfter << " s after the video";
    }
}

TEST_F(TilePairClockTest, WithoutAWatchedVideoEitherFaceReplaysTheLevel) {
    enum Choice { Replay, NoVideo, BreakOff };
    openLevel(*this, 0);
    for (const char* offer : {"lf_continue_btn.png", "skip_lvl_btn2.png"}) {
        for (const Choice choice : {Replay, NoVideo, BreakOff}) {
            // Brings the board to 18 tiles, so that the 20 expected at the end can only be a new
            // deal. The board is not reopened between rounds; each replay serves the next one.
            makePair(*this);
            // The round before may have turned videos off, and takeSecondChance needs one to reach
            // the skip offer.
            setVideoAvailable(true);
            if (offer == std::string("skip_lvl_btn2.png")) takeSecondChance();
            runOutOfTime(*this);
            setVideoAvailable(choice != NoVideo);
            tap(choice == Replay ? "lf_replay_btn.png" : offer);
            if (choice == BreakOff) finishVideo(false);
            waitForBoard(*this);
            EXPECT_EQ(tileCount(), 20) << offer << ", choice " << choice;
            EXPECT_EQ(level(), 0);
        }
    }
}

TEST_F(TilePairClockTest, AnOfferWhoseVideoNeverReportsReplaysTheLevelAndTheBoardTakesInputAgain) {
    for (const char* offer : {"lf_continue_btn.png", "skip_lvl_btn2.png"}) {
        for (const HostFault fault : kHostFaults) {
            SCOPED_TRACE(format("%s, host fault %d", offer, static_cast<int>(fault)));
            videoCoversGame = true;
            openLevel(*this, 0);
            if (offer == std::string("skip_lvl_btn2.png")) takeSecondChance();
            runOutOfTime(*this);
            tapForUnansweredVideo(offer, fault);
            EXPECT_NEAR(waitUntil([] { return Director::get().isChangingScene(); }), kLongestVideoWait, 0.1);
            waitForBoard(*this);
            EXPECT_EQ(level(), 0);
            EXPECT_EQ(tileCount(), 20);
            // Opening the settings shows that input was given back after the wait.
            openSettings();
        }
    }
}

}  // namespace
}  // namespace brisquel::tilepair
