/*
 * Shows each toy as a box that is either locked behind a price or free to be picked up, depending
 * on the count in `stock`. `build` fills `slots` once, and the other methods find a toy's box
 * there by its id. A touch on an open box hands the toy back to the caller, while one on a locked
 * box leads through `pressUnlock` to `unlock`, which pays with coins or a video. After a
 * successful unlock the count is drawn again from the stock.
 */
#include "Classes/ToyPanel.h"

#include "Classes/RewardedVideo.h"

namespace brisquel {
namespace {

constexpr Color kOutOfReach{135, 135, 135};

}  // namespace

void ToyPanel::build(Node* tradeScreen, CoinCounter counter) {
    screen = tradeScreen;
    coinCounter = counter;
    shop.build(screen);
    for (int category = 0; category < kToyCategories; ++category) {
        shop.addTab(format("obj_icon_%d.png", category + 1), catSize[category]);
        for (const Toy toy : toysOf(category)) addSlot(toy);
    }
    showPrices();
    shop.showFirst(0);
}

void ToyPanel::addSlot(Toy toy) {
    // Slots are appended but looked up by `toy.id()`, so `build` must add the toys in id order,
    // without gaps. The `showCount` call below already relies on it.
    Slot& slot = slots.emplace_back();
    slot.box = shop.addBox(toy.panelPicture(), toyPrice(toy), format("GET %d", toyGet(toy)), 21);
    Sprite* box = slot.box.box;
    box->setTag(toy.id());
    slot.badge = addSprite(box, format("obj_no_btn_%d.png", toy.category + 1), box->size() - Vec2(10, 10));
    slot.countLabel = addLabel(slot.badge, "", 27, slot.badge->middle());
    showCount(toy);
}

void ToyPanel::showCount(Toy toy) const {
    const Slot& slot = slots[toy.id()];
    const int count = stock.toyCount(toy);
    slot.countLabel->setText(std::to_string(count));
    slot.badge->setScale(count > 0 ? 1 : 0);
    slot.box.setLocked(count == 0);
}

// The balance only falls while the panel is in use, so a price never comes back within reach.
void ToyPanel::showPrices() const {
    const int balance = stored::coins.get();
    for (const Toy toy : allToys()) {
        // A price equal to the balance is still within reach, matching the test in `unlock`.
        if (toyPrice(toy) <= balance) continue;
        const ShopBox& box = slots[toy.id()].box;
        box.unlockButton->setPicture("trade_obj_down_coin_btn.png");
        box.priceLabel->setColor(kOutOfReach);
    }
}

std::optional<Toy> ToyPanel::touch(const ShopPanel::Press& touch) {
    std::optional<Toy> picked;
    touch.reach([this](int tab) { shop.highlight(tab)->run(sequence(press(), wait(0.2f))); },
                [&](int box) {
                    const Toy toy = toysOf(curTab()).at(box);
                    const ShopBox& slot = slots[toy.id()].box;
                    shop.stopDrag();
                    // Leaves `picked` empty, so the caller gets no toy from a touch that starts an
                    // unlock.
                    if (slot.isLocked()) return pressUnlock(toy);
                    slot.pickArea->run(sequence(press(), wait(1.0f)));
                    picked = toy;
                });
    return picked;
}

void ToyPanel::pressUnlock(Toy toy) {
    playEffect(kTapSound);
    slots[toy.id()].box.pickArea->run(sequence(press(), call([this, toy] { unlock(toy); }), wait(1.0f)));
}

void ToyPanel::unlock(Toy toy) {
    // A video watched after its wait may have unlocked the toy since the press.
    if (!slots[toy.id()].box.isLocked()) return;
    const int price = toyPrice(toy);
    if (price == 0) {
        showRewardedVideo(screen, slots[toy.id()].box.unlockButton,
                          [this, toy](bool watchedToEnd) { getReward(toy, watchedToEnd); });
    } else if (stored::coins.get() < price) {
        // Nothing is charged or granted on this path.
        shop.warnOfMissingCoins();
    } else if (stock.unlock(toy, price)) {
        // If the store refuses the purchase, the panel stays as it was. Otherwise the smaller
        // balance may put other toys out of reach: paying 300 out of 500 greys a price of 250.
        coinCounter.refresh();
        showCount(toy);
        showPrices();
    }
}

void ToyPanel::getReward(Toy toy, bool watchedToEnd) {
    // The default price of 0 leaves the coins alone, so neither the counter nor the prices need to
    // be drawn again.
    if (watchedToEnd && stock.unlock(toy)) showCount(toy);
}

}  // namespace brisquel
