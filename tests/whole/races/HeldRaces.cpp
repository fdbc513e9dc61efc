// A finger held across another event: a finger down on something that it drags, held while another event comes. What
// the finger holds follows it alone: another finger, the back key or a video's end neither moves nor drops it, and a
// trip away puts it back.

#include "Classes/BubbleJigsaw.h"
#include "Classes/PairTile.h"
#include "Classes/Stored.h"
#include "Classes/TangramLevels.h"
#include "Classes/Trade.h"
#include "tests/harness/PopItMoves.h"
#include "tests/harness/TangramMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
#include "tests/whole/Grownup.h"
#include "tests/whole/Races.h"

namespace brisquel::races {
namespace {

using enum Place;
using Prepare = std::function<void(Player&)>;
using Expect = std::function<void(Player&, const Balances&)>;
using Point = std::function<Vec2(const Player&)>;

/// A press that holds its finger down for `window`, against each overlap, with a promise that depends on the overlap.
void addHeldRows(std::vector<Race>& rows, const std::string& screen, const Places& at, const Named& hold, double window,
                 const Prepare& prepare, const std::vector<Named>& overlaps,
                 const std::function<Expect(const Named& overlap)>& expect) {
    addRows(rows, screen, at, {{hold, window, prepare, {}}}, overlaps, [&](const Press& press, const Named& overlap) {
        Press fitted = press;
        fitted.expect = expect(overlap);
        return fitted;
    });
}

bool isAway(const Named& overlap) {
    return overlap.act.kind == Act::Kind::Away;
}

Point pointOf(const char* picture) {
    return [=](const Player& player) { return Player::pointOf(player.sprite(picture)); };
}

// The trading table: a toy lifted off the panel and held over the table.

constexpr Toy kHeldToy{0, 2};
constexpr Toy kVideoToy{0, 5};
constexpr Vec2 kOverTable{384, 600};

void openTable(Player& player) {
    player.launchToMenu();
    stored::tradeTutorialDone.set(true);
    grownup::openGame(player, Place::Trade);
    grownup::makeFirstMove(player);
    trade::showToy(player, kHeldToy);
    // The trader answers the first toy with one of its own, and the player's hands wait for that.
    player.wait(3);
}

/// The toys on the player's half of the table.
int playersToysOnTable(const Player& player) {
    return static_cast<int>(
        std::ranges::count_if(trade::tableToys(player), [](const Sprite* toy) { return toy->y() < 750; }));
}

Act holdToyOverTable() {
    return Act::hold(
        [](const Player& player) {
            for (const Sprite* picture : player.findAll<Sprite>()) {
                if (picture->picture() == kHeldToy.panelPicture()) return Player::pointOf(picture);
            }
            throw std::runtime_error("the toy is not on the panel");
        },
        [](const Player& player) { return Player::pointIn(player.find<brisquel::Trade>(), kOverTable); });
}

/// The toy lands where its own finger lifts, unless a trip away, or the settings that the back key opens, put it back
/// on the panel first.
Expect toyLandsWithItsFinger(const Named& overlap) {
    const bool isPutBack = isAway(overlap) || overlap.act.kind == Act::Kind::Back;
    return [=](Player& player, const Balances&) {
        if (topPlace() != Place::Trade) return;
        EXPECT_EQ(playersToysOnTable(player), isPutBack ? 1 : 2);
    };
}

// The pop-it shop: its strip, gripped on a locked design and slid a little.

constexpr int kGrippedDesign = 4;  // Locked: a touch on its picture presses nothing.
constexpr float kSlide = -25;      // Beyond the slop, and too slow to fling the strip.

float stripX(const Player& player) {
    return popit_moves::thumbnail(player, kGrippedDesign)->parent()->parent()->x();
}

float stripAtRest = 0;

void noteStrip(Player& player) {
    stripAtRest = stripX(player);
}

Act holdStrip() {
    const auto grip = [](const Player& player) {
        return Player::pointOf(popit_moves::thumbnail(player, kGrippedDesign));
    };
    return Act::hold(grip, [=](const Player& player) { return grip(player) + Vec2(kSlide, 0); });
}

/// The strip goes as far as its own finger took it, and no further. A trip away ends the drag where the strip was
/// drawn last, which in the frame of the slide is still its place at rest.
Expect stripFollowsItsFinger(const Named& overlap) {
    const bool mayStayAtRest = isAway(overlap);
    return [=](Player& player, const Balances&) {
        if (topPlace() != PopIt) return;
        if (mayStayAtRest && stripX(player) == stripAtRest) return;
        EXPECT_EQ(stripX(player), stripAtRest + kSlide);
    };
}

// The tile-pair board: the top tile, taken up and slid.

Sprite* heldTile = nullptr;

void noteTopTile(Player& player) {
    heldTile = tilepair::tilesLeft(player).back();
}

Act holdTile() {
    const auto spot = [](const Player& player) { return tilepair::spotOn(player, heldTile); };
    return Act::hold(spot, [=](const Player& player) { return spot(player) + Vec2(60, 0); });
}

Act tapOtherTile() {
    return Act::tapAt(
        [](const Player& player) { return tilepair::spotOn(player, tilepair::tilesLeft(player).front()); });
}

/// The tile becomes the selection when its own finger lets go, as the settings do too; a trip away puts it back.
Expect tileStaysWithItsFinger(const Named& overlap) {
    const int state = isAway(overlap) ? PairTile::kIdle : PairTile::kSelected;
    return [=](Player&, const Balances&) { EXPECT_EQ(heldTile->opacity(), state); };
}

// The tangram board: piece 1, taken from the tray to its place.

constexpr int kHeldPiece = 1;
constexpr int kOtherPiece = 0;

Point anchorOf(int piece) {
    return [=](const Player& player) { return Player::pointOf(tangram_moves::bubblesOf(player, piece).at(0)); };
}

Act holdPieceOverItsPlace() {
    return Act::hold(anchorOf(kHeldPiece), [](const Player& player) {
        return tangram_moves::fingerFor(player, tangram_moves::solutionOf(kHeldPiece));
    });
}

bool isPlaced(const Player& player, int piece) {
    return tangram_moves::bubblesOf(player, piece).at(0)->position() == tangram_moves::solutionOf(piece);
}

bool isInTray(const Player& player, int piece) {
    return tangram_moves::bubblesOf(player, piece).at(0)->scale().x == tangram::kTrayScale;
}

/// The piece lands where its own finger lifts, or where the settings that the back key opens find it; a trip away puts
/// it back in the tray. The other piece stays in the tray, whatever a second finger did with it.
Expect pieceLandsWithItsFinger(const Named& overlap) {
    const bool isPutBack = isAway(overlap);
    return [=](Player& player, const Balances&) {
        if (topPlace() != Tangram) return;
        EXPECT_EQ(isPlaced(player, kHeldPiece), !isPutBack);
        EXPECT_EQ(isInTray(player, kHeldPiece), isPutBack);
        EXPECT_TRUE(isInTray(player, kOtherPiece)) << "a second finger took the other piece";
    };
}

}  // namespace

std::vector<Race> tradeHeldRaces() {
    std::vector<Race> rows;
    // The video that unlocks a toy is on its way while the finger holds another toy.
    const auto slowHostAsking = [](Player& player) {
        openTable(player);
        player.videoCoversGame = false;
        trade::tapUnlock(player, kVideoToy);
        player.waitUntil([&] { return player.isVideoPlaying(); });
        trade::showToy(player, kHeldToy);
    };
    const Named hold{"toy held", holdToyOverTable()};
    addHeldRows(rows, "table", {Place::Trade}, hold, 0.5, openTable,
                withBackAndAway({{"second finger on ask", Act::tap("down_btn_1.png")},
                                 {"second finger on the tab", Act::tap("obj_icon_2.png")}}),
                toyLandsWithItsFinger);
    addHeldRows(rows, "table, slow host", {Place::Trade}, hold, 0.5, slowHostAsking,
                {{"video ends", Act::videoEnds(true)}}, toyLandsWithItsFinger);
    return rows;
}

std::vector<Race> popItHeldRaces() {
    std::vector<Race> rows;
    const Act tapBubble =
        Act::tapAt([](const Player& player) { return Player::pointOf(popit_moves::readyBubbles(player).at(0)); });
    addHeldRows(rows, "board", {PopIt}, {"strip held", holdStrip()}, 0.5, noteStrip,
                withBackAndAway({{"second finger on a bubble", tapBubble},
                                 {"second finger on the strip",
                                  Act::drag(pointOf("pnlPopit_1_3.png"),
                                            [](const Player& player) {
                                                return Player::pointOf(player.sprite("pnlPopit_1_3.png")) + Vec2(80, 0);
                                            })}}),
                stripFollowsItsFinger);
    return rows;
}

std::vector<Race> tilePairHeldRaces() {
    std::vector<Race> rows;
    addHeldRows(rows, "board", {Tiles}, {"tile held", holdTile()}, 0.5, noteTopTile,
                withBackAndAway({{"second finger on a tile", tapOtherTile()},
                                 {"second finger on settings", Act::tap("p_setting_btn.png")}}),
                tileStaysWithItsFinger);
    return rows;
}

std::vector<Race> tangramHeldRaces() {
    std::vector<Race> rows;
    const Act dragOther = Act::drag(anchorOf(kOtherPiece), [](const Player& player) {
        return Player::pointIn(player.find<BubbleJigsaw>(), kCentre);
    });
    addHeldRows(rows, "board", {Tangram, Settings}, {"piece held", holdPieceOverItsPlace()}, 0.5, closeTangramSettings,
                withBackAndAway({{"second finger on the other piece", Act::tapAt(anchorOf(kOtherPiece))},
                                 {"second finger on hint", Act::tap("b_hint_icon.png")},
                                 {"second finger on skip", Act::tap("skip_lvl_btn.png")},
                                 {"second finger on settings", Act::tap("bbl_setting_btn.png")}}),
                pieceLandsWithItsFinger);
    // A two-finger drag: the second finger drags the other piece while the first holds its own.
    addHeldRows(rows, "board", {Tangram, Settings}, {"piece held", holdPieceOverItsPlace()}, 0.5, closeTangramSettings,
                {{"second finger drags the other piece", dragOther}}, pieceLandsWithItsFinger);
    return rows;
}

}  // namespace brisquel::races
