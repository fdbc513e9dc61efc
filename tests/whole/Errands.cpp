/*
 * Builds a table of short scripts that lead from the main menu to a given stack of screens, popups
 * and overlays. Small functions return or are steps that write the store, open a game or make
 * moves, and inTurn chains them into one approach. Store writes come before the step that opens
 * the game, so that the board starts from them. The goals double as the list of stacks that may
 * appear at all, which belongTogether searches.
 */
#include "tests/whole/Errands.h"

#include "Classes/Chance.h"
#include "Classes/Stored.h"
#include "Classes/WtrSortLevels.h"
#include "tests/harness/PopItMoves.h"
#include "tests/harness/TangramMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
#include "tests/harness/WaterMoves.h"
#include "tests/whole/Grownup.h"

namespace brisquel {
namespace {

using enum Place;
using Step = std::function<void(Player&)>;

// The chest progress to store so that the next win brings a chest or a picture pack. Errands that
// must end on the bare result store 0 instead.
constexpr int kWinsBeforeChest = 7;

template <class... Steps>
Step inTurn(Steps... steps) {
    // The fold over the comma operator runs the steps from left to right, and with no steps it
    // does nothing, which is all the menu's errand needs. The steps are captured by value because
    // the table outlives the arguments.
    return [=](Player& player) { (steps(player), ...); };
}

template <class Key>
Step with(Key key, int value) {
    // The value is fixed when the table is built. A step that should vary from run to run has to
    // draw its numbers inside its own body, as onWater does.
    return [=](Player&) { key.set(value); };
}

Step tapping(const char* picture) {
    // Keeps the pointer and not the text, so the name must live as long as the table, as a literal
    // does.
    return [=](Player& player) { player.tap(picture); };
}

// Taps the menu button and stops there, so a tutorial or the mode selection stays on screen as the
// goal. Use on() to get past them to the board.
Step entering(Place game) {
    return tapping(menuButtonOf(game));
}

Step on(Place game) {
    return [=](Player& player) { grownup::openGame(player, game); };
}

void back(Player& player) {
    player.pressBack();
}

void allowRating(Player&) {
    stored::rateUsOpenings.set(0);
    stored::hasRated.set(false);
}

// The first move puts a toy on the table before the answer is given. The tutorial is marked as
// done so that the trade starts without it.
Step endingTrade(TradeAnswer answer) {
    return inTurn(with(stored::tradeTutorialDone, true), on(Place::Trade), grownup::makeFirstMove,
                  [=](Player& player) { trade::answer(player, answer); });
}

void popBothSides(Player& player) {
    for (int side = 0; side < 2; ++side) popit_moves::popSide(player);
}

void popAllButOne(Player& player) {
    popit_moves::popSide(player);
    player.waitUntil([&] { return !popit_moves::readyBubbles(player).empty(); });
    // The wait lets the second side become ready before it is counted. With 12 bubbles ready this
    // pops 11, so the board stays unfinished.
    popit_moves::pop(player, std::ssize(popit_moves::readyBubbles(player)) - 1);
}

/// Any level, and often the last of its pack or one that earns or has a free tube.
void onWater(Player& player) {
    const int pack = randomBelow(water::kPackCount);
    const int size = water::kPackSizes[pack];
    const int level = std::array{randomBelow(size), size - 1, 9, 10}[randomBelow(4)];
    // Packs before the drawn one are stored as complete and later ones as untouched. If pack 2 is
    // drawn, packs 0 and 1 hold their full sizes, pack 2 holds the level and the rest hold 0.
    for (int each = 0; each < water::kPackCount; ++each) {
        stored::waterProgress(each).set(each < pack ? water::kPackSizes[each] : each == pack ? level : 0);
    }
    stored::freeTubeDue.set(randomBelow(2) == 0);
    stored::waterCoins.set(100 * randomBelow(5));
    grownup::openGame(player, Water);
}

void tapLockedTube(Player& player) {
    player.tap(water_moves::tubes(player).back());
}

Step onTiles(int level) {
    return inTurn(with(stored::tileLevel, level), on(Tiles), [](Player& player) { player.wait(0.5); });
}

void clearTiles(Player& player) {
    tilepair::pairDownTo(player, 0);
}

/// Leaves one pair and two seconds.
void dawdle(Player& player) {
    // The pair that is left keeps the level from being won while the clock runs down. Looking
    // every half second is often enough to catch a text that stands for one second.
    tilepair::pairDownTo(player, 1);
    while (!player.showsText("00:02")) player.wait(0.5);
}

// Spends the continue that a video pays for and returns once the board is on top again. Running
// out of time after that leads to TilesFailed, where the first time leads to TimeUp.
void useSecondChance(Player& player) {
    player.setVideoAvailable(true);
    player.firstNetworkHasVideo = true;
    tilepair::runOutOfTime(player);
    player.tap("lf_continue_btn.png");
    player.finishVideo(true);
    player.waitUntil([] { return topPlace() == Tiles; });
}

Step onTangram(int level) {
    // Progress is written for mode 0 because that is the mode grownup::openGame chooses.
    return inTurn(
        with(stored::tangramTutorialDone, true), [=](Player&) { stored::tangramProgress(0).set(level); }, on(Tangram));
}

void solveTangram(Player& player) {
    tangram_moves::placePieces(player);
    tangram_moves::popBubbles(player);
}

}  // namespace

// Built on the first call and shared by all later ones. A goal lists its places from the screen at
// the bottom to whatever lies on top. Several errands may share a goal and differ in the state
// they reach, such as a fresh and an almost finished board.
const std::vector<Errand>& errands() {
    static const std::vector<Errand> all{
        {{Splash}, &Player::launch},
        {{Place::Menu}, inTurn()},

        {{Place::Trade}, inTurn(with(stored::tradeTutorialDone, false), entering(Place::Trade))},
        {{Place::Trade}, inTurn(with(stored::tradeTutorialDone, true), on(Place::Trade), grownup::makeFirstMove)},
        {{Place::Trade, Settings}, inTurn(on(Place::Trade), back)},
        {{Place::Trade, Refusal}, endingTrade(kRefuse)},
        {{Place::Trade, Deal}, inTurn(with(stored::tradesFinished, 0), endingTrade(kDeal))},
        {{Place::Trade, Deal, RateUs}, inTurn(allowRating, with(stored::tradesFinished, 5), endingTrade(kDeal))},

        {{PopIt}, inTurn(with(stored::coins, 400), entering(PopIt))},
        {{PopIt}, inTurn(on(PopIt), popAllButOne)},
        {{PopIt, Settings}, inTurn(on(PopIt), back)},
        {{PopIt, PopItWon}, inTurn(on(PopIt), popBothSides)},

        {{WaterTutorial}, inTurn(with(stored::waterTutorialDone, false), entering(Water))},
        {{Water}, onWater},
        {{Water, Settings}, inTurn(onWater, tapping("1b_setting_btn.png"))},
        {{Water, Themes}, inTurn(onWater, tapping("1theme_btn.png"))},
        {{Water, Settings, Themes}, inTurn(onWater, water_moves::openSettings, tapping("bs_theme_btn.png"))},
        {{Water, TubeOffer}, inTurn(with(stored::freeTubeDue, false), on(Water), tapLockedTube)},
        {{Water, WaterWon}, inTurn(onWater, water_moves::startWinningPour)},

        {{TileTutorial}, inTurn(with(stored::tileTutorialDone, false), entering(Tiles))},
        {{Tiles}, inTurn(with(stored::gems, 250), onTiles(1))},
        {{Tiles}, inTurn(onTiles(0), [](Player& player) { tilepair::pairDownTo(player, 2); })},
        {{Tiles, Settings}, inTurn(onTiles(0), back)},
        {{Tiles, GemOffer}, inTurn(with(stored::gems, 50), onTiles(0), tapping("p_hint_btn.png"))},
        {{Tiles, TimeUp}, inTurn(onTiles(0), dawdle)},
        {{Tiles, TilesFailed}, inTurn(onTiles(0), useSecondChance, dawdle)},
        {{Tiles, TilesWon}, inTurn(with(stored::gemChestProgress, 0), onTiles(0), clearTiles)},
        {{Tiles, TilesWon, Chest}, inTurn(with(stored::gemChestProgress, kWinsBeforeChest), onTiles(0), clearTiles)},
        {{Tiles, TilesWon, Pack}, inTurn(with(stored::gemChestProgress, kWinsBeforeChest), onTiles(10), clearTiles)},

        {{Modes}, entering(Tangram)},
        {{Tangram},
         inTurn([](Player&) { stored::tangramProgress(0).set(0); }, with(stored::tangramTutorialDone, false),
                on(Tangram))},
        {{Tangram}, inTurn(with(stored::hints, 2), onTangram(40))},
        {{Tangram}, inTurn(onTangram(0), tangram_moves::placePieces)},
        {{Tangram, Settings}, inTurn(onTangram(1), back)},
        {{Tangram, HintOffer}, inTurn(with(stored::hints, 0), onTangram(2), tapping("b_hint_icon.png"))},
        {{Tangram, SkipOffer}, inTurn(onTangram(3), tapping("skip_lvl_btn.png"))},
        {{Tangram, TangramWon}, inTurn(with(stored::hintChestProgress, 0), onTangram(4), solveTangram)},
        {{Tangram, TangramWon, Chest},
         inTurn(with(stored::hintChestProgress, kWinsBeforeChest), onTangram(5), solveTangram)},
        {{Tangram, TangramWon, RateUs},
         inTurn(allowRating, with(stored::hintChestProgress, 0), onTangram(6), solveTangram)},
        {{Tangram, TangramWon, Chest, RateUs},
         inTurn(allowRating, with(stored::hintChestProgress, kWinsBeforeChest), onTangram(12), solveTangram)},
    };
    return all;
}

bool belongTogether(const Places& places) {
    // Compares whole stacks, order included: Water, Settings, Themes is found, but Water, Themes,
    // Settings is not.
    return std::ranges::count(errands(), places, &Errand::goal) > 0;
}

}  // namespace brisquel
