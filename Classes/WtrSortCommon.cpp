/*
 * Holds what the water-sort screens have in common: screen set-up, the progress counter, rewarded
 * videos and the coin purse. The purse works with two amounts: the stored balance, which changes
 * at once, and the coins in flight, which the label leaves out until they land. addPlate has to
 * come first, because the other methods use the plate and label it makes, and posCheck builds the
 * coins that earn sends off.
 */
#include "Classes/WtrSortCommon.h"

#include <algorithm>

#include "Classes/RewardedVideo.h"

namespace brisquel {
namespace {

/// The coin plate stands at the edge of the screen: four digits fit at full size, and more are made smaller.
constexpr float kRoomForDigits = 84;

}  // namespace

Sprite* setUpWaterScreen(Layer* screen) {
    isPushScene = isWtrSort = true;
    isRateUsPopup = false;
    screen->setScale({1, Scale_XY});
    Sprite* background = addSprite(screen, "bg_w_1.png", kCentre);
    background->setScale({1, byDevice(1.1f, 1.45f)});
    return background;
}

void advanceWaterProgress() {
    const stored::Int progress = stored::waterProgress(whichLevel);
    // With progress at 7, finishing level 7 raises it to 8, while replaying level 3 leaves it
    // alone.
    if (whichSubLevel >= progress.get()) progress.add(1);
}

void askForVideo(Node* screen, Node* button, std::function<void()> reward) {
    showRewardedVideo(screen, button, [reward = std::move(reward)](bool watchedToEnd) {
        if (watchedToEnd) reward();
    });
}

Action playVideoFor(Node* screen, Node* button, std::function<void()> reward) {
    // The step keeps its own reward and passes on a copy, so it still has one if the timeline runs
    // it again.
    return call([screen, button, reward = std::move(reward)] { askForVideo(screen, button, reward); });
}

void WaterPurse::addPlate(Node* layer) {
    plate_ = addSprite(layer, "h_coin_btn.png", {690, 1143});
    label_ = addLabel(plate_, "", {kWaterFont, 40}, plate_->middle() + Vec2(27, -2), kYellow);
    refresh();
}

void WaterPurse::posCheck(const Rect& box) {
    coins_.build(plate_->parent(), "clam_coin.png", 30, 0);
    coins_.posCheck(box);
}

void WaterPurse::earn(int amount, Vec2 source) {
    // A refused payment is told, and no coins fly for it.
    if (!stored::together([amount] { stored::waterCoins.add(amount); })) return;
    // Booked before the flight starts, so that a refresh caused by a purchase in the meantime does
    // not show these coins early.
    inFlight_.sendOff(amount);
    coins_.fly(source, plate_->position() - Vec2(50, 0), [this, amount] {
        inFlight_.land(amount);
        refresh();
    });
}

bool WaterPurse::spend(int amount, const std::function<void()>& bought) {
    const bool isStored = stored::together([&] {
        stored::waterCoins.add(-amount);
        bought();
    });
    refresh();
    return isStored;
}

void WaterPurse::refresh() {
    label_->setText(std::to_string(inFlight_.shownOf(stored::waterCoins.get())));
    // A width of 105 gives 84 / 105 = 0.8; a width below 84 stays at 1 instead of being enlarged.
    label_->setScale(std::min(1.0f, kRoomForDigits / label_->width()));
}

}  // namespace brisquel
