#pragma once

#include "Classes/Screen.h"
#include "Classes/ShopPanel.h"
#include "Classes/ToyStock.h"

namespace brisquel {

/// The player's toys at the foot of the trading screen: a tab for each category, counts on the toys that are owned and
/// unlock buttons on the rest.
class ToyPanel {
public:
    explicit ToyPanel(ToyStock& toys) : stock(toys) {}

    /// Adds the panel to `tradeScreen`, whose `counter` is to show what purchases leave.
    void build(Node* tradeScreen, CoinCounter counter);

    /// The shown category.
    int curTab() const { return shop.currentTab(); }
    /// The tabs and strips, for the screen to pass its touches on to.
    ShopPanel& strips() { return shop; }

    /// Answers a touch that the screen has left to the panel: switches the tab, starts an unlock or a drag of the
    /// strip, or gives back the toy that the finger picks up.
    std::optional<Toy> touch(const ShopPanel::Press& touch);
    /// Shows the toy's count, or its lock when no copy is left.
    void showCount(Toy toy) const;

private:
    struct Slot {
        ShopBox box;
        Sprite* badge = nullptr;
        Label* countLabel = nullptr;
    };

    void addSlot(Toy toy);
    void showPrices() const;
    void pressUnlock(Toy toy);
    void unlock(Toy toy);
    void getReward(Toy toy, bool watchedToEnd);

    ToyStock& stock;
    Node* screen = nullptr;
    CoinCounter coinCounter;
    ShopPanel shop;
    std::vector<Slot> slots;  ///< By toy id.
};

}  // namespace brisquel
