#pragma once

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// What the screens pass each other, apart from the stored settings.

namespace brisquel {

// The device class, set once at launch.
inline bool isIphone = false;   ///< A phone of about 9:16.
inline bool isIphoneX = false;  ///< A tall phone.
inline bool isAndroid = false;
inline bool isIpadMini = false;
inline bool isPad = false;
inline float Scale_XY = 0;  ///< The vertical squeeze that makes circles round on this class of device.

// Who has the input.
inline bool isPushScene = false;    ///< The running game is being built, or a popup or overlay lies over it.
inline bool isRateUsPopup = false;  ///< The rate-us popup is open.
inline bool isTheme = false;        ///< The tube-theme chooser is open.
inline bool isWtrSort = false;      ///< The water-sort board lies under the settings popup.
inline bool isTilePair = false;     ///< The tile-pair board lies under the settings popup.
inline bool isTimeOver = false;     ///< The tile-pair clock has run out once, and a second chance is on offer.
inline engine::Vec2 location;       ///< The last touch, in the space of the layer that is handling it.

// The player's switches.
inline bool SFX = false;
inline bool VIBRATE = false;

// What is being played.
inline int whichLevel = 0;               ///< The chosen game; within water sort the pack, within tile pair the level.
inline int whichSubLevel = 0;            ///< The pop-it board, or the level within its pack or mode.
inline int whichBblLevel = 0;            ///< The bubble-tangram mode.
inline int flgWtr = 0;                   ///< The tube theme.
inline std::array<int, 6> maxLvl{};      ///< Levels per bubble-tangram mode.
inline std::array<int, 5> maxLvlSort{};  ///< Levels per water-sort pack.

/// The values of `whichLevel` that name a game.
inline constexpr int kTradeGame = 0;
inline constexpr int kPopItGame = 1;
inline constexpr int kTangramGame = 2;

// Rewarded videos.
inline std::atomic<bool> Rewards_Ads_Valable = false;  ///< One can be shown; written by the host app's thread.
inline std::vector<std::string> RewardAd;              ///< The advert networks, in the order in which they are tried.

/// Gives every value above but those of the rewarded videos the one that it has when the process starts. Each start
/// of the game calls it first.
void resetGlobals();

}  // namespace brisquel
