#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// The press of a button that leaves `screen` at once: it is heard and seen, and all input goes off.
void pressToLeave(Layer* screen, Node* button);

/// The ways out of the trading game that both of its overlays offer: the pop-it game, one of the other three games in
/// turn, and the back key to the main menu.
class TradeExits {
public:
    /// Moves the turn on to the next mini-game, and stamps the buttons in at the sides of `owner` after `delay`.
    void build(Layer* owner, float height, float delay);
    /// Presses the button that `location` lies on, if any.
    void pressIfTouched();
    void onKeyReleased(Key key) const;
    /// Whether a way out has been pressed. The mini-game opens only once its press has ended.
    bool isLeaving() const { return isLeaving_; }

private:
    Layer* overlay = nullptr;
    Sprite* popItButton = nullptr;
    Sprite* miniGameButton = nullptr;
    bool isLeaving_ = false;
};

}  // namespace brisquel
