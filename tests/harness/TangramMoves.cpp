/*
 * Solves and pops a bubble-tangram level by dragging pieces and tapping bubbles. The level's data,
 * looked up from the global level numbers, tells where each piece belongs, and the sprites on the
 * screen tell where it lies now. Pieces have to be placed before popping, as a piece is found and
 * held by its standing bubbles.
 */
#include "tests/harness/TangramMoves.h"

#include "Classes/BubbleJigsaw.h"
#include "Classes/LCBblTangram.h"
#include "Classes/RateUsPopup.h"
#include "Classes/TangramLevels.h"

namespace brisquel::tangram_moves {
namespace {

tangram::Level level() {
    return tangram::levelAt(whichBblLevel, whichSubLevel);
}

/// The hexagons that are neither the outline, a shadow nor a guide.
std::vector<Sprite*> standingBubbles(const Player& player) {
    auto bubbles = player.sprites("b_big_");
    std::erase_if(bubbles,
                  [](const Sprite* each) { return each->opacity() < TangramPiece::kFixed || !each->isIdle(); });
    return bubbles;
}

/// Waits until a button has come in and stands still, and taps it.
void tapWhenStill(Player& player, const std::string& picture) {
    player.waitUntil([&] { return player.shows(picture) && player.sprite(picture)->isIdle(); });
    player.tap(picture);
}

}  // namespace

void chooseMode(Player& player, int mode) {
    // Modes 0 to 2 are reached by a drag of -200 in y, later ones by 200. The button's number is
    // one higher than the mode.
    const float swipe = mode < 3 ? -200 : 200;
    player.drag(kCentre, kCentre + Vec2(0, swipe));
    player.wait(0.5);
    player.tap(format("mode_btn_%d", mode + 1));
    player.waitFor<BubbleJigsaw>();
}

std::vector<Sprite*> bubblesOf(const Player& player, int piece) {
    // The shadow on the tray origin tells the piece's colour.
    const Vec2 origin = tangram::trayOriginOf(level().at(piece), isIphoneX);
    std::string picture;
    for (const Sprite* each : player.sprites("b_big_")) {
        if (each->position() == origin && each->color() == kBlack) picture = each->picture();
    }
    // Bubbles are matched by picture alone, so pieces of one level must differ in colour. The list
    // is empty once a piece is popped, and callers that take at(0) then throw.
    auto bubbles = standingBubbles(player);
    std::erase_if(bubbles, [&](const Sprite* each) { return each->picture() != picture; });
    return bubbles;
}

Vec2 solutionOf(int piece) {
    const tangram::Level pieces = level();
    // The anchor is the piece's first cell, moved by the same shift that centres the whole
    // outline.
    return tangram::cellPlace(pieces.at(piece).cells.front()) +
           tangram::centringShift(tangram::freeEdges(tangram::outlineOf(pieces)));
}

Vec2 fingerFor(const Player& player, Vec2 place) {
    // A held piece lies 80 above the finger: for an anchor at (320, 500), the finger goes to (320,
    // 420) in the layer.
    return Player::pointIn(player.find<BubbleJigsaw>(), place - Vec2(0, 80));
}

void movePiece(Player& player, int piece, Vec2 place) {
    player.drag(Player::pointOf(bubblesOf(player, piece).at(0)), fingerFor(player, place), 2);
}

void placePieces(Player& player) {
    const auto moveStrays = [&](bool onBoardOnly, auto placeFor) {
        for (int piece = 0; piece < std::ssize(level()); ++piece) {
            const Sprite* anchor = bubblesOf(player, piece).at(0);
            // A piece already in place is left alone. A scale below 1 marks a piece that is not on
            // the board, which the first pass skips.
            if (anchor->position() == solutionOf(piece) || (onBoardOnly && anchor->scale().x < 1)) continue;
            movePiece(player, piece, placeFor(piece));
        }
    };
    // Misplaced pieces leave the board first, so that none lies where another has to go in the
    // second pass.
    moveStrays(true, [](int) { return Vec2(kCentre.x, 100); });
    moveStrays(false, solutionOf);
}

void popBubbles(Player& player, int spared) {
    const auto bubbles = standingBubbles(player);
    // The first `spared` bubbles are skipped: with 10 standing and 3 spared, indexes 3 to 9 are
    // tapped. If `spared` is not below the count, nothing is.
    for (int index = spared; index < std::ssize(bubbles); ++index) player.tap(bubbles[index]);
}

void winLevel(Player& player) {
    placePieces(player);
    popBubbles(player);
    player.waitFor<LCBblTangram>();
}

void leaveOverlay(Player& player) {
    player.wait(0.5);
    // The popup is dealt with first and must be gone before the chest and the Next button are
    // tapped.
    if (isRateUsPopup) {
        tapWhenStill(player, "later_btn.png");
        player.waitUntil([&] { return !player.find<RateUsPopup>(); });
    }
    if (player.shows("h_box_close.png")) tapWhenStill(player, "collect_btn.png");
    tapWhenStill(player, "tr_next_level_btn.png");
    player.waitForInput();
}

}  // namespace brisquel::tangram_moves
