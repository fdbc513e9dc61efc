#pragma once

#include "Classes/Design.h"

// The small timelines that the screens repeat.

namespace brisquel {

/// A button's press: down to `depth` and back to 1, each in `seconds`.
Action press(float depth = 0.9f, float seconds = 0.2f);
/// Marks `button` with kPressed at once, so that a second finger in the same frame finds it used, and returns its
/// press. Follow the press with `ready()` if the button is to answer again.
Action markedPress(Node* button, float depth = 0.9f);
Action ready();

/// After `delay`, appears at scale `from` and slams down to 1.
Action stampIn(float delay, float from = 3);
/// After `delay`, grows past its size in `grow` seconds and settles in `settle`.
Action popIn(float delay, float grow = 0.1f, float settle = 0.2f);
/// After `delay`, swells and shrinks to nothing in `shrink` seconds.
Action popOut(float delay, float shrink = 0.1f);
/// No: a quick shake from side to side, for a press that is refused, back upright after 0.4 s.
Action shakeHead();
/// For ever to `scale` and back to 1, each in `seconds`.
Action pulse(float scale, float seconds);
/// For ever round and round.
Action spin(float secondsPerTurn);
/// Plays a sound effect.
Action sound(std::string file);

/// Hides `node` at scale 0 and lets `entrance` bring it in: `enter(emoji, stampIn(0.3f))`. Returns the node.
template <class T>
T* enter(T* node, Action entrance) {
    node->setScale(0);
    node->run(std::move(entrance));
    return node;
}

/// A fresh place far off the screen, where nodes wait that are not in use.
Vec2 parkingSpot();
void park(Node* node);

}  // namespace brisquel
