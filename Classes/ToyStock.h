#pragma once

#include "Classes/ToyTable.h"

namespace brisquel {

/// The player's toys during one trade. Every change is stored at once.
class ToyStock {
public:
    /// Tops the starting toys up to their floors, and takes the result as the restore point.
    void load();

    int toyCount(Toy toy) const;
    /// One copy goes onto the table.
    void take(Toy toy);
    /// One copy comes from the trader.
    void receive(Toy toy);
    /// Grants the copies of an unlock, which a refusal does not take back, for `price` coins. Returns false, and
    /// grants nothing, if the store refused them.
    bool unlock(Toy toy, int price = 0);
    /// Brings back what was put on the table.
    void restore();

private:
    std::vector<int> toySnapshot;  ///< By toy id.
};

}  // namespace brisquel
