/*
 * Shows the launch picture for 4.5 seconds, then opens the main menu. Meanwhile it stores the
 * first-start values and copies the switches and level counts into globals, in that order, since
 * the globals are read from what was just stored.
 */
#include "Classes/SplaceScreen.h"

#include "Classes/Economy.h"
#include "Classes/NativeAdNetwork.h"
#include "Classes/Routes.h"
#include "Classes/TangramLevels.h"
#include "Classes/WtrSortLevels.h"

namespace brisquel {
namespace {

// Each group has its own guard, so a player who already has the first group gets only the later
// ones, and coins once spent are not given again.
void seedFirstStart() {
    if (!stored::switchesSeeded.get()) {
        stored::sound.set(true);
        stored::vibration.set(true);
        stored::coins.set(economy::kFirstCoins);
        stored::switchesSeeded.set(true);
    }
    if (!stored::hintsSeeded.get()) {
        stored::hints.set(economy::kFirstHints);
        stored::hintsSeeded.set(true);
    }
    if (!stored::miniGamesSeeded.get()) {
        stored::topPicture.set(74);
        stored::gems.set(economy::kFirstGems);
        stored::waterCoins.set(economy::kFirstWaterCoins);
        stored::miniGamesSeeded.set(true);
    }
}

// Runs at each launch without a guard, since setting an owned item to owned again changes nothing.
void unlockFreePopIts() {
    for (const int tab : {0, 1}) {
        for (const int item : economy::kPopItItemsGiven) stored::popItOwned(tab, item).set(true);
    }
}

}  // namespace

bool SplaceScreen::init() {
    addSprite(this, "LaunchScreenBackground.png", kCentre)->setScale({1, Scale_XY});
    Load_Spine_Data();
    scheduleOnce("gotoHome", 4.5f, [this] { gotoHome(); });
    setScale(byDevice(1.11f, 1.32f));
    return true;
}

void SplaceScreen::Load_Spine_Data() {
    // Every value is stored with its guard, so that a kill in between cannot leave a player with nothing.
    stored::together([] {
        seedFirstStart();
        unlockFreePopIts();
    });
    SFX = stored::sound.get();
    VIBRATE = stored::vibration.get();
    for (int mode = 0; mode < tangram::kModeCount; ++mode) maxLvl[mode] = tangram::levelCount(mode);
    maxLvlSort = water::kPackSizes;
    // Silenced before the loop starts, so that no music is heard here.
    Audio::get().setMusicVolume(0);
    Audio::get().loopMusic("bg_snd_wrd_cnt.mp3");
}

void SplaceScreen::gotoHome() {
    NativeAdNetwork::getInstance()->resultSeen();
    openMainMenu();
}

}  // namespace brisquel
