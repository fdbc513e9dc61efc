/*
 * Drives the main menu with taps and back presses and checks what reaches the audio, the store and
 * the host. A launch brings the game to the menu, input follows with waits in between, and the
 * lists in recorded then tell what the game asked for. Settings outlive a relaunch within one
 * test, so the order of the steps matters.
 */
#include "Classes/MainScreen.h"
#include "entry/Entry.h"
#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using MainMenuTest = GameTest;
using testing::ElementsAre;
using testing::SizeIs;

TEST_F(MainMenuTest, TheSoundSwitchSurvivesARestartAndIsHeardOnlyWhenSwitchedOn) {
    launchToMenu();
    EXPECT_TRUE(showsText("500"));
    tap("ms_sound_on_button.png");
    // The second tap follows without a wait and must not switch the sound back on.
    tap("ms_sound_on_button.png");
    wait(1);
    EXPECT_EQ(Audio::get().effectsVolume(), 0.0001f);
    EXPECT_THAT(recorded.sounds, SizeIs(0));

    launchToMenu();
    EXPECT_EQ(Audio::get().musicVolume() + Audio::get().effectsVolume(), 0);
    tap("ms_sound_off_button.png");
    wait(0.4);
    EXPECT_EQ(Audio::get().musicVolume(), 0.2f);
    EXPECT_TRUE(store().getBool("isSFX"));
    EXPECT_THAT(recorded.sounds, ElementsAre("tap wood level.mp3"));
}

TEST_F(MainMenuTest, TheBackKeyLeavesTheAppOnceTheMenuTakesInputAndUntilAGameIsChosen) {
    launch();
    waitUntil([this] { return find<MainScreen>(); });
    // At 1.4 s after the menu appears a back press still does nothing; 0.1 s later the next one
    // leaves the app.
    wait(1.4);
    pressBack();
    EXPECT_THAT(recorded.hostCalls, ElementsAre("initReward"));
    wait(0.1);
    pressBack();
    tap("play_game_0.png");
    pressBack();
    EXPECT_THAT(recorded.hostCalls, ElementsAre("initReward", "exitGame"));
}

TEST_F(MainMenuTest, RateAsksForTheReviewUntilOneIsDoneAndThenOpensTheStore) {
    launchToMenu();
    // False, true, false gives review, store link, review: two review calls and one link. The
    // more-games button below adds the second link.
    for (const bool isDone : {false, true, false}) {
        entry::IsReviewDone(isDone);
        tap("ms_rateus_button.png");
        wait(0.5);
    }
    tap("ms_more_game_button.png");
    wait(0.5);
    EXPECT_THAT(recorded.hostCalls, ElementsAre("initReward", "startReviewFlow", "startReviewFlow"));
    ASSERT_THAT(recorded.links, SizeIs(2));
    EXPECT_NE(recorded.links[0], recorded.links[1]);
}

TEST_F(MainMenuTest, TwoFingersOnOneTopButtonInOneFramePressItOnce) {
    struct Case {
        const char* button;
        std::function<int()> timesDone;
        int tapSounds = 1;
    };
    const auto reviews = [this] { return static_cast<int>(std::ranges::count(recorded.hostCalls, "startReviewFlow")); };
    const std::vector<Case> cases{
        {"ms_sound_on_button.png", [this] { return store().getBool("isSFX") ? 0 : 1; }, 0},
        {"ms_more_game_button.png", [this] { return static_cast<int>(recorded.links.size()); }},
        {"ms_rateus_button.png", reviews},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        launchToMenu();
        recorded = {};
        const Vec2 point = pointOf(sprite(each.button));
        // Both fingers go down before either lifts, so each could complete a press of its own.
        touchDown(point, 0);
        touchDown(point, 1);
        touchUp(point, 0);
        touchUp(point, 1);
        wait(1);
        EXPECT_EQ(each.timesDone(), 1);
        EXPECT_EQ(timesHeard("tap wood level.mp3"), each.tapSounds);
    }
}

}  // namespace
}  // namespace brisquel
