#include "Classes/FreeGemsPopup.h"

#include "Classes/RewardedVideo.h"
#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr int kVideoGems = 100;
constexpr int kGemsFlyZ = 151;
constexpr float kPopDelay = 0.1f;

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
    playEffect(kPopupOpenSound);
    popup_.open(board_);
    gemsPop_ = enter(popup_.addPiece("free_gems_pop.png", {384, 600}), popIn(kPopDelay));
    addSprite(gemsPop_, "w_gems_tex.png", gemsPop_->middle() + Vec2(0, 105));
    addSprite(gemsPop_, "100_gems_box.png", gemsPop_->middle() - Vec2(0, 35));
    gemsWatchItem_ = enter(popup_.addButton("watch_video_btn.png", {384, 418}, [this] { ResumeBtnClicked1(); }),
                           sequence(popIn(kPopDelay), pulse(1.1f, 1)));
    gemsCloseItem_ =
        enter(popup_.addButton("close_button.png", {670, 790}, [this] { cancleBtnClicked1(); }), popIn(kPopDelay));
    gemsFly_->stopAllActions();
    gemsFly_->setPosition(gemsWatchItem_->position() + Vec2(0, 145));
    enter(gemsFly_, popIn(kPopDelay));
}

void FreeGemsPopup::withdraw() {
    if (isOpen() && !isAwaitingVideo_ && gemsCloseItem_->opacity() == kReady) closeUnrewarded(0.4f);
}

bool FreeGemsPopup::isOffering() const {
    return gemsPop_->isIdle() && gemsWatchItem_->opacity() == kReady && gemsCloseItem_->opacity() == kReady;
}

void FreeGemsPopup::ResumeBtnClicked1() {
    if (!isOffering()) return;
    playEffect(kButtonSound);
    gemsWatchItem_->setOpacity(kPressed);
    gemsWatchItem_->run(sequence(press(), wait(0.1f), call([this] { startVideo(); })));
}

void FreeGemsPopup::cancleBtnClicked1() {
    if (!isOffering()) return;
    playEffect(kButtonSound);
    gemsCloseItem_->run(press());
    closeUnrewarded(0.8f);
}

void FreeGemsPopup::startVideo() {
    isAwaitingVideo_ = showRewardedVideo(board_, [this](bool watchedToEnd) { getReward1(watchedToEnd); });
    onVideoChanged_();
    if (!isAwaitingVideo_) closeUnrewarded(0.4f);
}

void FreeGemsPopup::getReward1(bool watchedToEnd) {
    if (!watchedToEnd) return closeUnrewarded(0.4f);
    stored::gems.add(kVideoGems);
    gemsFly_->run(sequence(wait(0.5f), moveTo(1.0f, counter_.plate->position()), popOut(0)));
    carrier_->run(sequence(wait(1.6f), sound("collect.mp3"), call([this] { counter_.refresh(); }), wait(1.0f)));
    close(0.1f, 0, 0.5f);
}

void FreeGemsPopup::closeUnrewarded(float soundDelay) {
    gemsFly_->run(popOut(0.5f));
    close(0.5f, soundDelay, 0.3f);
}

void FreeGemsPopup::close(float shrinkDelay, float soundDelay, float removalDelay) {
    gemsCloseItem_->setOpacity(kPressed);
    gemsWatchItem_->stopAllActions();
    for (Node* piece : std::initializer_list<Node*>{gemsPop_, gemsWatchItem_, gemsCloseItem_}) {
        piece->run(popOut(shrinkDelay));
    }
    carrier_->run(sequence(wait(soundDelay), sound(kPopupCloseSound), wait(removalDelay), call([this] {
                               popup_.remove();
                               isAwaitingVideo_ = false;
                               onVideoChanged_();
                           })));
}

}  // namespace brisquel
