#include "Classes/MainScreen.h"
#include "tests/harness/GameTest.h"

namespace brisquel {
namespace {

using MainMenuTest = GameTest;

TEST_F(MainMenuTest, TheSoundSwitchSurvivesARestart) {
    launchToMenu();
    EXPECT_TRUE(showsText("500"));
    tap("ms_sound_on_button.png");
    wait(0.4);
    EXPECT_EQ(Audio::get().effectsVolume(), 0.0001f);

    launchToMenu();
    EXPECT_TRUE(shows("ms_sound_off_button.png"));
    EXPECT_EQ(Audio::get().musicVolume(), 0);
}

}  // namespace
}  // namespace brisquel
