#pragma once

#include "tests/harness/Player.h"
#include "tools/levels/WaterSolver.h"

/// What a player of water sort sees and does. Tubes are numbered row by row from the top left.
namespace brisquel::water_moves {

/// The tubes of the board or the tutorial, while none is pouring.
std::vector<Sprite*> tubes(const Player& player);
/// A tube's slots from the bottom up, filled or not.
std::vector<ProgressBar*> slotsOf(const Sprite* tube);
bool isLocked(const Sprite* tube);
/// The colours that each tube shows, from the bottom up.
std::vector<std::vector<Color>> shownColors(const Player& player);

/// From the main menu to a board that takes input, through the tutorial if that comes.
void openBoard(Player& player);
/// Starts the app anew on a board of this level, with the packs before it finished.
void launchToLevel(Player& player, int pack, int level);
/// Follows the hand, and waits for the board.
void playTutorial(Player& player);

/// Taps a tube and waits until it is at rest.
void tapTube(Player& player, int tube);
/// Lifts one tube and taps another, and leaves the pour running.
void startPour(Player& player, int from, int to);
void pour(Player& player, int from, int to);
/// The pours that sort the board from where it stands.
std::vector<water::Pour> winningPours(const Player& player);
/// Pours a board with no tube lifted until only the winning pour is left, and starts that.
void startWinningPour(Player& player);
/// Sorts the board and waits until its result takes input.
void winLevel(Player& player);
/// Taps Next and waits for the board or the main menu that follows.
void leaveOverlay(Player& player);

/// Each waits until its popup takes input.
void openSettings(Player& player);
/// By the settings popup if that is open, and otherwise by the board's own button.
void openThemeChooser(Player& player);
void pickTheme(Player& player, int theme);
/// Waits until the chooser is gone, and a settings popup that closes with it.
void closeThemeChooser(Player& player);

}  // namespace brisquel::water_moves
