#include "Classes/VideoOffer.h"

#include "Classes/Screen.h"

namespace brisquel {
namespace {

Action buttonPress() {
    return sequence(press(), wait(0.1f));
}

}  // namespace

Sprite* VideoOffer::open(Layer* screen, const Look& look, std::function<void()> onWatch,
                         std::function<void()> onClose) {
    playEffect(kPopupOpenSound);
    isClosing_ = false;
    popup_.open(screen);
    board_ = enter(popup_.addPiece(look.board, {384, 570}), popIn(0.1f, 0.1f, 0.1f));
    watchButton_ = addButton(look.watchButton, look.watchPlace, std::move(onWatch));
    closeButton_ = addButton("s_close_btn.png", look.closePlace, std::move(onClose));
    return board_;
}

Button* VideoOffer::addButton(const char* picture, Vec2 place, std::function<void()> onTap) {
    const auto whenStill = [this, onTap = std::move(onTap)] {
        if (isStanding() && watchButton_->isIdle() && closeButton_->isIdle()) onTap();
    };
    return enter(popup_.addButton(picture, place, whenStill), popIn(0.2f, 0.2f));
}

void VideoOffer::pressWatchButton() {
    watchButton_->run(buttonPress());
}

void VideoOffer::cancel() {
    playEffect(kTapSound);
    closeButton_->run(buttonPress());
    close({.swellAt = 0.6f, .soundAt = 0.8f, .removeAt = 1.3f, .shrinkTime = 0.2f});
}

void VideoOffer::close(const Exit& exit) {
    isClosing_ = true;
    for (Node* node : std::initializer_list<Node*>{board_, watchButton_, closeButton_}) {
        node->run(popOut(exit.swellAt, exit.shrinkTime));
    }
    board_->parent()->run(sequence(wait(exit.soundAt), sound(kPopupCloseSound), wait(exit.removeAt - exit.soundAt),
                                   call([this] { popup_.remove(); })));
}

}  // namespace brisquel
