/*
 * Counts won levels towards a chest, and runs the popup in which a full chest is opened.
 * funHintPopup builds the pieces, and a press must pass takeChoice before it counts. Collect opens
 * the lid directly, while Double goes through startVideo and, if a video was asked for, waits for
 * getReward1. The ways to an open chest meet in openLid, which reports the outcome and times
 * close. Button, video and timer callbacks hold `this`, so the chest object has to live as long as
 * they can run.
 */
#include "Classes/RewardChest.h"

#include "Classes/RewardedVideo.h"
#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr int kChestZ = 150;
constexpr const char* kGlowPicture = "bg_glow.png";
constexpr const char* kRaysPicture = "round_ani.png";
constexpr const char* kClosedBoxPicture = "h_box_close.png";
constexpr const char* kOpenBoxPicture = "h_box_open.png";
constexpr float kPopDelay = 0.3f;
// 100 / 8 is 12.5 a level, so three levels make 37.5, which text() rounds to 38.
constexpr float kPercentPerLevel = 100.0f / ChestProgress::kLevelsPerChest;

void pressButton(Button* button) {
    button->run(sequence(press(), wait(0.1f)));
}

}  // namespace

ChestProgress ChestProgress::countLevel(const stored::Int& counter, const ChestPrize& prize) {
    // The remainder is taken before adding, so the counter runs from 1 to 8: 7 becomes 8 and fills
    // the chest, and the next win turns 8 into 1. An untouched counter of 0 also becomes 1.
    counter.set(counter.get() % kLevelsPerChest + 1);
    ChestProgress progress{counter.get()};
    if (progress.isFull()) {
        prize.store();
        // Stays 0 for a level that does not fill the chest, so a caller can tell how much of the
        // balance is still to be revealed.
        progress.prizeStored = prize.amount;
    }
    return progress;
}

ChestProgress ChestProgress::asStored(const stored::Int& counter) {
    return {counter.get() % kLevelsPerChest};
}

std::string ChestProgress::text() const {
    return format("%.0f %%", levelsWon * kPercentPerLevel);
}

ProgressBar* ChestProgress::addBar(Node* frame, const std::string& picture, ProgressBar::Grows grows,
                                   float delay) const {
    auto* bar = frame->add<ProgressBar>(picture, grows);
    bar->setPosition(frame->middle());
    // Starts one level back, so that the growth shows the win: with 3 levels won the bar goes from
    // 25 to 37.5.
    bar->setPercentage((levelsWon - 1) * kPercentPerLevel);
    bar->run(sequence(wait(delay), progressTo(0.3f, levelsWon * kPercentPerLevel)));
    return bar;
}

void RewardChest::announceTo(Layer* overlay) {
    for (const char* picture : {kGlowPicture, kRaysPicture, kClosedBoxPicture, kOpenBoxPicture}) {
        overlay->expectPicture(picture);
    }
}

void RewardChest::funHintPopup(Layer* overlay, const Style& style, std::function<void(Outcome)> onOpened,
                               std::function<void()> onClosed) {
    overlay_ = overlay;
    style_ = style;
    onOpened_ = std::move(onOpened);
    onClosed_ = std::move(onClosed);
    playEffect(kPopupOpenSound);
    // The same object may open a popup again, and a lid left open from last time would make
    // getReward1 treat a timely video as a late one.
    isLidOpen_ = false;
    popup_.open(overlay, kChestZ, kChestZ);
    backdrop_ = popup_.addPiece("bg_blank.png", kCentre);
    backdrop_->setScale(2);
    buildGlow();
    buildButtons();
}

void RewardChest::buildGlow() {
    glow_ = popup_.addPiece(kGlowPicture, {kCentre.x, style_.glowY});
    glow_->run(popIn(kPopDelay));
    // Rays, box and labels are children of the glow, so they are placed in its own coordinates and
    // leave with it when openLid pops it out.
    const Vec2 middle = glow_->middle();
    addSprite(glow_, kRaysPicture, middle + style_.raysOffset)->run(spin(5));
    box_ = addSprite(glow_, kClosedBoxPicture, middle + style_.boxOffset);
    addLabel(glow_, "GET REWARD", 40, {middle.x, glow_->height() - style_.titleDrop});
    rewardLabel_ = addLabel(glow_, style_.rewardText, style_.rewardSize, middle - Vec2(0, style_.rewardDrop), kYellow);
}

void RewardChest::buildButtons() {
    // The buttons are pieces of the popup, not of the glow, so they are measured from the glow's
    // position and need a popOut of their own.
    const Vec2 upper = glow_->position() - Vec2(0, style_.doubleDrop);
    const Vec2 lower = upper - Vec2(0, style_.collectDrop);
    doubleButton_ = enter(popup_.addButton("double_btn.png", upper, [this] { ResumeBtnClicked1(); }),
                          sequence(popIn(kPopDelay), pulse(1.1f, 1)));
    collectButton_ =
        enter(popup_.addButton("collect_btn.png", lower, [this] { cancleBtnClicked1(); }), popIn(kPopDelay));
}

bool RewardChest::takeChoice(Button* button) {
    const bool isTaken = doubleButton_->opacity() == kPressed || collectButton_->opacity() == kPressed;
    // Idleness is asked of the collect button alone, because the double button goes from its
    // entrance into a pulse.
    if (isTaken || isRateUsPopup || !collectButton_->isIdle()) return false;
    // The opacity is the record of the choice: while either button is at kPressed, further presses
    // are turned away.
    button->setOpacity(kPressed);
    playEffect(kButtonSound);
    return true;
}

void RewardChest::cancleBtnClicked1() {
    if (!takeChoice(collectButton_)) return;
    pressButton(collectButton_);
    openLid(Outcome::Collected);
}

void RewardChest::ResumeBtnClicked1() {
    if (!takeChoice(doubleButton_)) return;
    if (!style_.defersDoublePress) pressButton(doubleButton_);
    // The video is asked for half a second after the press; the button's opacity blocks a second
    // choice meanwhile.
    doubleButton_->run(sequence(wait(0.5f), call([this] { startVideo(); })));
}

void RewardChest::startVideo() {
    // The lid opens at the wait; a video that ends watched after it still pays the second half, while the overlay is
    // there.
    const VideoAsk asked =
        showRewardedVideo(overlay_, doubleButton_, [this](bool watchedToEnd) { getReward1(watchedToEnd); });
    // Back at kReady the button passes takeChoice again, so the player can retry or collect.
    if (asked == VideoAsk::Refused) return doubleButton_->setOpacity(kReady);
    const bool hasStarted = asked == VideoAsk::Made;
    if (style_.defersDoublePress) {
        // Without a video the deferred press moves to the collect button, with a button sound of
        // its own.
        pressButton(hasStarted ? doubleButton_ : collectButton_);
        if (!hasStarted) playEffect(kButtonSound);
    }
    // For a request that was made the lid stays shut here, and getReward1 opens it when the answer
    // comes.
    if (!hasStarted) openLid(Outcome::NoVideo);
}

void RewardChest::getReward1(bool watchedToEnd) {
    // The request answers once, and a second time only for a video watched after the wait has opened the lid, so the
    // second half is stored at most once. A store that refuses it leaves the chest as it was before the video.
    const bool isDoubled = watchedToEnd && stored::together([this] { style_.prize.store(); });
    // With the lid already open, openLid must not run again, or the pieces would pop out twice and
    // close would be timed twice.
    if (isLidOpen_) {
        if (isDoubled) onOpened_(Outcome::DoubledLate);
        return;
    }
    if (isDoubled) rewardLabel_->setText(style_.doubledText);
    openLid(isDoubled ? Outcome::Doubled : Outcome::VideoBrokenOff);
}

void RewardChest::openLid(Outcome outcome) {
    isLidOpen_ = true;
    box_->setPicture(kOpenBoxPicture);
    // Ends the pulse, which would otherwise go on beside the popOut on the same button.
    doubleButton_->stopAllActions();
    for (Node* piece : std::initializer_list<Node*>{doubleButton_, collectButton_, glow_, backdrop_}) {
        piece->run(popOut(2, 0.2f));
    }
    // Timed on the overlay, which outlasts the popup's pieces; close follows after 1.9 + 0.5 = 2.4
    // s.
    overlay_->run(sequence(wait(1.9f), sound(kPopupCloseSound), wait(0.5f), call([this] { close(); })));
    // Called while the popup is still up, so the listener can use box() from here until close.
    onOpened_(outcome);
}

void RewardChest::close() {
    popup_.remove();
    // The sprite went with the popup, so box() must give null before onClosed_ runs.
    box_ = nullptr;
    onClosed_();
}

}  // namespace brisquel
