/*
 * Passes the host's calls on to the game's singletons and owns the one application object. `start`
 * has to come first and may come again, as it tears down the earlier run before it builds the
 * next. The callbacks do not touch the application object themselves.
 */
#include "entry/Entry.h"

#include <memory>

#include "Classes/GameApplication.h"
#include "Classes/NativeAdNetwork.h"
#include "Classes/NativeBridge.h"
#include "Classes/Stored.h"

namespace brisquel::entry {
namespace {

std::unique_ptr<GameApplication> application;

}  // namespace

void start() {
    logDebug("Brisquel is loaded", "main");
    // Destroyed before the globals are reset. The assignment below would by itself build the new
    // object while the old one still lived.
    application.reset();
    // A host may start the game again in the same process, after a run that it left at any moment.
    resetGlobals();
    // Set before the application is built, so that its constructor finds input on and both volumes
    // full.
    Director::get().input().setEnabled(true);
    Audio::get().setVolumes(1, 1);
    application = std::make_unique<GameApplication>();
}

void rewardAdShowDone() {
    NativeAdNetwork::getInstance()->rewardAdWatchComplate();
}

void rewardAdShowFailed(int code) {
    logDebug("Reward Not Completed");
    if (code == kVideoNotCompleted) NativeAdNetwork::getInstance()->rewardAdNotComplate();
}

void ISRewardAdsAvalable(bool available) {
    Rewards_Ads_Valable = available;
    logDebug(format("Rewards_Ads_Valable=======%d", available));
}

void ISWhichAdsRewardLoaded(int) {}

std::string applovinIdSet() {
    logDebug("applovinIdSet");
    return "";
}

void IsReviewDone(bool done) {
    NativeBridge::SetUserDefaultBool(stored::reviewDone.key, done);
}

void soundOn() {
    NativeBridge::getInstance()->SoundOn();
}

void soundOff() {
    NativeBridge::getInstance()->SoundOff();
}

void shareComplate() {
    NativeBridge::getInstance()->shareComplate();
}

}  // namespace brisquel::entry
