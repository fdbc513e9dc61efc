/*
 * Decides how the computer trader answers and what a deal pays, from the totals in Offers and bits
 * from Draw. It keeps no state, so the same offers and the same bits give the same answer.
 */
#include "Classes/TradeRules.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/Economy.h"

namespace brisquel {
namespace {

// Between these, every target has a toy that fits it.
constexpr int kLowestTarget = 50;
constexpr int kHighestTarget = 240;
constexpr int kTargetSpan = 100;

// `count` must be above 0, because it is the divisor.
int drawBelow(int count, const Draw& draw) {
    return static_cast<int>(draw() % static_cast<std::uint32_t>(count));
}

/// The trader puts up with giving more than it gets: by a margin that grows with the player's toys and its own mood.
bool isWithinMargin(const Offers& offers, int marginPerToy, const Draw& draw) {
    // The mood is drawn anew for each question, so a refused ask may be granted on the next try.
    // With two toys worth 200 and mood 1, an ask passes up to 200 + 10 + 30 + 130 = 370 and a deal
    // up to 380.
    const int mood = drawBelow(3, draw);
    return offers.aiTotal <= offers.youTotal + marginPerToy * offers.offerCount + 30 * mood + 130;
}

int targetValue(const Offers& offers, const Draw& draw) {
    // The gap counts the same whichever side leads. A gap of 300 is cut to 240, then kept in one
    // case of four or else divided to 120 or 80; a gap of 60 halved to 30 is raised to 50.
    int target = std::min(std::abs(offers.youTotal - offers.aiTotal), kHighestTarget);
    if (drawBelow(4, draw) != 0) target /= drawBelow(2, draw) == 1 ? 2 : 3;
    return std::max(target, kLowestTarget);
}

std::vector<Toy> firstFitting(std::vector<Toy> toys, int target, std::size_t most) {
    std::erase_if(toys, [target](Toy toy) { return toyValue(toy) < target || toyValue(toy) > target + kTargetSpan; });
    toys.resize(std::min(toys.size(), most));
    return toys;
}

}  // namespace

bool grantsAsk(const Offers& offers, const Draw& draw) {
    return isWithinMargin(offers, 5, draw) && offers.aiOfferCount < kMostToysOffered;
}

bool grantsDeal(const Offers& offers, const Draw& draw) {
    return isWithinMargin(offers, 10, draw);
}

bool dropsHint(const Offers& offers, const Draw& draw) {
    const int mood = drawBelow(3, draw);
    return offers.youTotal > offers.aiTotal + 20 * mood + 170 && drawBelow(4, draw) == 0;
}

Toy chooseToy(const Offers& offers, int shownCategory, const Draw& draw) {
    const int target = targetValue(offers, draw);
    std::vector<Toy> candidates;
    if (drawBelow(2, draw) == 1) candidates = firstFitting(toysOf(shownCategory), target, 10);
    // The list is empty if the draw passed over the shown category or nothing in it fits. The
    // limits on the target ensure that the whole catalogue then yields at least one toy, which the
    // draw below needs.
    if (candidates.empty()) candidates = firstFitting(allToys(), target, 30);
    return candidates[drawBelow(static_cast<int>(candidates.size()), draw)];
}

int coinsForDeal(const Offers& offers) {
    const int gain = offers.aiTotal - offers.youTotal;
    using namespace economy;
    // A loss, or a gain no higher than kDealLeast, pays exactly kDealLeast, without the extras for
    // toys and bonus.
    return gain > kDealLeast ? gain + kDealCoinsPerToy * offers.offerCount + kDealBonus : kDealLeast;
}

}  // namespace brisquel
