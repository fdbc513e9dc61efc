/*
 * Checks the rate-us and settings popups over a plain layer, so that no game rules mix in. Each
 * test opens a popup on that layer, waits until it takes input, answers it by tap or back key, and
 * then compares the time it took, the stored values and the host calls. Global flags such as
 * isRateUsPopup and isPushScene tell when a popup has let go, which comes before its node is
 * removed.
 */
#include "Classes/MainScreen.h"
#include "Classes/RateUsPopup.h"
#include "Classes/Routes.h"
#include "Classes/Setting.h"
#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

/// The popups over a bare layer that stands for a game.
class PopupTest : public GameTest {
protected:
    // The launch comes first because it sets Scale_XY for the device; the scene it started is then
    // replaced by an empty one.
    PopupTest() {
        launch();
        Director::get().runScene(std::make_shared<Scene>());
        game = Director::get().scene()->add<Layer>();
        game->setScale({1, Scale_XY});
    }

    // Waits until the popup takes taps, so callers can tap its buttons at once.
    void openSettings(Setting::Below below = Setting::Below::OtherGame) {
        Setting::openOver(game, below);
        wait(0.6);
    }
    // Counts since recorded.hostCalls was last cleared, so a test that loops has to clear it in
    // each round.
    int reviewsAskedFor() const { return static_cast<int>(std::ranges::count(recorded.hostCalls, "startReviewFlow")); }

    Layer* game = nullptr;
};

TEST_F(PopupTest, EachWayOutOfTheRateUsPopupHasItsTimeAndItsOutcome) {
    struct Way {
        std::function<void()> take;
        // Time from the answer until isRateUsPopup drops. The popup itself stays about 0.66 s
        // longer.
        double seconds;
        bool rates;
        std::size_t filledStars;
    };
    // Tapping the star at index 2 fills three stars, and it is the one way here that leaves filled
    // stars to be seen when the flag drops.
    const std::vector<Way> ways{
        {[&] { tap("later_btn.png"); }, 0.8, false, 0},
        {[&] { pressBack(); }, 0.5, false, 0},
        {[&] { tap("rate_btn.png"); }, 0.8, true, 0},
        {[&] { tap(sprites("star_2.png")[2]); }, 1.0, true, 3},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(&way - ways.data());
        store().setBool("FirstTimeRateUs", false);
        recorded.hostCalls.clear();
        game->add<RateUsPopup>();
        wait(0.2);
        // At 0.2 s the popup is still coming in and must ignore this tap; otherwise it would count
        // as a rating and spoil the outcome of the way under test.
        tap("star_2.png");
        wait(0.3);

        way.take();
        EXPECT_NEAR(waitUntil([] { return !isRateUsPopup; }), way.seconds, 2 * kFrame);
        EXPECT_EQ(sprites("star_1.png").size(), way.filledStars);
        EXPECT_NEAR(waitUntil([&] { return !find<RateUsPopup>(); }), 0.66, 2 * kFrame);
        EXPECT_EQ(store().getBool("FirstTimeRateUs"), way.rates);
        // The bool compares as a number: one review call for a way that rates, none for the
        // others.
        EXPECT_EQ(reviewsAskedFor(), way.rates);
    }
    // Four popups make 4, although only two of them ended in a rating.
    EXPECT_EQ(store().getInt("gRateusCnt"), 4);
}

TEST_F(PopupTest, ARateUsPopupTakesOneAnswerWhateverComesBeforeItCloses) {
    const std::vector<std::function<void()>> seconds{
        [&] { tap(sprites("star_2.png")[4]); },
        [&] { tap("rate_btn.png"); },
        [&] { tap("later_btn.png"); },
        [&] { pressBack(); },
    };
    // The gaps run from the same moment to 0.95 s, just short of the 1.0 s that a star tap takes
    // to let go of the flag.
    for (const double gap : {0.0, kFrame, 0.5, 0.95}) {
        for (const auto& second : seconds) {
            store().setBool("FirstTimeRateUs", false);
            recorded.hostCalls.clear();
            game->add<RateUsPopup>();
            wait(0.6);
            tap(sprites("star_2.png")[1]);
            wait(gap);
            second();
            waitUntil([&] { return !find<RateUsPopup>(); });
            EXPECT_EQ(reviewsAskedFor(), 1) << "after " << gap << " s";
            EXPECT_EQ(sprites("star_1.png").size(), 0u);
        }
    }
}

TEST_F(PopupTest, ARateUsPopupThatGoesWithItsSceneClearsItsOwnFlagOnly) {
    // Two popups overlap here: this one leaves with the old scene while the one in the new scene
    // is already up. If the leaving popup cleared the flag unconditionally, the flag would be
    // false while a popup is showing.
    game->add<RateUsPopup>();
    fadeTo(RateUsPopup::createScene());
    wait(2);
    EXPECT_TRUE(isRateUsPopup);
    openMainMenu();
    waitFor<MainScreen>();
    EXPECT_FALSE(isRateUsPopup);
}

TEST_F(PopupTest, TheSettingsSwitchesAreStoredAndRestBetweenPresses) {
    openSettings();
    // Vibration starts on. The first tap turns it off, the second, 1.3 s later, turns it on with
    // one short buzz, and the third, 0.2 s after that, meets a resting switch and is dropped.
    // Hence one vibration and two tap sounds.
    for (const double pause : {1.3, 0.2, 0.0}) {
        tap(pointIn(game, {519, 587}));
        wait(pause);
    }
    EXPECT_TRUE(store().getBool("isVIBRATE"));
    EXPECT_THAT(recorded.vibrations, ElementsAre(0.1f));
    EXPECT_EQ(timesHeard("tap wood level.mp3"), 2);

    // The sound switch answers at once although the vibration switch is still resting, so each has
    // its own rest. Switching the sound off makes no tap sound, and the count stays at 2.
    tap(pointIn(game, {519, 673}));
    EXPECT_FALSE(store().getBool("isSFX"));
    EXPECT_TRUE(shows("s_sound_off_btn.png") && shows("s_off_btn.png"));
    EXPECT_EQ(timesHeard("tap wood level.mp3"), 2);
}

TEST_F(PopupTest, TwoFingersOnOneSwitchInOneFrameFlipItOnce) {
    openSettings();
    // One flip leaves a switch off. A second flip would turn it on again, and for vibration would
    // also buzz.
    for (const Vec2 lever : {Vec2(519, 587), Vec2(519, 673)}) {
        const Vec2 point = pointIn(game, lever);
        touchDown(point, 0);
        touchDown(point, 1);
        touchUp(point, 0);
        touchUp(point, 1);
        wait(1.2);
    }
    EXPECT_FALSE(store().getBool("isVIBRATE"));
    EXPECT_THAT(recorded.vibrations, testing::IsEmpty());
    EXPECT_FALSE(store().getBool("isSFX"));
}

TEST_F(PopupTest, TheMiddleButtonDependsOnTheGameBelow) {
    using enum Setting::Below;
    for (const auto& [below, level, button] : {std::tuple(OtherGame, 0, "s_rateus_btn.png"),
                                               {OtherGame, 2, "levels_btn.png"},
                                               {TilePair, 2, "s_rateus_btn.png"},
                                               {WaterSort, 2, "bs_theme_btn.png"}}) {
        // Set before the popup opens, since the middle button depends on it: over OtherGame, level
        // 0 shows the rating button and level 2 the levels button.
        whichLevel = level;
        openSettings(below);
        EXPECT_TRUE(shows(button)) << button;
        tap("s_close_btn.png");
        EXPECT_NEAR(waitUntil([] { return !isPushScene; }), 0.5, 2 * kFrame);
        EXPECT_FALSE(isWtrSort || isTilePair);
        wait(0.3);
        EXPECT_EQ(find<Setting>(), nullptr);
    }
}

TEST_F(PopupTest, SettingsStayOpenForARatingWaitForTheRateUsPopupAndLeadHome) {
    openSettings();
    tap("s_rateus_btn.png");
    wait(0.5);
    EXPECT_EQ(reviewsAskedFor(), 1);

    // With the rate-us popup on top, the home tap must do nothing and the back key must close only
    // the upper popup. The later home tap finds the settings still open.
    game->addChild(RateUsPopup::create(), kRateUsZ);
    tap("s_home_btn.png");
    pressBack();
    wait(3);
    tap("s_home_btn.png");
    EXPECT_NEAR(waitUntil([&] { return find<MainScreen>(); }), 1.4, 2 * kFrame);
}

TEST_F(PopupTest, AButtonOfTheShrinkingSettingsPopupCannotLeaveInputOff) {
    for (const char* button : {"s_home_btn.png", "s_close_btn.png"}) {
        openSettings();
        pressBack();
        waitForInput();
        // The popup is already shrinking after the back press, so this tap competes with a close
        // under way. Input must be on again afterwards whichever of the two wins.
        tap(button);
        wait(3);
        EXPECT_TRUE(Director::get().input().isEnabled()) << button;
    }
}

}  // namespace
}  // namespace brisquel
