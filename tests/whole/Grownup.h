#pragma once

#include "tests/whole/Places.h"

/// Someone who is handed the phone in any state and plays on sensibly, by touches and the back key, never restarting
/// the app. Whatever the game does not let them do within a fair time throws std::runtime_error.
namespace brisquel::grownup {

/// Lets videos end and everything that is under way take its course.
void settle(Player& player);
/// Whether the top place shows something as earned: a result overlay, a chest or a picture pack.
bool showsEarnings(Place place);
/// Closes any popup and, if that leaves a game's board, plays it up to its result overlay.
void finishLevel(Player& player);
/// Goes to the main menu, and waits until it takes input.
void goHome(Player& player);
/// From the main menu to a game's board, through its tutorial screen or mode selection.
void openGame(Player& player, Place game);
/// Makes one move on a new board and sees that the game takes it.
void makeFirstMove(Player& player);

}  // namespace brisquel::grownup
