#pragma once

#include "tests/harness/Player.h"

// The moves of a tile-pair player. Tiles are found on the screen, and taken by touches that land on their pixels.

namespace brisquel::tilepair {

/// The main menu's button for this game.
inline constexpr const char* kMenuButton = "mini_game_2.png";

/// Launches the app past the tutorial and opens a level, whose tiles have come to rest afterwards.
void openLevel(Player& player, int level, int gems = 400);
/// The same for a late level, with luck arranged so that it has 220 tiles, the most there are.
void openLargestBoard(Player& player, int gems = 400);
/// Waits for a new board to take input and for its tiles to come to rest.
void waitForBoard(Player& player);

/// The glow frames of the tiles that are still to be paired, in drawing order; a frame's tag is its picture's id.
std::vector<Sprite*> tilesLeft(const Player& player);
/// Another tile of the same picture.
Sprite* twinOf(const Player& player, const Sprite* tile);
/// Points of the window spread over a tile's box, those near its middle first.
std::vector<Vec2> pointsOn(const Sprite* tile);
bool isInBoxOf(Sprite* sprite, Vec2 point);
/// A point of `tile` where a touch takes it and no button of the board lies or, failing that, any point of it.
Vec2 spotOn(const Player& player, Sprite* tile);
bool isPixelOf(Sprite* tile, Vec2 point);

/// Puts a finger on `tile` and leaves it there; returns the point. Where it is covered all over, another tile comes up.
Vec2 grab(Player& player, Sprite* tile);
/// Taps `tile`, which selects it or pairs it with the selection.
void tapTile(Player& player, Sprite* tile);
/// Makes a pair and waits until it has landed.
void makePair(Player& player);
/// Makes pairs until only so many are left.
void pairDownTo(Player& player, int pairsLeft);

/// Follows the tutorial's hand and waits for the first board.
void playTutorial(Player& player);
/// Clears the board and waits until its overlay takes input.
void winLevel(Player& player);
/// Lets the clock run out and waits until the overlay's buttons answer.
void runOutOfTime(Player& player);
/// Waits until a popup's or overlay's button has come in, and taps it.
void tapWhenReady(Player& player, const std::string& button);
/// Takes the pack and the chest if they come, goes on to the next level and waits for its board.
void leaveOverlay(Player& player);

}  // namespace brisquel::tilepair
