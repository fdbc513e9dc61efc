#pragma once

#include <cstdint>
#include <functional>

#include "Classes/ToyTable.h"

// How the computer trader thinks, and what a deal pays.

namespace brisquel {

/// The most toys that one side of the table holds.
inline constexpr int kMostToysOffered = 90;

/// What lies on the table: the value and the number of the player's toys and of the trader's.
struct Offers {
    int youTotal = 0;
    int offerCount = 0;
    int aiTotal = 0;
    int aiOfferCount = 0;
};

/// A source of random bits.
using Draw = std::function<std::uint32_t()>;

/// Whether the trader adds a toy when asked to.
bool grantsAsk(const Offers& offers, const Draw& draw);
/// Whether the trader agrees to swap what lies on the table.
bool grantsDeal(const Offers& offers, const Draw& draw);
/// Whether the trader, being offered far more than it gives, urges the player to deal.
bool dropsHint(const Offers& offers, const Draw& draw);
/// The trader's next toy: one that narrows the gap, and often one of the category that the player is looking at.
Toy chooseToy(const Offers& offers, int shownCategory, const Draw& draw);

/// The coins that a deal earns.
int coinsForDeal(const Offers& offers);

}  // namespace brisquel
