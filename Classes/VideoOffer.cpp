#include "Classes/VideoOffer.h"

#include "Classes/Screen.h"

namespace brisquel {

Sprite* VideoOffer::open(Layer* screen, Look look, std::function<void()> onWatch, std::function<void()> onClose) {
    playEffect(kPopupOpenSound);
    isClosing_ = false;
    hasAskedForVideo_ = false;
    popup_.open(screen);
    board_ = enter(popup_.addPiece(look.board.picture, look.board.place), std::move(look.board.entrance));
    watchButton_ = addButton(std::move(look.watchButton), std::move(onWatch));
    closeButton_ = addButton(std::move(look.closeButton), std::move(onClose));
    return board_;
}

Button* VideoOffer::addButton(Piece piece, std::function<void()> onTap) {
    // The watch button may pulse for ever, so it is the close button that tells when both have come in.
    const auto whenStill = [this, onTap = std::move(onTap)] {
        if (isStanding() && closeButton_->isIdle() && watchButton_->opacity() == kReady) onTap();
    };
    return enter(popup_.addButton(piece.picture, piece.place, whenStill), std::move(piece.entrance));
}

void VideoOffer::pressWatchButton(Action afterwards) {
    watchButton_->setOpacity(kPressed);
    watchButton_->run(sequence(press(), wait(0.1f), std::move(afterwards)));
}

void VideoOffer::stopWatchButton() {
    watchButton_->stopAllActions();
}

void VideoOffer::pressCloseButton() {
    closeButton_->run(press());
}

Action VideoOffer::close(const Exit& exit) {
    isClosing_ = true;
    for (Node* node : std::initializer_list<Node*>{board_, watchButton_, closeButton_}) {
        node->run(popOut(exit.swellAt, exit.shrinkTime));
    }
    return sequence(wait(exit.soundAt), sound(kPopupCloseSound), wait(exit.removeAt - exit.soundAt),
                    call([this] { popup_.remove(); }));
}

}  // namespace brisquel
