#pragma once

#include "tests/harness/Player.h"

/// The moves of a bubble-tangram player. Places are in the space of the play layer.
namespace brisquel::tangram_moves {

/// On the mode selection: scrolls to a mode, taps it and waits until its level takes input.
void chooseMode(Player& player, int mode);

/// The bubbles of a piece that have not been popped, wherever they lie, anchor first.
std::vector<Sprite*> bubblesOf(const Player& player, int piece);
/// Where the piece's anchor belongs.
Vec2 solutionOf(int piece);
/// The point of the window where a finger has to be for the anchor of the piece that it holds to lie at `place`.
Vec2 fingerFor(const Player& player, Vec2 place);

/// Drags a piece until its anchor is at `place`, and lets go.
void movePiece(Player& player, int piece, Vec2 place);
/// Brings every piece to its solution, from wherever it lies.
void placePieces(Player& player);
/// Taps the standing bubbles, all but `spared` of them.
void popBubbles(Player& player, int spared = 0);
/// Places and pops, in the tutorial too, and waits until the level-complete overlay takes input.
void winLevel(Player& player);
/// Puts off the rate-us popup and collects the chest, if they come. Then taps Next and waits for the next screen.
void leaveOverlay(Player& player);

}  // namespace brisquel::tangram_moves
