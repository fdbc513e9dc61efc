#pragma once

#include <algorithm>
#include <array>

// What the game pays and charges, in coins ("gCoin"), water-sort coins ("gCoinWtrSort"), gems ("gGems"), hints
// ("gBTHint"), stars ("gStar") and undos ("globleUndo"). The screens, the tools and the tests all read these; the toys'
// own prices are the catalogue's, in ToyTable.

namespace brisquel::economy {

/// An amount drawn at random, from `least` to `most`, both included.
struct Range {
    constexpr bool contains(int amount) const { return amount >= least && amount <= most; }
    /// How many amounts it holds.
    constexpr int span() const { return most - least + 1; }

    int least = 0;
    int most = 0;
};

// The first launch

inline constexpr int kFirstCoins = 500;
inline constexpr int kFirstHints = 5;
inline constexpr int kFirstGems = 400;
inline constexpr int kFirstWaterCoins = 0;

// Trading

/// A deal pays what the trader gave beyond what it got, with so much for each of the player's toys on the table and
/// a flat bonus, once that is above the least; otherwise it pays the least.
inline constexpr int kDealLeast = 100;
inline constexpr int kDealCoinsPerToy = 5;
inline constexpr int kDealBonus = 30;
/// The two scales of the bonus bar of a deal's video, which take turns: their tops, and the step between zones.
inline constexpr int kVideoBonusHighTop = 500;
inline constexpr int kVideoBonusLowTop = 300;
inline constexpr int kVideoBonusStep = 100;

// Pop-it

/// Each side of a board pays one bonus: so many of the unit, drawn.
inline constexpr int kPopItBonusUnit = 25;
inline constexpr Range kPopItFirstBonus{1, 2};
inline constexpr Range kPopItSecondBonus{2, 3};
/// A board for sale costs this, in coins; the other boards are unlocked by a rewarded video.
inline constexpr int kPopItBoardPrice = 300;
/// The places in either tab of the boards for sale.
inline constexpr std::array kPopItItemsForSale{0, 1, 8, 9, 12, 13, 16, 17};
/// The places in either tab of the boards that every launch gives.
inline constexpr std::array kPopItItemsGiven{0, 1, 2, 3, 6, 7};

/// The price in coins of the pop-it board at `item` of its tab; 0 for a board that a rewarded video unlocks.
constexpr int popItPrice(int item) {
    return std::ranges::count(kPopItItemsForSale, item) > 0 ? kPopItBoardPrice : 0;
}

// Water sort

/// What a won level pays in water-sort coins.
inline constexpr Range kWaterLevelCoins{7, 15};
/// The price of a tube theme, in water-sort coins, and what the theme chooser's video pays.
inline constexpr int kThemePrice = 150;
inline constexpr int kWaterCoinsPerVideo = 150;
/// The undos that each board starts with, and that a video adds.
inline constexpr int kUndosPerBoard = 3;
inline constexpr int kUndosPerVideo = 3;

// Tile pair

/// What a won level pays in gems.
inline constexpr Range kTileLevelGems{5, 10};
/// The gems that the chest of every eighth level holds, and that the free-gems video pays.
inline constexpr int kChestGems = 100;
inline constexpr int kVideoGems = 100;
/// The price in gems of a freeze or a hint.
inline constexpr int kBoosterPrice = 100;
/// The stars that each pair brings.
inline constexpr int kStarsPerPair = 3;

// Bubble tangram

/// The hints that a hint costs, that the hint video pays, and that the chest of every eighth level holds.
inline constexpr int kHintPrice = 1;
inline constexpr int kHintsPerVideo = 1;
inline constexpr int kChestHints = 1;

}  // namespace brisquel::economy
