#pragma once

#include "tests/harness/Player.h"

// What a player does in the pop-it game, by touches alone.

namespace brisquel::popit_moves {

/// Opens the game from the main menu and waits until it takes input.
void open(Player& player);

/// The bubbles that stand up and can be popped, in the order of the board.
std::vector<Sprite*> readyBubbles(const Player& player);
/// Pops the first `count` of them.
void pop(Player& player, int count);
/// Waits for bubbles to stand up, and pops them all.
void popSide(Player& player);
/// Pops what is left of the board and waits until the level-complete overlay takes input.
void winLevel(Player& player);
/// Takes the overlay's offer of the same board, and waits for it.
void keepPlaying(Player& player);
/// Leaves the board for the main menu, and waits for it.
void goHome(Player& player);

/// The shop's picture of a board, wherever it is.
Sprite* thumbnail(const Player& player, int board);
/// Taps a tab and does not wait.
void tapTab(Player& player, int tab);
/// Switches tabs if need be, and drags the strip until the board's box is on the screen.
void scrollTo(Player& player, int board);
/// The button under the box of a locked board.
Vec2 unlockButtonOf(const Player& player, int board);
/// Taps the button under the box of a locked board, and does not wait.
void tapUnlock(Player& player, int board);
/// Scrolls to a board, unlocks it with coins or a video if need be, and waits until it is the one being played.
void choose(Player& player, int board);

}  // namespace brisquel::popit_moves
