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

    /// The toy's count as the panel shows it: its badge, or 0 under a lock.
    int shownCopiesOf(Toy toy) {
        const Sprite* box = trade::showToy(*this, toy);
        for (const Sprite* lock : sprites("panel_box_lock.png")) {
            if (lock->parent() == box) return 0;
        }
        for (const Label* label : findAll<Label>()) {
            if (label->parent()->parent() == box) return std::stoi(label->text());
        }
        throw std::runtime_error("the toy shows no count");
    }

    static Stock stock() {
        Stock owned;
        for (const Toy toy : allToys()) {
            if (copiesOf(toy) != 0) owned[toy.id()] = copiesOf(toy);
        }
        return owned;
    }

    /// The toys on the trader's half of the table, or on their way to it.
    std::vector<Toy> tradersToys() const { return toysOnTable(true); }
    /// The toys that the player has put on the table.
    std::vector<Toy> playersToys() const { return toysOnTable(false); }

    /// What the stock will be once the player's toys on the table have gone for the trader's.
    Stock stockAfterDeal() const {
        Stock expected = stock();
        for (const Toy toy : playersToys()) --expected[toy.id()];
        for (const Toy toy : tradersToys()) ++expected[toy.id()];
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        return expected;
    }

    static bool isLeaving() { return Director::get().isChangingScene(); }

private:
    std::vector<Toy> toysOnTable(bool isTradersHalf) const {
        std::vector<Toy> toys;
        for (const Sprite* sprite : trade::tableToys(*this)) {
            if ((sprite->y() >= 750) != isTradersHalf) continue;
            for (const Toy toy : allToys()) {
                if (toy.tablePicture() == sprite->picture()) toys.push_back(toy);
            }
        }
        return toys;
    }
};

}  // namespace brisquel
