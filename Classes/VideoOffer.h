#pragma once

#include "Classes/ModalPopup.h"

namespace brisquel {

/// A popup of the bubble tangram that offers something for a video: a board, a watch button and a close button.
class VideoOffer {
public:
    struct Look {
        const char* board;
        const char* watchButton;
        Vec2 watchPlace;
        Vec2 closePlace;
    };

    /// The buttons call back only while the popup stands still. Returns the board, for more to be put on it.
    Sprite* open(Layer* screen, const Look& look, std::function<void()> onWatch, std::function<void()> onClose);
    void pressWatchButton();
    /// Presses the close button and goes away.
    void cancel();

    /// The moments of the way out, in seconds from now.
    struct Exit {
        float swellAt;
        float soundAt;
        float removeAt;
        float shrinkTime = 0.1f;
    };
    void close(const Exit& exit);

    /// From its opening until it is removed.
    bool isOpen() const { return popup_.isOpen(); }
    /// Open, and not on its way out.
    bool isStanding() const { return isOpen() && !isClosing_; }

private:
    Button* addButton(const char* picture, Vec2 place, std::function<void()> onTap);

    ModalPopup popup_;
    Sprite* board_ = nullptr;
    Button* watchButton_ = nullptr;
    Button* closeButton_ = nullptr;
    bool isClosing_ = false;
};

}  // namespace brisquel
