// The bubble tangram's two kinds of help: hints, and skipping a level.

#include <algorithm>

#include "Classes/BubbleJigsaw.h"
#include "Classes/Economy.h"
#include "Classes/RewardedVideo.h"

namespace brisquel {
namespace {

constexpr Vec2 kHintWatchPlace{384, 350};
constexpr float kBadgeMargin = 9;

VideoOffer::Look offerLook(const char* board, const char* watchButton, Vec2 watchPlace, Vec2 closePlace) {
    return {.board = {board, {384, 570}, popIn(0.1f, 0.1f, 0.1f)},
            .watchButton = {watchButton, watchPlace, popIn(0.2f, 0.2f)},
            .closeButton = {"s_close_btn.png", closePlace, popIn(0.2f, 0.2f)}};
}

}  // namespace

void BubbleJigsaw::cancel(VideoOffer& offer) {
    // The popup's video goes with it, and pays nothing when it ends. One that a popup before it asked for, and lost,
    // is still the board's, and may still pay.
    if (offer.hasAskedForVideo()) cancelRewardedVideo(this);
    clickedSound();
    offer.pressCloseButton();
    run(offer.close({.swellAt = 0.6f, .soundAt = 0.8f, .removeAt = 1.3f, .shrinkTime = 0.2f}));
}

const TangramPiece* BubbleJigsaw::pieceToHint() const {
    if (!isPlacing()) return nullptr;  // Once popping has begun, every guide is hidden.
    const auto piece = std::ranges::find_if(pieces, &TangramPiece::needsHint);
    return piece == pieces.end() ? nullptr : &*piece;
}

void BubbleJigsaw::showHintStock() {
    const int stock = stored::hints.get();
    hintCountLabel->setText(std::to_string(stock));
    const float scaleToFit = std::min(1.0f, (hintBadge->width() - kBadgeMargin) / hintCountLabel->width());
    hintCountLabel->setScale(stock > 0 ? scaleToFit : 0);
    hintPlusLabel->setScale(stock > 0 ? 0 : 1);
}

void BubbleJigsaw::pressHint() {
    if (!pieceToHint()) return;
    if (stored::hints.get() < economy::kHintPrice) {
        clickedSound();
        hintButton->run(sequence(press(), call([this] { funHintPopup(); }), wait(2.0f)));
        return;
    }
    playEffect("hint1.mp3");
    hintButton->run(sequence(press(), call([this] { giveHint(); }), wait(1.0f)));
}

void BubbleJigsaw::giveHint() {
    // The piece is chosen once the press is over. By then the last piece may have landed, or the game may be gone;
    // so the hint is paid here, with the guide that it shows, or not at all.
    const TangramPiece* piece = pieceToHint();
    if (!piece) return;
    const bool isPaid = stored::together([] { stored::hints.add(-economy::kHintPrice); });
    showHintStock();
    if (isPaid) piece->blinkGuides();
}

void BubbleJigsaw::funHintPopup() {
    if (!mayOpenPopup() || !pieceToHint()) return;  // The offer is for a piece that still needs a hint.
    const auto onWatch = [this] { ResumeBtnClicked(); };
    const auto onClose = [this] { cancleBtnClicked(); };
    Sprite* board = hintPopup.open(
        this, offerLook("free_hint_pop.png", "watch_now_btn.png", kHintWatchPlace, {650, 820}), onWatch, onClose);
    const float middle = board->middle().x;
    addSprite(board, "free_hints_tag.png", {middle, board->height() - 53});
    addSprite(board, "watch_a_video_tex-.png", {middle, board->height() - 170});
    addSprite(board, "hint_box.png", board->middle() - Vec2(0, 25));
    hintRewardIcon->stopAllActions();
    hintRewardIcon->setPicture("hint_1_icon.png");
    hintRewardIcon->setPosition(kHintWatchPlace + Vec2(0, 195));
    enter(hintRewardIcon, popIn(0.2f, 0.2f));
}

void BubbleJigsaw::ResumeBtnClicked() {
    const VideoAsk asked =
        showRewardedVideo(this, hintPopup.watchButton(), [this](bool watchedToEnd) { reward(watchedToEnd); });
    if (asked == VideoAsk::Made) {
        hintPopup.noteVideoAsked();
        clickedSound();
    }
    if (asked == VideoAsk::NoVideo) cancleBtnClicked();
}

void BubbleJigsaw::cancleBtnClicked() {
    cancel(hintPopup);
    hintRewardIcon->run(popOut(0.6f));
}

void BubbleJigsaw::reward(bool watchedToEnd) {
    // A hint that the store refuses is told, and nothing flies for it.
    const bool isPaid = watchedToEnd && stored::together([] { stored::hints.add(economy::kHintsPerVideo); });
    // A video that ends after the wait has closed the popup still pays.
    if (!hintPopup.isStanding()) {
        if (!isPaid) return;
        playEffect("collect.mp3");
        // Under a won level's overlay the stock may hold a chest's prize that is still in its chest.
        if (!isWon()) showHintStock();
        return;
    }
    if (isPaid) {
        flyHintToButton();
        run(hintPopup.close({.swellAt = 0.1f, .soundAt = 0, .removeAt = 0.5f}));
    } else {
        hintRewardIcon->run(popOut(0.5f));
        run(hintPopup.close({.swellAt = 0.5f, .soundAt = 0.4f, .removeAt = 0.7f}));
    }
}

void BubbleJigsaw::flyHintToButton() {
    hintRewardIcon->setPicture("hint_1_collect.png");
    hintRewardIcon->run(sequence(press(1.1f, 0.1f), wait(0.3f), moveTo(1.0f, hintButton->position()), popOut(0)));
    run(sequence(wait(1.6f), sound("collect.mp3"), call([this] { showHintStock(); })));
}

void BubbleJigsaw::pressSkip() {
    clickedSound();
    skipButton->run(sequence(press(), call([this] { funSkipPopup(); }), wait(2.0f)));
}

void BubbleJigsaw::funSkipPopup() {
    if (!mayOpenPopup()) return;
    const auto onWatch = [this] { ResumeSkipClicked(); };
    const auto onClose = [this] { cancleSkipClicked(); };
    skipPopup.open(this, offerLook("skip_lvl_pop.png", "skip_lvl_btn1.png", {384, 455}, {640, 730}), onWatch, onClose);
}

void BubbleJigsaw::ResumeSkipClicked() {
    if (skipButton->opacity() != kReady) return;
    skipPopup.pressWatchButton(ready());
    const VideoAsk asked =
        showRewardedVideo(this, skipPopup.watchButton(), [this](bool watchedToEnd) { rewardSkip(watchedToEnd); });
    if (asked == VideoAsk::Made) {
        skipPopup.noteVideoAsked();
        clickedSound();
    }
    if (asked == VideoAsk::NoVideo) cancleSkipClicked();
}

void BubbleJigsaw::cancleSkipClicked() {
    cancel(skipPopup);
}

void BubbleJigsaw::rewardSkip(bool watchedToEnd) {
    if (!watchedToEnd) return;
    skipButton->setOpacity(kDimmed);
    stored::tangramProgress(whichBblLevel).add(1);
    run(sequence(wait(0.4f), call(openNextLevel)));
}

}  // namespace brisquel
