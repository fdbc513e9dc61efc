#pragma once

#include "Classes/ToyTable.h"

namespace brisquel {

/// The player's toys during one trade. The store holds every copy that the player owns, those on the table included:
/// they change hands only with the deal, so that any other end of the trade, a kill among them, leaves them owned.
class ToyStock {
public:
    /// Tops the starting toys up to their floors, with the table empty.
    void load();

    /// The copies that the player has in hand: owned, and not on the table.
    int toyCount(Toy toy) const;
    /// One copy goes onto the table.
    void take(Toy toy);
    /// Hands the copies on the table to the trader and receives `won` for them. Runs within the deal's group of writes;
    /// once the store has taken the group, the table is cleared.
    void exchange(const std::vector<Toy>& won) const;
    /// Grants the copies of an unlock for `price` coins. Returns false, and grants nothing, if the store refused them.
    bool unlock(Toy toy, int price = 0);
    /// Empties the table: its copies are in hand again after a refusal, and the trader's after a deal.
    void clearTable();

private:
    std::vector<int> onTable;  ///< Copies by toy id.
};

}  // namespace brisquel
