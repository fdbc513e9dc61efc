/*
 * Holds two tours of the pop-it boards: one plays through the screens, the other draws the boards
 * themselves on contact sheets. The first is one continuous game, in which each step starts from
 * what the last one left, and it writes the coins directly to reach the states it wants to show.
 */
#include "Classes/PopItTable.h"
#include "tests/harness/PopItMoves.h"
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

using namespace popit_moves;

const Tour kPopIt("popit", Tour::Screens, [](Photographer& player) {
    player.launchToMenu();
    open(player);
    player.wait(0.7);
    player.shoot("first_board");
    choose(player, 3);
    pop(player, 15);
    player.wait(0.1);
    player.shoot("bonus");
    popSide(player);
    player.wait(0.65);
    player.shoot("flip");
    winLevel(player);
    player.shoot("level_complete");
    keepPlaying(player);

    choose(player, 8);
    scrollTo(player, 9);
    tapUnlock(player, 9);
    // The coins go after the tap on the unlock button, and before the wait that leads to the
    // picture.
    stored::coins.set(0);
    player.wait(1.0);
    player.shoot("not_enough_coins");

    stored::coins.set(98765);
    choose(player, 42);
    choose(player, 49);
    player.shoot("second_tab");
    choose(player, 47);
    pop(player, 12);
    player.wait(0.5);
    player.shoot("half_popped");
});

void showBoard(Node* cell, int number) {
    const popit::Board& board = popit::board(number);
    addCentred(cell, format("obj_%d.png", board.design));
    // The point from which bubble positions count, placed so that a bubble at (kPictureX,
    // kPictureY - kLift) lands on the middle of the cell, where the board's picture is.
    const Vec2 origin = cell->middle() - Vec2(popit::kPictureX, popit::kPictureY - popit::kLift);
    for (const popit::Bubble& bubble : board.bubbles) {
        addSprite(cell, bubble.stem() + ".png", origin + Vec2(bubble.position.x, bubble.position.y));
    }
}

const Tour kPopItBoards("popit", Tour::Sheets, [](Photographer& player) {
    constexpr int kPerSheet = 10;
    player.launch();
    // The third sheet has first = 20, so its cell 4 shows board 24. Each sheet asks for ten
    // boards, so kBoardCount has to be a multiple of ten for the numbers to stay in range.
    for (int first = 0; first < popit::kBoardCount; first += kPerSheet) {
        player.shootSheet(format("boards_%02d", first),
                          {.count = kPerSheet,
                           .columns = 5,
                           .cellSize = {800, 920},
                           .fill = [first](Node* cell, int index) { showBoard(cell, first + index); },
                           .zoom = 0.5f,
                           .paper = {140, 175, 255}});
    }
});

}  // namespace
}  // namespace brisquel
