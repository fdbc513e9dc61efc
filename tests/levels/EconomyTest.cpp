// The other tests read the amounts by name; these are the numbers that the game was designed with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Economy.h"

namespace brisquel::economy {
namespace {

using testing::ElementsAre;

// The amounts are written out a second time as plain numbers, so changing a constant fails here
// until the design number is changed with it. A derived amount is caught too if one of its parts
// moves.
TEST(Economy, PaysAndChargesTheDesignedAmounts) {
    const struct {
        const char* what;
        int amount;
        int designed;
    } cases[] = {
        {"coins at the first launch", kFirstCoins, 500},
        {"hints at the first launch", kFirstHints, 5},
        {"gems at the first launch", kFirstGems, 400},
        {"water-sort coins at the first launch", kFirstWaterCoins, 0},
        {"the least that a deal pays", kDealLeast, 100},
        {"a deal's coins per toy", kDealCoinsPerToy, 5},
        {"a deal's flat bonus", kDealBonus, 30},
        {"the high top of the video bonus", kVideoBonusHighTop, 500},
        {"the low top of the video bonus", kVideoBonusLowTop, 300},
        {"the step of the video bonus", kVideoBonusStep, 100},
        {"the pop-it bonus unit", kPopItBonusUnit, 25},
        {"a pop-it board's price", kPopItBoardPrice, 300},
        {"a tube theme's price", kThemePrice, 150},
        {"the theme chooser's video", kWaterCoinsPerVideo, 150},
        {"undos on a new board", kUndosPerBoard, 3},
        {"undos for a video", kUndosPerVideo, 3},
        {"gems in a chest", kChestGems, 100},
        {"gems for a video", kVideoGems, 100},
        {"a booster's price", kBoosterPrice, 100},
        {"stars per pair", kStarsPerPair, 3},
        {"a hint's price", kHintPrice, 1},
        {"hints for a video", kHintsPerVideo, 1},
        {"hints in a chest", kChestHints, 1},
    };
    // EXPECT lets the loop run on after a mismatch, so one run names every amount that differs.
    for (const auto& [what, amount, designed] : cases) EXPECT_EQ(amount, designed) << what;
}

// A range includes both of its ends, and each row gives them as least and most.
TEST(Economy, DrawsTheDesignedRanges) {
    const struct {
        const char* what;
        Range range;
        int least;
        int most;
    } cases[] = {
        {"a won water-sort level", kWaterLevelCoins, 7, 15},
        {"a won tile-pair level", kTileLevelGems, 5, 10},
        {"the first pop-it bonus, in units", kPopItFirstBonus, 1, 2},
        {"the second pop-it bonus, in units", kPopItSecondBonus, 2, 3},
    };
    for (const auto& [what, range, least, most] : cases) {
        EXPECT_EQ(range.least, least) << what;
        EXPECT_EQ(range.most, most) << what;
        // Counts the values, ends included: 7 to 15 has a span of 9. The checks below then take 7
        // and 15 as inside and 6 and 16 as outside, which catches an end that is off by one.
        EXPECT_EQ(range.span(), most - least + 1) << what;
        EXPECT_TRUE(range.contains(least) && range.contains(most)) << what;
        EXPECT_FALSE(range.contains(least - 1) || range.contains(most + 1)) << what;
    }
}

// Goes through items 0 to 24 and sorts out those with a price. Eight cost 300 each, and the other
// seventeen must give exactly 0, which stands for no coin price.
TEST(Economy, SellsEightBoardsOfEachTabForCoinsAndGivesSix) {
    std::vector<int> forCoins;
    for (int item = 0; item < 25; ++item) {
        if (popItPrice(item) > 0) forCoins.push_back(item);
        // The 300 is a literal, so this fails even if the price constant and popItPrice change
        // together.
        EXPECT_THAT(popItPrice(item), testing::AnyOf(0, 300)) << item;
    }
    EXPECT_THAT(forCoins, ElementsAre(0, 1, 8, 9, 12, 13, 16, 17));
    // A separate list from the priced items: the numbers 0 and 1 stand in both. The order counts
    // in both comparisons.
    EXPECT_THAT(kPopItItemsGiven, ElementsAre(0, 1, 2, 3, 6, 7));
}

}  // namespace
}  // namespace brisquel::economy
