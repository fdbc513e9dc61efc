/*
 * Starts the game under different conditions and checks the state it comes up in: seeded values,
 * splash, layout, sound and a store that cannot be written. Launching again within a test stands
 * for a restart on the same data folder, which shows what was really kept. Disk makes writes fail
 * from a chosen point until makeRoom is called, and the game has to start all the same and tell
 * the player.
 */
#include "Classes/MainScreen.h"
#include "Classes/NativeAdNetwork.h"
#include "entry/Entry.h"
#include "tests/harness/Disk.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/StoreFiles.h"

namespace brisquel {
namespace {

using StartUpTest = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Music first, then effects, so one comparison covers both.
std::pair<float, float> volumes() {
    return {Audio::get().musicVolume(), Audio::get().effectsVolume()};
}

TEST_F(StartUpTest, TheFirstStartSeedsTheStoreAndLaterOnesKeepIt) {
    launch();
    const std::map<std::string, int> seeded{
        {"gCoin", 500},       {"gBTHint", 5},       {"gObjIndex", 74},    {"gGems", 400},
        {"isSFX", 1},         {"isVIBRATE", 1},     {"LaunchVUNK", 1},    {"RewardAdUserDefalt", 2},
        {"gPnlPopIt_0_3", 1}, {"gPnlPopIt_1_7", 1}, {"gPnlPopIt_0_4", 0}, {"LaunchVUNK1", 1}};
    for (const auto& [key, value] : seeded) EXPECT_EQ(store().getInt(key), value) << key;
    EXPECT_THAT(RewardAd, ElementsAre("ADMOB", store().getString("RewardAd_1")));
    EXPECT_THAT(recorded.hostCalls, ElementsAre("initReward"));

    // The gems come back as 400 after the restart, with LaunchVUNK2 cleared beside them, while the
    // coins and hints stay at 0. A value that is already there is not simply seeded over.
    for (const char* key : {"gCoin", "gBTHint", "gGems", "isSFX", "LaunchVUNK2"}) store().setInt(key, 0);
    store().setBool("gPnlPopIt_0_9", true);
    launch();
    EXPECT_EQ(store().getInt("gCoin") + store().getInt("gBTHint"), 0);
    EXPECT_EQ(store().getInt("gGems"), 400);
    EXPECT_TRUE(store().getBool("gPnlPopIt_0_9"));
    EXPECT_FALSE(SFX);
    EXPECT_TRUE(VIBRATE);
}

TEST_F(StartUpTest, TheSplashIsSilentAndHandsOverAfterFourAndAHalfSeconds) {
    launch();
    EXPECT_EQ(recorded.music, "bg_snd_wrd_cnt.mp3");
    EXPECT_EQ(Audio::get().musicVolume(), 0);
    // A report with no request behind it, during the splash, must neither delay the menu nor leave
    // a status behind.
    entry::rewardAdShowDone();
    EXPECT_NEAR(waitUntil([this] { return find<MainScreen>(); }), 4.5, kFrame);
    EXPECT_EQ(volumes(), std::pair(0.2f, 1.0f));
    EXPECT_EQ(NativeAdNetwork::getInstance()->rewardAdStatus(), 0);
}

TEST_F(StartUpTest, AFrameOf2000PixelsIsATallPhone) {
    // One pixel decides: 1999 is squeezed by 0.76 and 2000 by 0.63, and exactly one of the two
    // phone flags is set in each case.
    for (const auto& [height, squeeze] : {std::pair(1999, 0.76f), {2000, 0.63f}}) {
        setDevice({1080, height});
        launch();
        EXPECT_EQ(Scale_XY, squeeze);
        EXPECT_EQ(isIphoneX, height == 2000);
        EXPECT_NE(isIphone, isIphoneX);
    }
}

TEST_F(StartUpTest, TheBackgroundStopsTimeAndSoundAndOnlyThePlayersSwitchBringsSoundBack) {
    launch();
    goToBackground();
    // Longer than the 4.5 s splash, so the menu would be there if time went on in the background.
    wait(10);
    EXPECT_EQ(find<MainScreen>(), nullptr);
    EXPECT_EQ(volumes(), std::pair(0.0f, 0.001f));
    returnToForeground();
    EXPECT_EQ(volumes(), std::pair(0.2f, 1.0f));

    store().setBool("isSFX", false);
    launchToMenu();
    // The host may raise the volumes although the player's switch is off. The next return to the
    // foreground goes by the stored switch and silences them again.
    entry::soundOn();
    EXPECT_EQ(volumes(), std::pair(0.2f, 1.0f));
    goToBackground();
    returnToForeground();
    EXPECT_EQ(volumes(), std::pair(0.0f, 0.001f));
}

TEST_F(StartUpTest, AFullDiskStartsTheGameWhateverTheLastExitAndEachRefusedWriteIsTold) {
    Disk disk;
    const std::filesystem::path killed = dataFolder() / "killed";
    for (const bool wasKilled : {false, true}) {
        SCOPED_TRACE(wasKilled ? "after a kill" : "after a clean exit");
        launchToMenu();
        // A copy taken while the game is running stands for what a kill leaves behind. It is made
        // before the disk fills, as the copy itself needs room.
        copyStore(dataFolder(), killed);
        disk.fillAfter(0);
        if (wasKilled) {
            launchOn(killed);
        } else {
            launch();
        }
        waitFor<MainScreen>();
        tap("ms_sound_on_button.png");
        wait(1);
        EXPECT_TRUE(showsText("Oops! That was not saved."));
        // Takes the errors out of the record, so the second round starts with an empty list.
        EXPECT_THAT(std::exchange(recorded.errors, {}), testing::Each(HasSubstr("full")));

        disk.makeRoom();
        launchToMenu();
        // The refused write left no trace: the switch is still on after the restart, although it
        // was tapped.
        EXPECT_TRUE(store().getBool("isSFX"));
        EXPECT_EQ(store().getInt("gCoin"), 500);
    }
}

TEST_F(StartUpTest, TheNoticeOfARefusedWriteAsksOnlyAFullDiskForRoom) {
    Disk disk;
    launchToMenu();
    for (const auto& [refuse, words] :
         {std::pair<void (Disk::*)(int), const char*>{&Disk::fillAfter, "Ask a grown-up to make room."},
          {&Disk::breakAfter, "Ask a grown-up for help."}}) {
        (disk.*refuse)(0);
        // The start of the name fits the on and the off picture, so the tap works whichever one
        // the last round left.
        tap(sprite("ms_sound_"));
        wait(1);
        EXPECT_TRUE(showsText("Oops! That was not saved."));
        EXPECT_TRUE(showsText(words));
        // The bools add up to 1, so exactly one piece of advice is on the screen.
        EXPECT_EQ(showsText("Ask a grown-up to make room.") + showsText("Ask a grown-up for help."), 1);
        disk.makeRoom();
        // Gives the first notice time to go, so its words are not counted in the second round.
        wait(5);
    }
    EXPECT_THAT(std::exchange(recorded.errors, {}), ElementsAre(HasSubstr("full"), HasSubstr("disk I/O error")));
}

TEST_F(StartUpTest, AFolderWhereTheStoreWouldKeepItsSharedMemoryStopsNoWrite) {
    launch();
    store().close();  // As a clean exit leaves the folder.
    // A folder now takes the name SQLite uses for its shared memory file, so that file cannot be
    // created. The store has to be closed first, or the name could still be in use.
    std::filesystem::create_directory(dataFolder() / "settings.db-shm");
    launchToMenu();
    tap("ms_sound_on_button.png");
    wait(1);
    EXPECT_FALSE(showsText("Oops! That was not saved."));
    // The restart reads the switch from the disk, which shows that the write was kept and not just
    // held in memory.
    launch();
    EXPECT_FALSE(store().getBool("isSFX"));
}

}  // namespace
}  // namespace brisquel
