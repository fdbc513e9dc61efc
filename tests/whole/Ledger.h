#pragma once

#include <vector>

namespace brisquel {

class Player;

/// What the player has, as the store holds it at one moment.
class Ledger {
public:
    /// Reads the store.
    Ledger();

    /// Reads the store again, a touch, a frame or a restart later. Throws std::runtime_error if progress has gone, or
    /// if a balance is below 0 or has fallen by anything but the whole price of something received. The second is how
    /// overspending shows, since a stored count stops at 0.
    void audit();
    /// Throws std::runtime_error, naming the key, where this holds another balance or another count of levels of a
    /// game than `other`: what a result pays or has stored.
    void requireEarningsOf(const Ledger& other) const;

private:
    using Values = std::vector<int>;

    Values progress_;
    Values balances_;
    Values toys_;
    Values boards_;
    Values themes_;
    int coinsWon_ = 0;  ///< Of the last deal, which its overlay pays.
};

/// Kills the game and launches it again on the same store. Where the screen shows a result, throws
/// std::runtime_error unless the store then holds what it would if the child had left it instead: a kill before a
/// button that pays is a way out that pays nothing, and loses nothing that a way out keeps.
void killAsLeaving(Player& player);

}  // namespace brisquel
