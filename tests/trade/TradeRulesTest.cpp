/*
 * Checks the trader's rules as plain functions, with no game running. Each call gets the offers of
 * both sides, and where chance plays a part a scripted row of draws replaces it, so the outcomes
 * are exact.
 */
#include "Classes/TradeRules.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

namespace brisquel {
namespace {

/// Gives the values in turn, and zeros after them.
Draw drawing(std::deque<std::uint32_t> values) {
    return [values]() mutable {
        if (values.empty()) return 0U;
        const std::uint32_t next = values.front();
        values.pop_front();
        return next;
    };
}

TEST(TradeRules, TheTradersMarginGrowsWithItsMoodAndThePlayersToys) {
    struct Case {
        bool (*grants)(const Offers&, const Draw&);
        std::uint32_t mood;
        int mostItGives;
    };
    // Against 200 in toys, a mood of 0 lets an ask reach 350 and a mood of 2 lets it reach 410.
    // One more than the limit has to be denied.
    for (const auto& [grants, mood, mostItGives] :
         {Case{grantsAsk, 0, 350}, {grantsAsk, 2, 410}, {grantsDeal, 0, 370}, {grantsDeal, 5, 430}}) {
        EXPECT_TRUE(grants({200, 4, mostItGives, 1}, drawing({mood}))) << mostItGives;
        EXPECT_FALSE(grants({200, 4, mostItGives + 1, 1}, drawing({mood}))) << mostItGives;
    }
}

TEST(TradeRules, TheHintNeedsAClearLeadAndOneChanceInFour) {
    // A lead of 191 drops the hint and 190 does not. With a lead of 800, a second draw of 2 in
    // place of 4 still prevents it.
    EXPECT_TRUE(dropsHint({291, 1, 100, 1}, drawing({1, 4})));
    EXPECT_FALSE(dropsHint({290, 1, 100, 1}, drawing({1, 4})));
    EXPECT_FALSE(dropsHint({900, 1, 100, 1}, drawing({1, 2})));
}

TEST(TradeRules, TheTraderChoosesAmongTheFirstToysThatFitTheGap) {
    struct Case {
        int gap;
        int shownCategory;
        std::deque<std::uint32_t> draws;  ///< Whether to cut the target, by how much, whether to keep to the category.
        std::size_t candidates;
        int lowest;
        int highest;
    };
    // A first draw of 0 leaves the target uncut and needs no draw for the amount, hence the
    // shorter lists. The same gap of 1000 yields toys worth 240 to 340 uncut and 80 to 180 cut.
    for (const Case& each : {
             Case{0, 0, {0, 0}, 30, 50, 150},
             {1000, 0, {0, 0}, 22, 240, 340},
             {-1000, 0, {1, 1, 0}, 26, 120, 220},
             {1000, 0, {1, 0, 0}, 29, 80, 180},
             {100, 1, {0, 1}, 8, 100, 190},
             {90, 3, {3, 0, 1}, 6, 70, 140},
         }) {
        std::set<int> ids;
        std::set<int> values;
        for (std::uint32_t last = 0; last < 60; ++last) {
            auto draws = each.draws;
            draws.push_back(last);
            const Toy toy = chooseToy({1000 + each.gap, 1, 1000, 1}, each.shownCategory, drawing(draws));
            ids.insert(toy.id());
            values.insert(toyValue(toy));
        }
        EXPECT_EQ(std::tuple(ids.size(), *values.begin(), *values.rbegin()),
                  std::tuple(each.candidates, each.lowest, each.highest));
    }
}

TEST(TradeRules, OnlyAGainOfMoreThanAHundredPaysMoreThanAHundred) {
    EXPECT_EQ(coinsForDeal({500, 3, 100, 1}), 100);
    EXPECT_EQ(coinsForDeal({100, 3, 200, 1}), 100);
    // The gain is 150, and 45 comes on top: 195.
    EXPECT_EQ(coinsForDeal({100, 3, 250, 1}), 195);
}

}  // namespace
}  // namespace brisquel
