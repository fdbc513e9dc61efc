#pragma once

#include <array>

#include "Classes/Design.h"

namespace brisquel {

/// What either side can say in a trade; the index of its button.
enum TradeAnswer { kRefuse, kAsk, kDeal };
inline constexpr std::array kTradeAnswers{kRefuse, kAsk, kDeal};

/// One side of the trade table: three buttons, and two hands that wait off the screen to press them.
class TradeSeat {
public:
    enum class Side { Player, Trader };
    enum Hand { kLeft, kRight };

    /// A hand's press of a button. The delays all count from its start.
    struct Gesture {
        Hand hand = kLeft;
        TradeAnswer answer = kRefuse;
        float handDelay = 0;
        float buttonDelay = 0;
        float ringDelay = 0;
        float travelSeconds = 0.2f;
        float pressedScale = 0.9f;
        float liftedScale = 1;
    };

    /// Adds the ask button at `middle`, and the others `pitch` to either side of it.
    void build(Node* screen, Side side, Vec2 middle, float pitch);
    void play(const Gesture& gesture) const;

    Sprite* button(TradeAnswer answer) const { return buttons[answer]; }
    const Sprite* hand(Hand which) const { return hands[which]; }
    bool areHandsAtRest() const { return hands[kLeft]->isIdle() && hands[kRight]->isIdle(); }

private:
    void addHand(Node* screen, Side side, Hand which);
    void moveHand(const Gesture& gesture) const;

    std::array<Sprite*, 3> buttons{};
    std::array<Sprite*, 3> rings{};
    std::array<Sprite*, 2> hands{};
    std::array<Vec2, 2> restingPlaces;
};

}  // namespace brisquel
