#pragma once

#include "Classes/Design.h"
#include "Classes/ToyTable.h"

namespace brisquel {

/// A toy's picture on the trade table, over its shadow.
struct TableToy {
    /// Adds a toy that the player has just lifted off the panel.
    static TableToy pickUp(Node* screen, Toy toy, Vec2 position);
    /// Adds a toy of the trader's, which slides from `from` to `to` and lands there after 0.8 s.
    static TableToy slideIn(Node* screen, Toy toy, Vec2 from, Vec2 to);

    /// Lands a toy that was picked up.
    void putDown(Vec2 position) const;
    /// After the trader has answered, swings over to the other side: `step` there, then `step` mirrored sideways.
    void changeHands(Vec2 step, float endScale) const;

    Toy toy;
    Sprite* sprite = nullptr;
    Sprite* shadow = nullptr;
};

}  // namespace brisquel
