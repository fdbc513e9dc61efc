/*
 * Checks the rules as plain functions with no game running: levels, pool sizes and seconds go in,
 * and exact values are expected back. Where a rule leaves room for chance, the test hands in the
 * bits or the order itself, so every run gives the same answer.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "Classes/TilePairRules.h"

namespace brisquel::tilepair {
namespace {

using testing::ElementsAre;

// Both ends are included, so 71 to 73 gives three ids. Handed to pairPictures as its way of
// ordering, it leaves ids unshuffled and the result predictable.
std::vector<int> inOrder(int lo, int hi) {
    std::vector<int> ids(hi - lo + 1);
    std::iota(ids.begin(), ids.end(), lo);
    return ids;
}

TEST(TilePairRules, PairCountsFollowTheTableAndThenTheBands) {
    const std::tuple<int, int, int> cases[]{
        {0, 10, 10},   {1, 14, 14},   {125, 70, 70},  {126, 65, 75},  {150, 65, 75},   {151, 70, 80}, {176, 75, 85},
        {300, 83, 88}, {301, 85, 92}, {500, 90, 100}, {700, 90, 105}, {1000, 95, 110}, {-1, 65, 75},  {1001, 90, 110}};
    for (const auto& [level, fewest, most] : cases) {
        std::set<int> counts;
        // The widest band here, 90 to 110, holds 21 counts, and these 64 values must reach each
        // count and nothing outside.
        for (std::uint32_t bits = 0; bits < 64; ++bits) counts.insert(pairCount(level, ~bits));
        EXPECT_THAT(counts, testing::ElementsAreArray(inOrder(fewest, most))) << "level " << level;
    }
}

TEST(TilePairRules, TheTablesLevelsFallIntoTheirSizeClasses) {
    for (int level = 0; level <= 125; ++level) {
        const bool isSecond = level <= 39 && level != 37;
        // Level 37 skips the 170 step and gets 150, and so does 84, although its neighbours get
        // 140.
        const float margin = level <= 16 ? 190 : isSecond ? 170 : level <= 64 || level == 84 ? 150 : 140;
        EXPECT_EQ(sizeClassOf(2 * pairCount(level, 0)).marginY, margin) << "level " << level;
    }
}

TEST(TilePairRules, TheNewestPicturesComeFirstAndNoneOutsideThePoolEver) {
    EXPECT_THAT(pairPictures(11, 80, true, inOrder), ElementsAre(79, 78, 77, 76, 75, 74, 73, 72, 71, 0, 1));
    // The pool's upper id counts as a picture: 2 means the three ids 0 to 2, repeated until eight
    // pairs are filled.
    EXPECT_THAT(pairPictures(8, 2, false, inOrder), ElementsAre(0, 1, 2, 0, 1, 2, 0, 1));
    for (const int pool : {0, 3, 8, 80, 200}) {
        EXPECT_THAT(pairPictures(110, pool, true, inOrder),
                    testing::Each(testing::AllOf(testing::Ge(0), testing::Le(pool))));
    }
}

TEST(TilePairRules, ClockTextsComboWindowsAndPacks) {
    EXPECT_THAT((std::array{clockText(9), clockText(90), clockText(600), clockText(909)}),
                ElementsAre("00:09", "01:30", "10:00", "15:09"));
    EXPECT_FLOAT_EQ(comboWindow(10), 2);
    EXPECT_FLOAT_EQ(comboWindow(40), 0.2f);
    EXPECT_THAT((std::array{isPackDue(0, 74), isPackDue(9, 74), isPackDue(10, 194), isPackDue(20, 200)}),
                ElementsAre(false, false, true, false));
}

}  // namespace
}  // namespace brisquel::tilepair
