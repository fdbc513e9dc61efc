#pragma once

#include <map>

#include "Classes/Trade.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/TradeMoves.h"

namespace brisquel {

class TradeFixture : public GameTest {
protected:
    /// Copies by toy id, of the toys that have any.
    using Stock = std::map<int, int>;

    static constexpr Toy kCheapToy{1, 0};
    static constexpr Toy kOnlyCube{3, 0};
    static constexpr Toy kBestToy{3, 13};

    /// Opens the table of a player who is past the guided trade.
    void openTable() {
        store().setBool("isDemo", true);
        launchToMenu();
        trade::open(*this);
    }

    static std::string keyOf(Toy toy) { return format("gPnlObj_%d_%d", toy.category, toy.index); }
    static int copiesOf(Toy toy) { return store().getInt(keyOf(toy)); }
    static int coins() { return store().getInt("gCoin"); }

    static Stock stock() {
        Stock owned;
        for (const Toy toy : allToys()) {
            if (copiesOf(toy) != 0) owned[toy.id()] = copiesOf(toy);
        }
        return owned;
    }

    /// The toys on the trader's half of the table, or on their way to it.
    std::vector<Toy> tradersToys() const {
        std::vector<Toy> toys;
        for (const Sprite* sprite : trade::tableToys(*this)) {
            if (sprite->y() < 750) continue;
            for (const Toy toy : allToys()) {
                if (toy.tablePicture() == sprite->picture()) toys.push_back(toy);
            }
        }
        return toys;
    }

    /// What the stock will be once the player has been given the trader's toys.
    Stock stockAfterDeal() const {
        Stock expected = stock();
        for (const Toy toy : tradersToys()) ++expected[toy.id()];
        return expected;
    }

    static bool isLeaving() { return Director::get().isChangingScene(); }
};

}  // namespace brisquel
