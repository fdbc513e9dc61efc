/*
 * Runs a tabbed shop panel whose strips of boxes are dragged sideways. A touch first gets the
 * chance to carry on a waiting drag, then is tried on the tabs, on the boxes and last on the bare
 * strip. Moves only change the target and finger positions; the frame step alone places the strip
 * from them, within its ends. Tabs are added before their boxes, and one tab must exist before the
 * first is shown.
 */
#include "Classes/ShopPanel.h"

#include <utility>

#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr float kStripY = ShopPanel::kY - 145;
// Just beyond the right edge, so a move by minus the design width brings a strip to x 0, its
// leftmost box in view.
constexpr Vec2 kStripWaitingPlace{kDesignSize.x, kStripY};
constexpr float kBoxPitch = 148;
constexpr float kScrollStep = 147;
constexpr float kShownLength = 5 * kScrollStep;
constexpr float kSwipeDistance = 30;
constexpr float kDragBand = 90;
constexpr int kWarningZ = 10;
constexpr const char* kFrameTimer = "shopPanel";

bool isHit(const Node* area, const Touch& touch) {
    // The touch is taken into the parent's space, so the areas on a strip stay right wherever the
    // strip has been dragged.
    return area->boundingBox().contains(area->parent()->fromWindow(touch.position));
}

Sprite* addTouchArea(Node* strip, Vec2 position, Vec2 scale) {
    Sprite* area = addSprite(strip, "obj_no_btn_1.png", position);
    area->setScale(scale);
    area->setVisible(false);
    return area;
}

}  // namespace

bool ShopBox::isPickAreaHit(const Touch& touch) const {
    return isHit(pickArea, touch);
}

bool ShopBox::isUnlockAreaHit(const Touch& touch) const {
    return isHit(unlockArea, touch);
}

void ShopBox::setLocked(bool locked) const {
    lock->setScale(locked ? 1 : 0);
    // This opacity is what isLocked reads; the scale above only takes the lock, with the button on
    // it, out of sight.
    unlockButton->setOpacity(locked ? kReady : 0);
}

void ShopPanel::Tab::setCurrent(bool current) const {
    highlighted->setOpacity(current ? kReady : 0);
    normal->setOpacity(current ? 0 : kReady);
    strip->setScale(current ? 1 : 0);
    // A slide that is still under way would carry the strip on past its place.
    strip->stopAllActions();
    strip->setPosition(kStripWaitingPlace);
}

void ShopPanel::build(Node* screen) {
    screen_ = screen;
    addSprite(screen, "panel.png", {kCentre.x, kY})->setAnchor({0.5f, 0.8f});
    // Outlined, since it rises over the pale boxes.
    warning_ = addLabel(screen, "Not Enough Coins!!!", {.font = kGameFont, .size = 30, .outline = 3}, parkingSpot());
    warning_->setZOrder(kWarningZ);
    screen->scheduleEveryFrame(kFrameTimer, [this] { update(); });
}

void ShopPanel::addTab(const std::string& icon, int boxCount) {
    // Taken before the new tab joins the list, so the feet stand at x 96, 288, 480 and so on.
    const Vec2 foot{96 + 192 * tabs_.size(), kY + 39};
    Tab& tab = tabs_.emplace_back();
    tab.highlighted = addSprite(screen_, "panel_up_obj_select_btn.png", foot);
    tab.normal = addSprite(screen_, "panel_up_obj_btn.png", foot);
    for (Sprite* sprite : {tab.highlighted, tab.normal}) sprite->setAnchor({0.5f, 0});
    addSprite(screen_, icon, foot + Vec2(0, 26));
    // The strip's length sets how far it can be dragged. It needs at least 5 boxes' worth, or the
    // left end in update would lie above 0, the right one.
    tab.strip = screen_->add<ColorLayer>(kYellow, 0, Vec2(kScrollStep * boxCount, 140));
    tab.setCurrent(false);
}

ShopBox ShopPanel::addBox(const std::string& picture, int price, const std::string& caption, float captionSize) {
    Tab& tab = tabs_.back();
    ShopBox item;
    item.box = addSprite(tab.strip, "panel_box.png", {76 + kBoxPitch * std::ssize(tab.boxes), 100});
    addCentred(item.box, picture);
    item.lock = addCentred(item.box, "panel_box_lock.png");
    item.unlockButton = addSprite(item.lock, price > 0 ? "trade_obj_coin_btn.png" : "trade_obj_ad_btn.png",
                                  {item.lock->width() / 2, -10});
    item.priceLabel = addLabel(item.unlockButton, std::to_string(price), 19, {43.5f, 51.5f}, kAffordable);
    // A box for a video keeps its label at scale 0, so priceLabel is there for every box.
    item.priceLabel->setScale(price > 0 ? 1 : 0);
    addLabel(item.unlockButton, caption, captionSize, {item.unlockButton->width() / 2, 24});
    // Both areas hang on the strip, not on the lock, so the lock's scale of 0 does not shrink
    // them.
    item.pickArea = addTouchArea(tab.strip, item.box->position(), {1.5f, 1.5f});
    item.unlockArea = addTouchArea(tab.strip, {item.box->x(), 25}, {2, 1});
    // The copy kept here and the one returned point to the same sprites, so a setLocked on either
    // shows in both.
    tab.boxes.push_back(item);
    return item;
}

void ShopPanel::showFirst(int tab) {
    current_ = tab;
    tabs_[tab].setCurrent(true);
    strip()->run(sequence(wait(0.5f), moveBy(0.5f, {-kDesignSize.x, 0})));
}

std::optional<int> ShopPanel::touchedTab() const {
    for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
        // The current tab's normal sprite has opacity 0, so that tab is never found. A tab whose
        // highlight still runs a press is passed over too.
        if (isTappedReady(tabs_[tab].normal) && tabs_[tab].highlighted->isIdle()) return tab;
    }
    return std::nullopt;
}

void ShopPanel::switchTo(int tab) {
    tabs_[current_].setCurrent(false);
    // A finger that is still dragging takes the new strip from its first box.
    targetX_ = 0;
    current_ = tab;
    tabs_[tab].setCurrent(true);
    strip()->run(moveBy(0.3f, {-kDesignSize.x, 0}));
}

void ShopPanel::warnOfMissingCoins() {
    warning_->stopAllActions();
    // Put back to its start each time, so that repeated warnings rise from y 45 to 125 instead of
    // climbing on.
    warning_->setPosition({kCentre.x, kStripY + 50});
    warning_->run(sequence(fadeIn(0), moveBy(1.0f, {0, 80}), fadeOut(0.5f)));
}

ShopPanel::Press ShopPanel::touchBegan(const Touch& touch) {
    if (isDragged_ && hold_.begin(touch)) {
        hasCaughtUp_ = false;
        fingerX_ = previousTouchX_ = screen_->fromWindow(touch.position).x;
    }
    return {*this, touch};
}

void ShopPanel::Press::reach(const std::function<void(int tab)>& pressTab,
                             const std::function<void(int box)>& pressBox) const {
    if (const auto tab = panel_.touchedTab()) {
        panel_.switchTo(*tab);
        return pressTab(*tab);
    }
    const std::vector<ShopBox>& boxes = panel_.tabs_[panel_.current_].boxes;
    for (int box = 0; box < std::ssize(boxes); ++box) {
        const ShopBox& item = boxes[box];
        const bool isHit = item.isLocked() ? item.isUnlockAreaHit(touch_) : item.isPickAreaHit(touch_);
        // A touch on a locked box beside its button, or on a box still busy with a press, is not
        // taken here and may start a drag below.
        if (isHit && item.pickArea->isIdle()) return pressBox(box);
    }
    panel_.startDragIfTouched(touch_);
}

void ShopPanel::startDragIfTouched(const Touch& touch) {
    // hold_.begin comes last, so a finger is taken only when it lies on the strip and no drag is
    // on.
    if (isDragged_ || !isTouched(strip()) || !hold_.begin(touch)) return;
    isDragged_ = true;
    hasCaughtUp_ = false;
    // What the last drag left in these would make the strip jump under a finger that has not moved.
    targetX_ = strip()->x();
    fingerX_ = previousTouchX_ = screen_->fromWindow(touch.position).x;
}

bool ShopPanel::drag(const Touch& touch) {
    if (!isDragged_ || !hold_.follows(touch)) return false;
    const Vec2 point = screen_->fromWindow(touch.position);
    fingerX_ = point.x;
    // Only heights between 50 and 230 move the strip. At 240 the move is refused, though fingerX_
    // has already followed it.
    if (std::abs(point.y - kY) >= kDragBand) return false;
    // A finger that trembles within the slop is still tapping. Once beyond, the strip catches up with it.
    if (!hasCaughtUp_) {
        hasCaughtUp_ = hold_.isBeyondSlop();
        // Makes up for the moves held back so far: a finger that began at 400 and passes the slop
        // at 385 shifts the target by -15 at once.
        if (hasCaughtUp_) targetX_ += point.x - screen_->fromWindow(hold_.start()).x;
        return true;
    }
    // The moves add up, since a mouse reports several within one frame.
    targetX_ += touch.delta().x;
    return true;
}

void ShopPanel::touchEnded(const Touch& touch, bool endsDrag) {
    // Read before hold_.ends, which may let the finger go; afterwards a lift by the holder could
    // not be told from one with no holder.
    const bool isHeldByNone = !hold_.isHeld();
    if (hold_.ends(touch)) {
        fingerX_ = screen_->fromWindow(touch.position).x;
    } else if (!isHeldByNone) {
        return;
    }
    if (endsDrag) isDragged_ = false;
}

void ShopPanel::touchCancelled(const Touch& touch) {
    if (hold_.ends(touch)) isDragged_ = false;
}

void ShopPanel::stopDrag() {
    isDragged_ = false;
    hold_.release();
}

void ShopPanel::update() {
    if (!isDragged_) return;
    // A strip of 8 boxes is 1176 long, of which 735 show, so x runs from -441 to 0.
    const float leftmost = kShownLength - strip()->width();
    const auto placeAt = [&](float x) { return Vec2(std::clamp(x, leftmost, 0.0f), kStripY); };

    // A slide-in or an earlier swipe step would otherwise go on moving the strip against the
    // finger.
    strip()->stopAllActions();
    strip()->setPosition(placeAt(targetX_));
    // Read back after the clamp, so that dragging past an end does not pile up: a target of 60
    // becomes 0, and a move of -10 shows at once.
    targetX_ = strip()->x();
    const float swipe = fingerX_ - std::exchange(previousTouchX_, fingerX_);
    const bool isAtAnEnd = targetX_ == 0 || targetX_ == leftmost;
    // More than 30 within one frame counts as a swipe and sends the strip one step its way: from
    // -200, a swipe of -50 aims at -347. At either end there is no step.
    if (std::abs(swipe) > kSwipeDistance && !isAtAnEnd) {
        strip()->run(moveTo(0, placeAt(targetX_ + std::copysign(kScrollStep, swipe))));
    }
}

}  // namespace brisquel
