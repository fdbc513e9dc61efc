/*
 * Plays the games from whatever state they are in by looking at the top place, taking one step and
 * looking again. The loop is pursue: finishLevel, goHome and openGame give it a place to reach and
 * a step, which is mostly leave or, on a board, play. Steps need not succeed at once, since the
 * next look decides anew, but running out of tries throws. Nothing is remembered between calls;
 * the screen is the only state.
 */
#include "tests/whole/Grownup.h"

#include <stdexcept>

#include "tests/harness/PopItMoves.h"
#include "tests/harness/TangramMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
#include "tests/harness/WaterMoves.h"

namespace brisquel::grownup {
namespace {

/// Longer than any chain of steps that runs by itself; the longest is from a deal to the rate-us popup.
constexpr double kLongestChain = 7;
/// How many tries a goal may take. The longest way, out of the tile-pair tutorial, has about ten steps.
constexpr int kPatience = 40;
constexpr Toy kStartingToy{0, 2};

bool isBoard(Place place) {
    return std::ranges::count(kGames, place) > 0;
}

// A chest, a picture pack or the rate-us popup on top of a result is not a result itself, so
// finishLevel closes it first. TimeUp and TilesFailed are missing too, which makes finishLevel
// replay the level.
bool isResult(Place place) {
    using enum Place;
    return std::ranges::count(std::array{Deal, Refusal, PopItWon, WaterWon, TilesWon, TangramWon}, place) > 0;
}

void tapIfShown(Player& player, const std::string& picture) {
    // A button that has not appeared yet is no error, as pursue comes back for another try.
    if (player.shows(picture)) player.tap(picture);
}

void followHand(Player& player, const std::string& picture) {
    if (!player.shows(picture)) return;
    const Sprite* hand = player.sprite(picture);
    // Anchor times size is the hand's own anchor point in its local coordinates: a hand of 100 by
    // 80 with the anchor (0.5, 0.25) is tapped at (50, 20).
    player.tap(Player::pointIn(hand, hand->anchor() * hand->size()));
}

/// Takes one step away from a place: out of a popup, on from a tutorial or a failure, towards the menu from the rest.
void leave(Player& player, Place place) {
    switch (place) {
        case Place::Splash:
        // There is nothing to touch here. The splash screen goes away by itself, and pursue waits
        // before it looks again.
        case Place::Menu:
            return;
        case Place::Settings:
            return tapIfShown(player, "s_home_btn.png");
        case Place::RateUs:
            return tapIfShown(player, "later_btn.png");
        case Place::Chest:
            return tapIfShown(player, "collect_btn.png");
        case Place::Pack:
            return tapIfShown(player, "receive_btn.png");
        case Place::Themes:
            return tapIfShown(player, "hoop_s_close_btn.png");
        case Place::TubeOffer:
        case Place::GemOffer:
            return tapIfShown(player, "close_button.png");
        case Place::HintOffer:
        case Place::SkipOffer:
            return tapIfShown(player, "s_close_btn.png");
        case Place::TimeUp:
        case Place::TilesFailed:
            return tapIfShown(player, "lf_replay_btn.png");
        case Place::WaterTutorial:
            return followHand(player, "hand_ind.png");
        case Place::TileTutorial:
            return followHand(player, "hand1.png");
        case Place::Water:
            // This opens the settings, and the next step leaves through their home button, so the
            // way out takes two steps.
            return player.tap("1b_setting_btn.png");
        case Place::PopIt:
            return player.tap("home_btn.png");
        default:
            // On the trade, tile and tangram boards the back key opens the settings too, which the
            // next step then leaves.
            return player.pressBack();
    }
}

void playTrade(Player& player) {
    const auto isLit = [&](TradeAnswer answer) {
        return player.sprite(format("down_btn_%d.png", answer))->opacity() == kReady;
    };
    // Refusing is tried first because it ends the trade at once, and a refusal counts as a result.
    // Until that button is lit, the player asks if possible and otherwise puts a toy on the table.
    if (isLit(kRefuse)) {
        trade::answer(player, kRefuse);
    } else if (isLit(kAsk)) {
        trade::ask(player);
    } else {
        trade::offer(player, kStartingToy);
    }
    player.wait(3);
}

void playWater(Player& player) {
    // The board may have been poured into a dead end.
    player.tap("1b_suffle_btn.png");
    player.wait(1.5);
    water_moves::winLevel(player);
}

// Each round taps once: the topmost tile, or its twin if that tile is already pressed. The tiles
// are fetched again every time because a matched pair leaves the board. Ten tiles need ten taps
// and get twenty, which leaves some to spare for a tile that was pressed beforehand.
void playTiles(Player& player) {
    // The clock may run out at any moment.
    for (auto taps = 2 * tilepair::tilesLeft(player).size(); taps > 0 && !isPushScene; --taps) {
        const std::vector<Sprite*> tiles = tilepair::tilesLeft(player);
        if (tiles.empty()) return;
        Sprite* topMost = tiles.back();
        tilepair::tapTile(player, topMost->opacity() == kPressed ? tilepair::twinOf(player, topMost) : topMost);
        player.wait(0.3);
    }
}

void playTangram(Player& player) {
    // The hint button is lit while pieces are being placed. Otherwise the bubbles are due, so a
    // whole level takes one call for each half.
    const bool isPlacing = player.sprite("b_hint_icon.png")->opacity() == kReady;
    if (isPlacing) {
        tangram_moves::placePieces(player);
    } else {
        tangram_moves::popBubbles(player);
    }
}

void play(Player& player, Place board) {
    switch (board) {
        case Place::Trade:
            return playTrade(player);
        case Place::PopIt:
            // Pops what is ready now, which is one side. The other side is left to a later step of
            // pursue.
            return popit_moves::pop(player, std::ssize(popit_moves::readyBubbles(player)));
        case Place::Water:
            return playWater(player);
        case Place::Tiles:
            return playTiles(player);
        default:
            return playTangram(player);
    }
}

/// Takes a step, waits a moment and looks again, until the top place is one that `isGoal` accepts.
void pursue(Player& player, const char* goal, const std::function<bool(Place)>& isGoal,
            const std::function<void(Place)>& step) {
    for (int tries = 0; tries < kPatience; ++tries) {
        // A video covers the game, so it has to end before input can be awaited. It is broken off
        // here and not watched to its end.
        if (player.isVideoPlaying()) player.finishVideo(false);
        player.waitForInput();
        const Place place = topPlace();
        // Checked before the step, so a goal that is already reached costs no touch.
        if (isGoal(place)) return;
        step(place);
        player.wait(1);
    }
    throw std::runtime_error(format("cannot %s", goal));
}

}  // namespace

bool showsEarnings(Place place) {
    // A refusal is a result that pays nothing. Chests and packs lie over a result and are named
    // separately because isResult does not accept them.
    return (isResult(place) && place != Place::Refusal) || place == Place::Chest || place == Place::Pack;
}

void settle(Player& player) {
    // Returns only after a full wait that ends with no video playing, since a finished video may
    // set off another chain.
    for (player.wait(kLongestChain); player.isVideoPlaying(); player.wait(kLongestChain)) player.finishVideo(true);
}

void finishLevel(Player& player) {
    // Closing a popup may uncover the menu or the mode selection, where there is no level to
    // finish, so these count as done.
    const auto isDone = [](Place place) { return isResult(place) || place == Place::Menu || place == Place::Modes; };
    pursue(player, "finish the level", isDone, [&](Place place) {
        if (isBoard(place)) return play(player, place);
        // The settings are closed here, whereas leave would go home and abandon the level.
        if (place == Place::Settings) return tapIfShown(player, "s_close_btn.png");
        leave(player, place);
        player.wait(1);
    });
}

void goHome(Player& player) {
    pursue(
        player, "reach the main menu", [](Place place) { return place == Place::Menu; },
        [&](Place place) { leave(player, place); });
}

void openGame(Player& player, Place game) {
    player.openFromMenu(menuButtonOf(game));
    // A tutorial in between is followed by leave until the board comes, and the mode selection is
    // answered with mode 0.
    pursue(
        player, "reach the board", [game](Place place) { return place == game; },
        [&](Place place) { place == Place::Modes ? tangram_moves::chooseMode(player, 0) : leave(player, place); });
}

void makeFirstMove(Player& player) {
    const auto expectSound = [&](const char* sound, const std::function<void()>& move) {
        const int before = player.timesHeard(sound);
        move();
        // The count is compared right after the move, so the sound must start during it. A sound
        // heard 3 times before must then have been heard more than 3 times.
        if (player.timesHeard(sound) == before) throw std::runtime_error("the game takes no move");
    };
    switch (topPlace()) {
        case Place::Trade:
            trade::offer(player, kStartingToy);
            if (trade::tableToys(player).empty()) throw std::runtime_error("the table takes no toy");
            return;
        case Place::PopIt:
            return expectSound("sfx-pop3.mp3", [&] { popit_moves::pop(player, 1); });
        case Place::Water:
            return expectSound("tap button.mp3", [&] { water_moves::tapTube(player, 0); });
        case Place::Tiles:
            player.wait(0.5);
            return tilepair::makePair(player);
        default:
            return expectSound("put.mp3", [&] { tangram_moves::movePiece(player, 0, tangram_moves::solutionOf(0)); });
    }
}

}  // namespace brisquel::grownup
