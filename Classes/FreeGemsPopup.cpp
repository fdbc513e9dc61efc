/*
 * Opens the offer, asks for the video and pays out or closes according to its result. Each way out
 * ends in close(), whose last step on the carrier clears the waiting flag and tells the owner. The
 * gem picture is a child of the board, not of the popup, so it has its own entry and exit and can
 * fly on after the popup is removed.
 */
#include "Classes/FreeGemsPopup.h"

#include "Classes/Economy.h"
#include "Classes/RewardedVideo.h"
#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr int kGemsFlyZ = 151;
constexpr float kPopDelay = 0.1f;
constexpr Vec2 kWatchPlace{384, 418};

constexpr VideoOffer::Exit kExitWithGems{.swellAt = 0.1f, .soundAt = 0, .removeAt = 0.5f};
constexpr VideoOffer::Exit kExitWithoutGems{.swellAt = 0.5f, .soundAt = 0.4f, .removeAt = 0.7f};
constexpr VideoOffer::Exit kExitByCloseButton{.swellAt = 0.5f, .soundAt = 0.8f, .removeAt = 1.1f};

VideoOffer::Look look() {
    return {.board = {"free_gems_pop.png", {384, 600}, popIn(kPopDelay)},
            .watchButton = {"watch_video_btn.png", kWatchPlace, sequence(popIn(kPopDelay), pulse(1.1f, 1))},
            .closeButton = {"close_button.png", {670, 790}, popIn(kPopDelay)}};
}

}  // namespace

void FreeGemsPopup::build(Layer* board, Node* carrier, const GemCounter& counter,
                          std::function<void()> onVideoChanged) {
    board_ = board;
    carrier_ = carrier;
    counter_ = counter;
    onVideoChanged_ = std::move(onVideoChanged);
    gemsFly_ = addSprite(board, "100_gems.png", {}, kGemsFlyZ);
    gemsFly_->setScale(0);
}

void FreeGemsPopup::funHintPopup() {
    const auto onWatch = [this] { ResumeBtnClicked1(); };
    const auto onClose = [this] { cancleBtnClicked1(); };
    Sprite* gemsPop = offer_.open(board_, look(), onWatch, onClose);
    addSprite(gemsPop, "w_gems_tex.png", gemsPop->middle() + Vec2(0, 105));
    addSprite(gemsPop, "100_gems_box.png", gemsPop->middle() - Vec2(0, 35));
    // A flight or exit from an earlier opening may still be running and would fight the new entry.
    gemsFly_->stopAllActions();
    gemsFly_->setPosition(kWatchPlace + Vec2(0, 145));
    enter(gemsFly_, popIn(kPopDelay));
}

void FreeGemsPopup::withdraw() {
    // Once a video is awaited, its result does the closing instead.
    if (offer_.isStanding() && !isAwaitingVideo_) closeUnrewarded(kExitWithoutGems);
}

void FreeGemsPopup::ResumeBtnClicked1() {
    playEffect(kButtonSound);
    offer_.pressWatchButton(call([this] { startVideo(); }));
}

void FreeGemsPopup::cancleBtnClicked1() {
    playEffect(kButtonSound);
    offer_.pressCloseButton();
    closeUnrewarded(kExitByCloseButton);
}

void FreeGemsPopup::startVideo() {
    const auto onResult = [this](bool watchedToEnd) { getReward1(watchedToEnd); };
    const VideoAsk asked = showRewardedVideo(board_, offer_.watchButton(), onResult);
    // A refusal leaves the popup standing with its button ready for another try. An ask that was
    // made waits for getReward1, and whatever else comes back closes without pay.
    if (asked == VideoAsk::Refused) return offer_.readyWatchButton();
    isAwaitingVideo_ = asked == VideoAsk::Made;
    onVideoChanged_();
    if (!isAwaitingVideo_) closeUnrewarded(kExitWithoutGems);
}

void FreeGemsPopup::getReward1(bool watchedToEnd) {
    if (!watchedToEnd) return closeUnrewarded(kExitWithoutGems);
    // Stored before sendOff, which holds the same amount back from the display: with 400 gems the
    // store goes to 500 while the plate still shows 400 until they land.
    stored::gems.add(economy::kVideoGems);
    // A video that ends after the wait has closed the popup still pays.
    if (!offer_.isStanding()) {
        playEffect("collect.mp3");
        return counter_.refresh();
    }
    counter_.sendOff(economy::kVideoGems);
    gemsFly_->run(sequence(wait(0.5f), moveTo(1.0f, counter_.gemsBtn->position()), popOut(0)));
    const auto land = [counter = counter_] { counter.land(economy::kVideoGems); };
    // The flight takes 0.5 + 1.0 s, so landing at 1.6 s comes just after it. The callback's copy
    // of the counter shares its ledger, so the plate is updated all the same.
    carrier_->run(sequence(wait(1.6f), sound("collect.mp3"), call(land), wait(1.0f)));
    close(kExitWithGems);
}

void FreeGemsPopup::closeUnrewarded(const VideoOffer::Exit& exit) {
    gemsFly_->run(popOut(exit.swellAt));
    close(exit);
}

void FreeGemsPopup::close(const VideoOffer::Exit& exit) {
    offer_.stopWatchButton();
    // The flag is cleared only after the offer's closing steps, so the carrier's actions must not
    // be stopped before then.
    carrier_->run(sequence(offer_.close(exit), call([this] { finishClosing(); })));
}

void FreeGemsPopup::finishClosing() {
    isAwaitingVideo_ = false;
    onVideoChanged_();
}

}  // namespace brisquel
