#pragma once

#include "Classes/ToyTable.h"
#include "Classes/TradeSeat.h"
#include "tests/harness/Player.h"

// What a player does in the trading game, by touches alone. Each move begins and ends with the screen ready for the
// next, unless it says otherwise.

namespace brisquel::trade {

/// From the main menu to the empty table.
void open(Player& player);

/// Switches to the toy's tab and scrolls the strip until the toy is in reach. Returns its box.
Sprite* showToy(Player& player, Toy toy);
/// Drags a toy to a point of the trading screen and lets go. It does not wait for what follows.
void dragToy(Player& player, Toy toy, Vec2 to);
/// Puts one copy of a toy on the table.
void offer(Player& player, Toy toy, Vec2 place = {384, 600});
/// Taps the button on a locked toy. It does not wait for what follows.
void tapUnlock(Player& player, Toy toy);

/// Waits until one of the player's three buttons is lit, taps it, and waits for the hand to withdraw.
void answer(Player& player, TradeAnswer which);
/// Asks for more and waits until the trader has replied.
void ask(Player& player);
/// The toys on the table, in the order in which they came.
std::vector<Sprite*> tableToys(const Player& player);

/// Plays a trade, guided or not, up to the overlay after the deal. The rate-us popup may lie over that.
void makeDeal(Player& player);
/// Plays a trade, guided or not, up to the overlay after a refusal.
void refuseDeal(Player& player);
/// Waits until either overlay has all its buttons.
void waitForOverlay(Player& player);
/// Puts the rate-us popup off if it is open, and goes from either overlay to the next trade, collecting any coins.
void leaveOverlay(Player& player);

}  // namespace brisquel::trade
