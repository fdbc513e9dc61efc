/*
 * Plays the water sorting board by touch and checks the result in the board written as text, the
 * sprites and labels on screen, and the values saved in store(). In the text of board(), tubes
 * stand in index order, each written from bottom to top, and a dash is a tube without balls. A
 * test typically starts a pack and level, acts through helpers such as tapTube, pour and
 * pressAndWait, and lets game time pass, because a press or a pour takes effect only as its
 * animation runs. Tests of videos also end the video themselves, as watched or as broken off,
 * since that decides whether a button pays.
 */
#include <random>

#include "Classes/Economy.h"
#include "Classes/LCWtrSort.h"
#include "Classes/MainScreen.h"
#include "Classes/RewardedVideo.h"
#include "Classes/Setting.h"
#include "Classes/WtrSortDemo.h"
#include "Classes/WtrSortLevels.h"
#include "tests/harness/ShownBalance.h"
#include "tests/water/WaterTest.h"

namespace brisquel {
namespace {

// The undo button shows this picture while undos are in stock and the next one when a video is
// needed. Saving 0 as globleUndo directly is enough to make a press on this picture ask for a
// video.
constexpr const char* kUndo = "1b_undo_btn.png";
constexpr const char* kUndoVideo = "1b_undo_video_btn.png";
constexpr const char* kRestart = "1b_suffle_btn.png";
constexpr const char* kSkip = "1skip_lvl_btn.png";
// Used as a board's first tap: it brings out the skip button, for which the tests allow 0.6 s,
// without selecting a tube.
constexpr Vec2 kEmptySpot{384, 20};

TEST_F(WaterTest, TheTutorialAnswersOnlyUnderItsHandAndComesOnce) {
    launchToMenu();
    // The tutorial ignores the saved theme and uses tube_1_4.png. The real board at the end
    // follows it: theme 4 gives tube_5_3.png, the theme number plus one.
    store().setInt("gWtr", 4);
    openFromMenu("mini_game_1.png");
    EXPECT_EQ(tube(0)->picture(), "tube_1_4.png");
    tapTube(*this, 1);
    pressBack();
    EXPECT_EQ(timesHeard("tap button.mp3"), 0);

    tapTube(*this, 0);
    // The second tap must leave tube 0 selected, because the tap on tube 1 that follows has to
    // pour.
    tapTube(*this, 0);
    EXPECT_EQ(tube(0)->y(), 730);
    tap(tube(1));
    EXPECT_NEAR(waitUntil([] { return store().getBool("isWtrSortDemo"); }), 1.8, 0.04);
    EXPECT_EQ(board(), "- 0000");
    // A tube's opacity carries its ball count: 255 less one for each ball, and one less again once
    // it is complete. Four balls of one colour give 255 - 4 - 1 = 250.
    EXPECT_EQ(tube(1)->opacity(), 250);
    waitFor<WtrSort>();
    EXPECT_TRUE(showsText("LVL 1"));

    launchToMenu();
    openFromMenu("mini_game_1.png");
    EXPECT_FALSE(find<WtrSortDemo>());
    EXPECT_EQ(tube(0)->picture(), "tube_5_3.png");
}

TEST_F(WaterTest, BoardsOfEveryKindAreNumberedLockedAndWonByTouch) {
    struct Case {
        int pack, level;
        const char* label;
        int locks;
        PixelSize device;
    };
    // Labels count on through the packs, while the saved level starts from 0 in each. Pack 0 has
    // 250 levels, so level 2 of pack 1 is 250 + 2 + 1 = 253; 1300 levels come before pack 4, so
    // its level 136 is 1437.
    for (const Case& each : {Case{0, 2, "LVL 3", 1, kPhone},
                             {1, 2, "LVL 253", 2, kTallPhone},
                             {2, 300, "LVL 901", 2, kPhone},
                             {4, 3, "LVL 1304", 2, kPhone},
                             {4, 136, "LVL 1437", 1, kTallPhone}}) {
        SCOPED_TRACE(each.label);
        setDevice(each.device);
        start(each.pack, each.level);
        EXPECT_TRUE(showsText(each.label));
        EXPECT_EQ(lockCount(), each.locks);
        winLevel(*this);
        EXPECT_EQ(store().getInt(format("gWSPCrntLvl_%d", each.pack)), each.level + 1);
    }
}

TEST_F(WaterTest, TapsLiftSwapPutDownAndPourWhatFits) {
    start(0, 0);
    ASSERT_EQ(board(), kFirstLevel);
    tapTube(*this, 3);
    EXPECT_EQ(tube(3)->y(), 430) << "an empty tube stays down";
    tapTube(*this, 0);
    // A lift is 50 units: tubes of this row rest at y 820 and stand at 870 while selected.
    EXPECT_EQ(tube(0)->y(), 870);
    tapTube(*this, 1);
    EXPECT_EQ(tube(0)->y(), 820) << "a full tube takes over the selection";
    EXPECT_EQ(tube(1)->y(), 870);
    tapTube(*this, 1);
    EXPECT_EQ(tube(1)->y(), 820);
    // Four taps should give three pulses, which fits the empty tube having ignored its tap.
    EXPECT_THAT(recorded.vibrations, testing::ElementsAre(0.03f, 0.03f, 0.03f));

    // The level begins as 001 210 212 and three empty tubes. Moving the 0 off tube 1 leaves 21,
    // and the 1 from tube 0 then lands on a 1 and makes 211.
    pour(*this, 1, 3);
    pour(*this, 0, 1);
    ASSERT_EQ(board(), "00 211 212 0 - -");
    pour(*this, 0, 2);
    EXPECT_EQ(board(), "00 211 212 0 - -");
    // The refused pour left tube 2 selected, since a full target takes over the selection. This
    // tap puts it down, so that the next pour starts with nothing lifted.
    tapTube(*this, 2);
    pour(*this, 2, 4);
    // Tube 1 holds 211, a run of two, but tube 2 holds 21 and tubes here take three balls. One
    // ball moves and the other stays.
    pour(*this, 1, 2);
    EXPECT_EQ(board(), "00 21 211 0 2 -") << "only one ball of the run fits";

    pour(*this, 3, 0);
    // Three balls and complete: 255 - 3 - 1 = 251.
    EXPECT_EQ(tube(0)->opacity(), 251);
    EXPECT_EQ(timesHeard("particle.mp3"), 1);
    tapTube(*this, 0);
    pressAndWait(kUndo);
    EXPECT_EQ(tube(0)->y(), 820) << "a completed tube is out of play";
    EXPECT_EQ(board(), "000 21 211 - 2 -") << "and no undo reaches across it";
}

TEST_F(WaterTest, APourTiltsOverItsTargetFromEitherSideWithoutAJump) {
    struct Case {
        int from, to;
        Vec2 mouth;
        float angle;
    };
    start(0, 0);
    // Tube 2 pours to its left and tube 0 to its right, so the two cases cover both signs of the
    // angle.
    for (const auto& [from, to, mouth, angle] : {Case{2, 3, {189, 476}, -90}, {0, 4, {388, 476}, 90}}) {
        const Sprite* source = tube(from);
        const Vec2 home = source->position();
        const Sprite* bystander = tube(1);
        tapTube(*this, from);
        // Steps are measured at the centre of the bounding box, which follows the picture as it
        // turns; the position alone would not show how far a tilt moves it.
        Vec2 seen = source->boundingBox().centre();
        const double tapped = now();
        tap(tube(to));
        for (int frame = 1; !source->isIdle(); ++frame) {
            const Vec2 step = source->boundingBox().centre() - seen;
            seen = seen + step;
            EXPECT_LT(std::hypot(step.x, step.y), 50) << "frame " << frame;
            if (frame == 36) {
                EXPECT_EQ(source->position(), mouth);
                EXPECT_EQ(source->rotation(), angle);
            }
            // This tap lets the frame pass, so it drives the loop, and it also checks that other
            // tubes ignore touches during a pour: the bystander must still rest at 820 afterwards.
            tap(bystander);
        }
        EXPECT_NEAR(now() - tapped, 1.1, 0.02);
        EXPECT_EQ(source->position(), home);
        EXPECT_EQ(bystander->y(), 820);
    }
    EXPECT_EQ(board(), "00 210 21 2 1 -");
    // The pouring sound has to be stopped as often as it was started, or it would play on after
    // the tube is back.
    EXPECT_EQ(std::ranges::count(recorded.stoppedSounds, "wtr_sfx.mp3"), timesHeard("wtr_sfx.mp3"));
}

TEST_F(WaterTest, UndoSpendsItsStockAndAVideoRefillsIt) {
    start(0, 0);
    pour(*this, 1, 3);
    // The restart has to empty the history too. Otherwise the undo would move a ball on a board
    // that has already been dealt again.
    pressAndWait(kRestart);
    pressAndWait(kUndo);
    EXPECT_EQ(store().getInt("globleUndo"), 3) << "a restart leaves nothing to undo, and that costs nothing";

    pour(*this, 1, 3);
    pour(*this, 0, 1);
    pour(*this, 1, 4);
    // Leaves a tube lifted when the undos begin. An undo has to drop the selection, which the
    // check of tube 2 at 820 confirms after the loop.
    tapTube(*this, 2);
    for (const char* expected : {"00 211 212 0 - -", "001 21 212 0 - -", kFirstLevel}) {
        pressAndWait(kUndo);
        EXPECT_EQ(board(), expected);
    }
    EXPECT_EQ(tube(2)->y(), 820);

    pressForVideo(kUndoVideo, false);
    // A video that was broken off adds nothing. The watched one saves 3 at once, while the button
    // takes 1.8 s to change back.
    EXPECT_EQ(store().getInt("globleUndo"), 0);
    pressForVideo(kUndoVideo, true);
    EXPECT_EQ(store().getInt("globleUndo"), 3);
    EXPECT_NEAR(waitUntil([this] { return shows(kUndo); }), 1.8, 0.02);
    EXPECT_TRUE(showsText("3"));
}

TEST_F(WaterTest, AnUndoTakesBackAWholePourWhateverItsSlotsHaveHeldSince) {
    start(0, 0);
    // Tube 0 is emptied and then filled with another colour, so its slots hold 0 and 1 first and 2
    // later. An undo must restore colours from the recorded moves, not from what a slot shows now.
    pour(*this, 0, 3);
    pour(*this, 0, 4);
    pour(*this, 2, 0);
    pour(*this, 2, 3);
    pour(*this, 2, 0);
    ASSERT_EQ(board(), "22 210 - 11 00 -");
    // A board starts with three undos, one too few here. Four of the five pours are taken back,
    // which leaves the state after the first: the 1 from tube 0 still in tube 3.
    store().setInt("globleUndo", 4);
    for (int undo = 0; undo < 4; ++undo) pressAndWait(kUndo);
    EXPECT_EQ(board(), "00 210 212 1 - -");
}

TEST(UndoHistoryTest, AnUndoTakesOneColourFromOneTubeAndAFullHistoryForgetsItsOldest) {
    water::UndoHistory history;
    // Each of these 60 moves names a different source tube, so each forms a run of its own and can
    // be told apart by its number when the history is emptied.
    for (int ball = 0; ball < 60; ++ball) history.record({.undoFromTube = ball, .undoToTube = 99});
    // The last two moves share tube 1 and colour 8, so they form one run although they go back to
    // different tubes. The first has colour 7 and ends the run. The latest move comes first in the
    // result.
    for (const water::BallMove& move : {water::BallMove{1, 2, 7}, {1, 2, 8}, {1, 3, 8}}) history.record(move);

    const auto run = history.takeLastRun();
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0].undoToTube, 3);
    int oldest = 0;
    while (!history.empty()) oldest = history.takeLastRun().back().undoFromTube;
    // 63 moves were recorded and the history keeps 50, so the 13 oldest, numbered 0 to 12, are
    // gone.
    EXPECT_EQ(oldest, 13);
}

TEST_F(WaterTest, TubesAndRestartWaitUntilAnUndoHasEnded) {
    start(0, 0);
    pour(*this, 1, 3);
    pour(*this, 0, 1);
    pour(*this, 1, 4);
    tap(kUndo);
    // Counted after the press on undo, so that a sound of that press is not taken for a lifted
    // tube.
    const int lifts = timesHeard("tap button.mp3");
    for (const double end = now() + 0.95; now() < end;) {
        tap(tube(2));
        tap(kRestart);
    }
    wait(2);
    EXPECT_EQ(timesHeard("tap button.mp3"), lifts);
    EXPECT_EQ(board(), "00 211 212 0 - -");
    // A pour right after the undo shows that touch has come back and that none of the ignored taps
    // left a tube selected.
    pour(*this, 0, 3);
    EXPECT_EQ(board(), "- 211 212 000 - -");
}

TEST_F(WaterTest, WildTappingNeverLosesABall) {
    start(1, 0);
    // The undo button is listed twice to be hit more often. Locked tubes are left out because a
    // tap on one opens the unlock popup.
    std::vector<Vec2> targets{pointOf(sprite(kUndo)), pointOf(sprite(kUndo))};
    for (const Sprite* each : tubes(*this)) {
        if (!isLocked(each)) targets.push_back(pointOf(each));
    }
    const auto sorted = [this] {
        std::string balls = board();
        // The space and the dash both sort before '0', so this leaves the digits alone. Sorted,
        // they give the same text for any arrangement of the same balls.
        std::erase_if(balls, [](char each) { return each < '0'; });
        std::ranges::sort(balls);
        return balls;
    };
    const std::string balls = sorted();
    // The fixed seed repeats the same taps in each run. Taking remainders of the raw numbers also
    // keeps them the same across standard libraries, which the standard distributions do not
    // promise.
    std::mt19937 dice(5);
    for (int round = 0; round < 60; ++round) {
        // Refilled each round so that undos go on working. A round can still use up three, after
        // which the button may start a video, and that is broken off below.
        store().setInt("globleUndo", 3);
        for (int touch = 0; touch < 60; ++touch) {
            tap(dice() % 40 == 0 ? pointOf(sprite(kRestart)) : targets[dice() % targets.size()]);
            waitFrames(dice() % 6);
        }
        if (isVideoPlaying()) finishVideo(false);
        wait(3);
        ASSERT_EQ(sorted(), balls) << board();
        for (int each = 0; each < std::ssize(tubes(*this)); ++each) {
            const int shown = std::ssize(shownColors(*this)[each]);
            // Checks the count kept in the opacity against the colours shown. A completed tube of
            // four has 250, which gives 5, so the limit of 4 removes the extra mark.
            ASSERT_EQ(std::min(255 - tube(each)->opacity(), 4), shown) << board();
        }
    }
    // The balls would also stay the same on a board that answered no tap, so the test asks for
    // signs of activity as well.
    EXPECT_GT(timesHeard("hint.mp3"), 10);
}

TEST_F(WaterTest, RestartBringsBackCompletedTubesAndTheLevelCanStillBeWon) {
    start(0, 0);
    pour(*this, 0, 3);
    pour(*this, 1, 0);
    tapTube(*this, 2);
    tap(kRestart);
    wait(1.1);
    // At 1.1 s the restart still holds the tubes, so this tap must do nothing; 0.2 s later the
    // board has to accept the winning pours.
    tapTube(*this, 1);
    EXPECT_EQ(board(), kFirstLevel);
    EXPECT_EQ(tube(1)->y(), 820);
    EXPECT_EQ(tube(2)->y(), 820);
    wait(0.2);
    winLevel(*this);
    // One tube was completed before the restart, and the level's three colours are completed once
    // each after it.
    EXPECT_EQ(timesHeard("particle.mp3"), 4);
}

TEST_F(WaterTest, EachLockedTubeOpensOnlyForItsOwnWatchedVideo) {
    start(1, 2);
    const auto answerPopup = [this](const char* button) {
        tapTube(*this, 8);
        wait(0.6);
        // Neither the tube nor the back key may answer under the popup; only its own button closes
        // it.
        tap(tube(0));
        pressBack();
        tap(button);
        wait(0.8);
        EXPECT_FALSE(shows("bg_blank.png"));
    };
    const std::string dealt = board();
    answerPopup("close_button.png");
    EXPECT_FALSE(isVideoPlaying());
    pour(*this, 0, 8);
    EXPECT_EQ(board(), dealt) << "no pour, and no second popup so soon";
    EXPECT_FALSE(shows("bg_blank.png"));
    // Tube 0 was lifted for the refused pour and has to be put down before the next attempt.
    tapTube(*this, 0);

    for (const bool watched : {false, true}) {
        wait(3);
        answerPopup("gm_unlock_now_btn.png");
        finishVideo(watched);
        EXPECT_EQ(isLocked(tube(8)), !watched);
    }
    EXPECT_TRUE(isLocked(tube(7)));
    pour(*this, 0, 8);
    EXPECT_THAT(board(), testing::EndsWith(" - 2"));
    pressAndWait(kRestart);
    // Tube 8 stays open through the restart, so tube 7 is the one lock left.
    EXPECT_EQ(lockCount(), 1);
}

TEST_F(WaterTest, AWinPaysOnceAndEveryTenthOpensATubeOfTheNextLevel) {
    start(0, 8);
    winLevel(*this);
    // The percentage counts towards the next tenth level: level 9 gives 90%, and level 10 then
    // gives 100% and the extra tube.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"LEVEL 9", "90%", "GET REWARD AFTER 100%"}));
    EXPECT_FALSE(store().getBool("WtrSortLvl10"));
    tap("lc_next_btn.png");
    const int coins = store().getInt("gCoinWtrSort");
    EXPECT_TRUE(economy::kWaterLevelCoins.contains(coins)) << coins;
    wait(1.5);
    EXPECT_TRUE(showsText(std::to_string(coins)));
    leaveOverlay(*this);

    winLevel(*this);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"100%", "EXTRA TUBE USE IN NEXT LEVEL"}));
    pressBack();
    EXPECT_EQ(store().getInt("gCoinWtrSort"), coins) << "the back key pays nothing";
    EXPECT_TRUE(showsText("LVL 11"));
    const int locks = lockCount();
    // The reward opens one lock on level 11 after about 2.8 s and is then used up, so WtrSortLvl10
    // is false again.
    EXPECT_NEAR(waitUntil([&] { return lockCount() == locks - 1; }), 2.8, 0.02);
    EXPECT_FALSE(store().getBool("WtrSortLvl10"));
}

TEST_F(WaterTest, OnlyNextPaysTheResultsCoinsAtItsTapAndEveryWayOutKeepsTheLevel) {
    const struct {
        const char* way;
        bool paysCoins;
    } cases[]{{"next", true}, {"back", false}, {"kill", false}, {"next, then a kill at once", true}};
    for (const auto& [way, paysCoins] : cases) {
        SCOPED_TRACE(way);
        start(0, 3);
        const int before = store().getInt("gCoinWtrSort");
        winLevel(*this);
        EXPECT_EQ(store().getInt("gCoinWtrSort"), before) << "the result pays by Next alone";
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 4);
        waitForInput();

        // Made a std::string so that the characters are compared; two plain literals would be
        // compared by address.
        if (way == std::string("back")) {
            pressBack();
            waitFor<WtrSort>();
        } else if (way != std::string("kill")) {
            tap("lc_next_btn.png");
            const int paid = store().getInt("gCoinWtrSort") - before;
            EXPECT_TRUE(economy::kWaterLevelCoins.contains(paid)) << "Next pays at its tap, and paid " << paid;
        }
        // Starting the game again stands for the kill, so what follows shows what had been saved
        // by then.
        launch();
        const int paid = store().getInt("gCoinWtrSort") - before;
        if (paysCoins) {
            EXPECT_TRUE(economy::kWaterLevelCoins.contains(paid)) << "after a restart, " << paid;
        } else {
            EXPECT_EQ(paid, 0) << "after a restart";
        }
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 4) << "after a restart";
    }
}

TEST_F(WaterTest, FromTheLastPourToTheNextBoardThePlateShowsWhatHasLanded) {
    start(0, 3);
    startWinningPour(*this);
    const auto isNextReady = [this] { return find<LCWtrSort>() && Director::get().input().isEnabled(); };
    // No flight is passed here: until Next is pressed no coins are on their way, and the plate has
    // to keep to the saved balance.
    EXPECT_EQ(watchBalance(*this, "h_coin_btn.png", "gCoinWtrSort", {}, isNextReady), std::nullopt);
    const int before = store().getInt("gCoinWtrSort");
    tap("lc_next_btn.png");
    // The tap let a frame pass; the label takes the coins 1.4 s after it.
    const Flight coins{store().getInt("gCoinWtrSort") - before, now() - kFrame + 1.4};
    EXPECT_GT(coins.amount, 0);
    const auto isNextBoard = [this] { return !find<LCWtrSort>() && Director::get().input().isEnabled(); };
    EXPECT_EQ(watchBalance(*this, "h_coin_btn.png", "gCoinWtrSort", {coins}, isNextBoard), std::nullopt);
}

TEST_F(WaterTest, SkippingNeedsAWatchedVideoAndCrossesIntoTheNextPack) {
    start(0, 249);
    EXPECT_FALSE(shows(kSkip));
    tap(kEmptySpot);
    wait(0.6);
    setVideoAvailable(false);
    pressAndWait(kSkip);
    EXPECT_FALSE(isVideoPlaying());
    setVideoAvailable(true);
    for (const bool watched : {false, true}) {
        // In the second round this also shows that the video broken off in the first did not skip
        // the level.
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 249);
        pressForVideo(kSkip, watched);
        wait(2);
    }
    EXPECT_TRUE(showsText("LVL 251"));
}

TEST_F(WaterTest, OnASlowHostTheFirstVideoButtonPaysAndTheSecondWaitsForItsVideo) {
    for (const bool isSkipFirst : {true, false}) {
        SCOPED_TRACE(isSkipFirst ? "skip, then undo" : "undo, then skip");
        start(0, 0);
        // The game stays in front while a video plays, so its buttons can still be pressed during
        // it.
        videoCoversGame = false;
        tap(kEmptySpot);
        wait(0.6);
        store().setInt("globleUndo", 0);
        const auto videosAskedFor = [this] { return std::ranges::count(recorded.hostCalls, "showRewardAd"); };
        const auto asked = videosAskedFor();
        const auto ask = [this](const char* button) {
            tap(button);
            waitUntil([this] { return isVideoPlaying(); });
            wait(0.5);
        };
        ask(isSkipFirst ? kSkip : kUndo);
        tap(isSkipFirst ? kUndo : kSkip);
        wait(1);
        EXPECT_EQ(videosAskedFor() - asked, 1) << "the first video is on its way";
        finishVideo(true);
        wait(2.5);
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), isSkipFirst ? 1 : 0);
        // Both orders end at 3, so the saved level above is what tells which button was paid.
        EXPECT_EQ(store().getInt("globleUndo"), 3) << "refilled by the video, or by the next board";
        if (isSkipFirst) continue;  // The next board has its own undos, and asks for no video.

        ask(kSkip);
        finishVideo(true);
        wait(3);
        EXPECT_EQ(store().getInt("globleUndo"), 3);
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 1);
        EXPECT_TRUE(showsText("LVL 2"));
    }
}

/// Each video button of the board and its theme chooser: how to reach it, press it, and tell that it has paid.
struct VideoButton {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> ask;
    std::function<bool()> isPaid;
};

class WaterVideoTest : public WaterTest {
protected:
    std::vector<VideoButton> videoButtons() {
        const auto firstTap = [this] {
            tap(kEmptySpot);
            wait(0.6);
        };
        return {
            {"undo",
             [=] {
                 // The copies matter: these functions are called after videoButtons has returned,
                 // when a reference to firstTap would no longer be valid.
                 firstTap();
                 store().setInt("globleUndo", 0);
             },
             [this] { tap(kUndo); }, [] { return store().getInt("globleUndo") == 3; }},
            {"skip", firstTap, [this] { tap(kSkip); }, [] { return store().getInt("gWSPCrntLvl_0") == 1; }},
            {"unlock", firstTap,
             [this] {
                 tapTube(*this, 5);
                 wait(0.6);
                 tap("gm_unlock_now_btn.png");
             },
             [this] { return lockCount() == 0; }},
            {"coins", [this] { openThemeChooser(*this); }, [this] { tap("h_coin_+150_video_btn.png"); },
             [] { return store().getInt("gCoinWtrSort") == 150; }},
        };
    }
};

TEST_F(WaterVideoTest, EveryVideoButtonAsksAgainWhenTheHostNeverAnswersAndPaysOnce) {
    for (const auto& [name, setUp, ask, isPaid] : videoButtons()) {
        SCOPED_TRACE(name);
        start(0, 0);
        videoCoversGame = false;
        setUp();
        ask();
        waitUntil([this] { return isVideoPlaying(); });
        wait(kLongestVideoWait + 0.5);
        ASSERT_TRUE(Director::get().input().isEnabled());
        EXPECT_FALSE(isPaid());
        ask();
        wait(1);
        // The first request may still bring a video of its own, so the loop below ends whatever is
        // left. Paying for both would reach level 2 or 300 coins, and isPaid would be false.
        finishVideo(true);
        wait(3);
        while (isVideoPlaying()) finishVideo(true);
        wait(3);
        EXPECT_TRUE(isPaid()) << "paid once, and only once";
    }
}

// On a host that keeps the game in front while a video plays, the wait gives the board back, and a video watched to its
// end afterwards still pays the button that asked for it.
TEST_F(WaterVideoTest, EveryVideoButtonIsPaidByAVideoThatEndsAfterTheWait) {
    for (const double end : {kLongestVideoWait - 0.5, kLongestVideoWait + 0.5, 2.0 * kLongestVideoWait}) {
        for (const auto& [name, setUp, ask, isPaid] : videoButtons()) {
            SCOPED_TRACE(format("%s, ended after %.1f s", name, end));
            start(0, 0);
            // Coins from an earlier round would spoil the exact check for 150.
            store().setInt("gCoinWtrSort", 0);
            videoCoversGame = false;
            setUp();
            ask();
            waitUntil([this] { return isVideoPlaying(); });
            wait(end);
            // Touch has to be back in all three rounds, even in the one that is half a second
            // short of kLongestVideoWait.
            EXPECT_TRUE(Director::get().input().isEnabled());
            finishVideo(true);
            wait(3);
            EXPECT_TRUE(isPaid());
        }
    }
}

TEST_F(WaterTest, AWonLevelTakesNoSkipThatComesLate) {
    start(0, 0);
    videoCoversGame = false;
    tap(kEmptySpot);
    wait(0.6);
    const std::vector<water::Pour> pours = winningPours(*this);
    // Plays everything but the winning pour. The list must not be empty, since size() - 1 would
    // wrap round to a huge count.
    for (const auto& [from, to] : std::span(pours).first(pours.size() - 1)) pour(*this, from, to);
    tap(kSkip);
    waitUntil([this] { return isVideoPlaying(); });
    startPour(*this, pours.back().from, pours.back().to);
    waitUntil([this] { return find<LCWtrSort>() != nullptr; });
    finishVideo(true);
    wait(3);
    EXPECT_TRUE(find<LCWtrSort>()) << "the result stays until its own button is pressed";
    EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 1);
    leaveOverlay(*this);
    EXPECT_TRUE(showsText("LVL 2"));
}

// Exactly one of the two ends the level: the winning pour, with its result and its coins, if it starts before the
// skip's video has ended; otherwise the skip, which the video has paid for, with the next board.
TEST_F(WaterTest, TheWinningPourAndTheSkipEndTheLevelOnceInEveryOrder) {
    struct Case {
        std::string name;
        bool isSlowHost = false;
        /// From the winning pour's source lifted, with the skip button shown.
        std::function<void(int target)> play;
        bool asksForVideo = true;
        bool skipWins = false;
    };
    std::vector<Case> cases;
    // A pour that starts while the skip button is still being pressed wins the level, and no video
    // is asked for. The delay is captured by value because the function runs after this loop has
    // ended.
    for (const double delay : {0.0, 0.2, 0.35}) {
        cases.push_back({format("the pour starts %.2f s into the skip's press", delay), false,
                         [this, delay](int target) {
                             tap(kSkip);
                             wait(delay);
                             tap(tube(target));
                         },
                         false});
    }
    // Once the video has been watched the skip is settled, so the pour must be refused even 0.95 s
    // later, just before the next board.
    for (const double delay : {0.0, 0.5, 0.95}) {
        cases.push_back({format("the pour is tried %.2f s into the wait after the skip's video", delay), false,
                         [this, delay](int target) {
                             tap(kSkip);
                             finishVideo(true);
                             wait(delay);
                             tap(tube(target));
                         },
                         true, true});
    }
    for (const double delay : {0.1, 0.6}) {
        cases.push_back({format("the skip comes %.1f s into the pour", delay), false,
                         [this, delay](int target) {
                             tap(tube(target));
                             wait(delay);
                             tap(kSkip);
                         },
                         false});
    }
    cases.push_back(
        {"the pour starts during the video of a slow host and lands in the wait after it", true, [this](int target) {
             tap(kSkip);
             waitUntil([this] { return isVideoPlaying(); });
             tap(tube(target));
             wait(0.6);
             finishVideo(true);
         }});

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        start(0, 0);
        videoCoversGame = !each.isSlowHost;
        tap(kEmptySpot);
        wait(0.6);
        const std::vector<water::Pour> pours = winningPours(*this);
        for (const auto& [from, to] : std::span(pours).first(pours.size() - 1)) pour(*this, from, to);
        const int coins = store().getInt("gCoinWtrSort");
        const auto videos = [this] { return std::ranges::count(recorded.hostCalls, "showRewardAd"); };
        const auto videosBefore = videos();
        // Lifted in advance, so that a single tap on the target starts the winning pour at the
        // moment the case chooses.
        tapTube(*this, pours.back().from);

        each.play(pours.back().to);
        // Ends each video that turns up, wanted or not, and leaves time for the level to finish.
        // An unwanted video would then show in the request count or as a second level.
        for (int second = 0; second < 5; ++second) {
            if (isVideoPlaying()) finishVideo(true);
            wait(1);
        }
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 1) << "the level counts once";
        if (each.skipWins) {
            EXPECT_FALSE(find<LCWtrSort>()) << "a skipped level shows no result";
            EXPECT_TRUE(showsText("LVL 2"));
            EXPECT_EQ(store().getInt("gCoinWtrSort"), coins) << "a skip pays no coins";
            continue;
        }
        if (!find<LCWtrSort>()) {
            ADD_FAILURE() << "the won level shows no result";
            // Without a result there is no overlay to leave, so the checks below would mean
            // nothing for this case.
            continue;
        }
        EXPECT_EQ(videos() - videosBefore, each.asksForVideo ? 1 : 0) << "a won level asks for no video";
        EXPECT_EQ(store().getInt("gCoinWtrSort"), coins) << "the result pays by Next alone";
        leaveOverlay(*this);
        EXPECT_TRUE(showsText("LVL 2"));
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 1);
        const int paid = store().getInt("gCoinWtrSort") - coins;
        EXPECT_TRUE(economy::kWaterLevelCoins.contains(paid)) << "Next pays once, and paid " << paid;
    }
}

TEST_F(WaterTest, AWatchedSkipIsKeptThroughAKillInTheSecondBeforeTheNextBoard) {
    for (const double delay : {0.0, 0.5, 0.95}) {
        SCOPED_TRACE(delay);
        start(0, 3);
        tap(kEmptySpot);
        wait(0.6);
        tap(kSkip);
        finishVideo(true);
        wait(delay);
        launch();
        // The level has to be saved when the video ends. Saving it with the change of board would
        // lose the skip in each of these cases.
        EXPECT_EQ(store().getInt("gWSPCrntLvl_0"), 4);
    }
}

TEST_F(WaterTest, APacksEndLeadsToTheMenuAndAFinishedGameStaysPlayable) {
    start(0, 249);
    winLevel(*this);
    leaveOverlay(*this);
    EXPECT_TRUE(find<MainScreen>());

    start(4, 299);
    tap(kEmptySpot);
    wait(0.6);
    tap(kSkip);
    finishVideo(true);
    waitFor<MainScreen>();
    openBoard(*this);
    winLevel(*this);
    // Level 299 was won again after the skip had finished it, so the counter of the last pack must
    // stop at the pack's size and not go one past it.
    for (int pack = 0; pack < water::kPackCount; ++pack) {
        EXPECT_EQ(store().getInt(format("gWSPCrntLvl_%d", pack)), water::kPackSizes[pack]);
    }
}

TEST_F(WaterTest, TheBackKeyOpensTheSettingsOnlyBetweenTheFirstTapAndTheWinningPour) {
    start(0, 0);
    pressBack();
    EXPECT_FALSE(find<Setting>());
    tap(kEmptySpot);
    pressBack();
    ASSERT_TRUE(find<Setting>());
    wait(0.7);
    // Under the open settings a tap must not reach the board, so tube 0 stays at rest.
    tapTube(*this, 0);
    EXPECT_EQ(tube(0)->y(), 820);
    pressBack();
    wait(0.4);

    startWinningPour(*this);
    // From the start of the winning pour the back key is refused, so the settings cannot open over
    // the result.
    pressBack();
    waitFor<LCWtrSort>();
    EXPECT_FALSE(find<Setting>());
}

}  // namespace
}  // namespace brisquel
