#pragma once

#include "Classes/ModalPopup.h"

namespace brisquel {

/// A popup that offers something for a video: a board, a watch button and a close button.
class VideoOffer {
public:
    struct Piece {
        const char* picture;
        Vec2 place;
        Action entrance;
    };
    struct Look {
        Piece board;
        Piece watchButton;
        Piece closeButton;
    };
    /// The moments of the way out, in seconds from its start.
    struct Exit {
        float swellAt;
        float soundAt;
        float removeAt;
        float shrinkTime = 0.1f;
    };

    /// The buttons call back only once they have come in, and not while one is pressed or the popup is closing.
    /// Returns the board, for more to be put on it.
    Sprite* open(Layer* screen, Look look, std::function<void()> onWatch, std::function<void()> onClose);
    /// The button stays pressed, unless `afterwards` makes it `ready()` again.
    void pressWatchButton(Action afterwards);
    /// Lets the watch button be pressed again.
    void readyWatchButton() { watchButton_->setOpacity(kReady); }
    /// Notes that the watch button has asked for a video since the popup opened.
    void noteVideoAsked() { hasAskedForVideo_ = true; }
    /// Whether it has asked for a video since it opened: only such a video is the popup's to give up when it closes.
    bool hasAskedForVideo() const { return hasAskedForVideo_; }
    /// Ends whatever the watch button is doing, and drops what was to follow its press.
    void stopWatchButton();
    void pressCloseButton();
    /// Starts the way out. Returns its sound and the removal, for the caller to run on a node that stays.
    [[nodiscard]] Action close(const Exit& exit);

    Button* watchButton() const { return watchButton_; }
    /// From its opening until it is removed.
    bool isOpen() const { return popup_.isOpen(); }
    /// Open, and not on its way out.
    bool isStanding() const { return isOpen() && !isClosing_; }

private:
    Button* addButton(Piece piece, std::function<void()> onTap);

    ModalPopup popup_;
    Sprite* board_ = nullptr;
    Button* watchButton_ = nullptr;
    Button* closeButton_ = nullptr;
    bool isClosing_ = false;
    bool hasAskedForVideo_ = false;
};

}  // namespace brisquel
