#pragma once

#include <string>

// What a host calls in the game. The callbacks may come from any thread.

namespace brisquel::entry {

/// What a host calls the game's window and its data folder.
inline constexpr const char* kTitle = "Brisquel";

/// Starts the game afresh in this process: clears what an earlier run left and makes the application object. The
/// native entry point calls it before any other call, and again at each start of the game.
void start();

// The callbacks of VelmoActivity
void rewardAdShowDone();
void rewardAdShowFailed(int code);
void ISRewardAdsAvalable(bool available);
void ISWhichAdsRewardLoaded(int network);
std::string applovinIdSet();

// The callbacks of the main activity
void IsReviewDone(bool done);
void soundOn();
void soundOff();
void shareComplate();

/// The code of `rewardAdShowFailed` that ends a request; any other is only logged.
inline constexpr int kVideoNotCompleted = 2;

}  // namespace brisquel::entry
