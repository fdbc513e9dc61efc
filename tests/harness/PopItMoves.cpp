/*
 * Plays the pop-it game by finding sprites on the screen and touching them. A level goes side by
 * side: the ready bubbles are collected, tapped, and looked for again until the overlay appears.
 * In the shop, a board is known by its thumbnail, whose parent is the board's box and whose
 * grandparent is the strip that scrolls.
 */
#include "tests/harness/PopItMoves.h"

#include <stdexcept>

#include "Classes/LCPopIt.h"
#include "Classes/MainScreen.h"
#include "Classes/PAPopIt.h"
#include "Classes/PopItTable.h"

namespace brisquel::popit_moves {
namespace {

using popit::kBoardsPerTab;

/// As long as a box stays busy after a press.
constexpr double kBoxPress = 1.45;

// The lock and the thumbnail are siblings, so a board is locked when some lock picture shares its
// thumbnail's parent.
bool isLocked(const Player& player, int board) {
    return std::ranges::any_of(
        player.sprites("panel_box_lock.png"),
        [box = thumbnail(player, board)->parent()](Sprite* lock) { return lock->parent() == box; });
}

}  // namespace

void open(Player& player) {
    player.openFromMenu("play_game_1.png");
}

std::vector<Sprite*> readyBubbles(const Player& player) {
    std::vector<Sprite*> ready = player.sprites("");
    // Only a bubble's picture has a name that starts with a digit.
    std::erase_if(ready, [](Sprite* sprite) { return !std::isdigit(sprite->picture().front()); });
    return ready;
}

void pop(Player& player, int count) {
    // The list is taken once, before the first tap, so popping does not shift the indexes. at()
    // throws if fewer than `count` are ready.
    const std::vector<Sprite*> ready = readyBubbles(player);
    for (int i = 0; i < count; ++i) player.tap(ready.at(i));
}

void popSide(Player& player) {
    player.waitUntil([&] { return !readyBubbles(player).empty(); });
    pop(player, std::ssize(readyBubbles(player)));
}

void winLevel(Player& player) {
    const auto isWon = [&] { return player.find<LCPopIt>() != nullptr; };
    for (int side = 0; side < 2 && !isWon(); ++side) {
        popSide(player);
        // Either the overlay or new bubbles end this wait, so a board with only one side left does
        // not stall here.
        player.waitUntil([&] { return isWon() || !readyBubbles(player).empty(); });
    }
    player.waitFor<LCPopIt>();
}

void keepPlaying(Player& player) {
    player.tap("pop_it_btn.png");
    player.waitUntil([&] { return !player.find<LCPopIt>(); });
    player.waitFor<PAPopIt>();
}

void goHome(Player& player) {
    player.tap("home_btn.png");
    player.waitFor<MainScreen>();
}

Sprite* thumbnail(const Player& player, int board) {
    // Boards count from 0, pictures from 1: board 0 is pnlPopit_1_1.png, and board kBoardsPerTab
    // is pnlPopit_2_1.png.
    const std::string picture = format("pnlPopit_%d_%d.png", board / kBoardsPerTab + 1, board % kBoardsPerTab + 1);
    for (Sprite* sprite : player.findAll<Sprite>()) {
        if (sprite->picture() == picture) return sprite;
    }
    throw std::runtime_error("the shop has no " + picture);
}

void tapTab(Player& player, int tab) {
    player.tap(tab == 0 ? "obj_icon_1.png" : "p_obj_icon_2.png");
}

void scrollTo(Player& player, int board) {
    const Sprite* picture = thumbnail(player, board);
    const Node* strip = picture->parent()->parent();
    if (strip->scale().x == 0) {
        tapTab(player, board / kBoardsPerTab);
        player.wait(0.7);
    }
    constexpr int kMostDrags = 12;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float across = Player::pointOf(picture).x;
        if (across > 60 && across < kDesignSize.x - 60) return;
        // The finger lands between two boxes, where it presses neither.
        const float pitch = thumbnail(player, 1)->parent()->x() - thumbnail(player, 0)->parent()->x();
        // Whole pitches bring the grip near the centre, and the half puts it between boxes. With a
        // pitch of 200, a centre of 320 and the picture at 900, round(-2.9) + 0.5 is -2.5, so the
        // grip lies 500 left of the box.
        const float gap = picture->parent()->x() + pitch * (std::round((kCentre.x - across) / pitch) + 0.5f);
        const Vec2 grip = Player::pointIn(strip, {gap, picture->parent()->y()});
        player.drag(grip, grip + Vec2(std::clamp(kCentre.x - across, -300.0f, 300.0f), 0), 12);
    }
    throw std::runtime_error(format("cannot scroll to pop-it board %d", board));
}

Vec2 unlockButtonOf(const Player& player, int board) {
    const Node* box = thumbnail(player, board)->parent();
    return Player::pointIn(box, {box->width() / 2, -10});
}

void tapUnlock(Player& player, int board) {
    player.tap(unlockButtonOf(player, board));
}

void choose(Player& player, int board) {
    scrollTo(player, board);
    if (isLocked(player, board)) {
        tapUnlock(player, board);
        player.wait(kBoxPress);
        if (player.isVideoPlaying()) player.finishVideo(true);
    }
    // A board that is already the current one, before or after the unlocking, needs no tap.
    if (whichSubLevel == board) return;
    player.tap(thumbnail(player, board));
    player.waitUntil([board] { return whichSubLevel == board; }, 1);
}

}  // namespace brisquel::popit_moves
