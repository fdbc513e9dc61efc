/*
 * Plays the tile-pair game by reading the tiles from the scene and choosing touch points that
 * reach them. Drawing order runs through all of it: the tile list keeps it, the choice of a point
 * uses it to tell which tiles lie above, and pairing starts from the last tile. Tags tell which
 * tiles match and which are already paired. Opening a level and leaving an overlay both end by
 * waiting for the new board.
 */
#include "tests/harness/TilePairMoves.h"

#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "Classes/Chance.h"
#include "Classes/HitDetectHelper1.h"
#include "Classes/LCTilePair.h"
#include "Classes/LFTilePair.h"
#include "Classes/TilePair.h"

namespace brisquel::tilepair {
namespace {

constexpr double kLongestLevel = 1100;

bool isOnButton(const Player& player, Vec2 point) {
    return std::ranges::any_of(std::array{"p_setting_btn.png", "p_hint_btn.png", "p_snow_btn.png"},
                               [&](const char* button) { return isInBoxOf(player.sprite(button), point); });
}

}  // namespace

void openLevel(Player& player, int level, int gems) {
    player.launchToMenu();
    // The values are stored before the tap on the menu button, which is what opens the level.
    stored::tileTutorialDone.set(true);
    stored::tileLevel.set(level);
    stored::gems.set(gems);
    player.tap(kMenuButton);
    waitForBoard(player);
}

void openLargestBoard(Player& player, int gems) {
    constexpr int kLateLevel = 1000;
    constexpr int kMostTiles = 220;
    // The first draw decides the number of pairs.
    setRandomSource([next = std::uint32_t{0xffffffff}, generator = std::mt19937()]() mutable {
        // The first call returns 0xffffffff, the largest 32-bit value, and keeps the generator's
        // first number for the second call. The default seed makes the sequence the same in every
        // run. Nothing else may draw before the board does, or the large value is spent; the count
        // below would show it.
        return std::exchange(next, generator());
    });
    stored::topPicture.set(194);
    openLevel(player, kLateLevel, gems);
    if (std::ssize(tilesLeft(player)) != kMostTiles) throw std::runtime_error("the board is not the largest");
}

void waitForBoard(Player& player) {
    // Without this wait, the board that is being left could pass for the new one. So this has to
    // be called before the change of scene is over.
    player.waitUntil([] { return Director::get().isChangingScene(); });
    player.waitFor<TilePair>();
    player.waitUntil([&] { return std::ranges::all_of(tilesLeft(player), &Node::isIdle); });
}

std::vector<Sprite*> tilesLeft(const Player& player) {
    std::vector<Sprite*> tiles = player.findAll<Sprite>();
    std::erase_if(tiles, [](Sprite* each) {
        // A matched tile can still be in the scene while it flies, so its tag takes it out of the
        // list.
        return !each->picture().starts_with("glow_") || each->tag() == PairTile::kMatchedTag;
    });
    return tiles;
}

Sprite* twinOf(const Player& player, const Sprite* tile) {
    std::vector<Sprite*> twins = tilesLeft(player);
    std::erase_if(twins, [&](Sprite* other) { return other == tile || other->tag() != tile->tag(); });
    if (twins.empty()) throw std::runtime_error(tile->picture() + " has no twin");
    return twins.back();
}

std::vector<Vec2> pointsOn(const Sprite* tile) {
    // Eleven steps each way give 121 points from -40 to 40 around the middle. Offsets are sorted
    // before they become window points, while their length is still the distance from the middle.
    constexpr int kStep = 8;
    std::vector<Vec2> points;
    for (int across = -5; across <= 5; ++across) {
        for (int up = -5; up <= 5; ++up) points.emplace_back(across * kStep, up * kStep);
    }
    std::ranges::stable_sort(points, {}, [](Vec2 offset) { return offset.x * offset.x + offset.y * offset.y; });
    for (Vec2& point : points) point = Player::pointIn(tile, tile->middle() + point);
    return points;
}

bool isInBoxOf(Sprite* sprite, Vec2 point) {
    return HitDetectHelper1::hitTestJustBounds(sprite, {0, point, point}, 0, 0);
}

bool isPixelOf(Sprite* tile, Vec2 point) {
    return HitDetectHelper1::hitTest(tile, {0, point, point}, 0, 0);
}

Vec2 spotOn(const Player& player, Sprite* tile) {
    // A touch takes the idle tile drawn on top under it, and the selection only where no idle tile lies.
    std::vector<Sprite*> takenFirst = tilesLeft(player);
    // For an idle tile, it and all drawn below it drop out. With A, B, C, D in drawing order and B
    // wanted, C and D remain, and only D if C is selected. An idle tile must be in the list, or
    // the erase runs past its end.
    if (tile->opacity() == PairTile::kIdle)
        takenFirst.erase(takenFirst.begin(), std::ranges::find(takenFirst, tile) + 1);
    std::erase_if(takenFirst, [&](Sprite* other) { return other == tile || other->opacity() != PairTile::kIdle; });
    std::optional<Vec2> coveredSpot;
    for (const Vec2 point : pointsOn(tile)) {
        if (!isPixelOf(tile, point) || isOnButton(player, point)) continue;
        if (std::ranges::none_of(takenFirst, [&](Sprite* other) { return isPixelOf(other, point); })) return point;
        if (!coveredSpot) coveredSpot = point;
    }
    // The fallback is the covered point nearest the middle. value() throws if the tile has no
    // pixel clear of the buttons.
    return coveredSpot.value();
}

Vec2 grab(Player& player, Sprite* tile) {
    const Vec2 point = spotOn(player, tile);
    player.touchDown(point);
    return point;
}

void tapTile(Player& player, Sprite* tile) {
    player.tap(spotOn(player, tile));
}

void makePair(Player& player) {
    // The first tap usually selects the top tile and the second takes its twin, which lowers the
    // count. With 4 tiles, the loop gives up after 5 taps without a pair. The board must not be
    // empty, as back() needs a tile.
    const std::size_t before = tilesLeft(player).size();
    // A selection is drawn last. A tap that misses brings up a tile that is easier to reach, so this soon ends.
    for (std::size_t taps = 0; tilesLeft(player).size() == before; ++taps) {
        if (taps > before) throw std::runtime_error("the tiles do not pair");
        Sprite* topMost = tilesLeft(player).back();
        tapTile(player, topMost->opacity() == PairTile::kSelected ? twinOf(player, topMost) : topMost);
    }
    player.wait(PairTile::kFlightTime);
}

void pairDownTo(Player& player, int pairsLeft) {
    while (std::ssize(tilesLeft(player)) > kPairSize * pairsLeft) makePair(player);
}

void playTutorial(Player& player) {
    while (!tilesLeft(player).empty()) {
        player.waitUntil([&] { return player.shows("hand1.png"); });
        const Sprite* hand = player.sprite("hand1.png");
        // The touch goes to the corner of the hand's box at x 0 and full height. The hand has to
        // be gone right after it, or the tap missed.
        player.tap(Player::pointIn(hand, {0, hand->height()}));
        if (player.shows("hand1.png")) throw std::runtime_error("the tile under the hand does not answer");
    }
    waitForBoard(player);
}

void winLevel(Player& player) {
    pairDownTo(player, 0);
    player.waitFor<LCTilePair>();
}

void runOutOfTime(Player& player) {
    // A search of the scene in every frame would be slow.
    player.waitUntil([] { return isPushScene; }, kLongestLevel);
    player.waitFor<LFTilePair>();
    player.wait(0.4);
}

void tapWhenReady(Player& player, const std::string& button) {
    player.waitUntil([&] { return player.shows(button); });
    player.wait(0.5);
    player.tap(button);
}

void leaveOverlay(Player& player) {
    const auto shown = [&](const char* button) { return player.shows(button); };
    const std::array buttons{"receive_btn.png", "collect_btn.png", "com_btn_hn_1.png"};
    for (const char* button : buttons) {
        player.waitUntil([&] { return std::ranges::any_of(buttons, shown); });
        // Buttons come in this order, and the pack or chest may be missing. If the chest comes
        // first, the wait ends on its button, the pack is skipped, and the next round taps it.
        if (!shown(button)) continue;
        tapWhenReady(player, button);
        // A button still on its way out would end the next wait too early, and the one after it
        // would be skipped. The last button needs no such wait, as waitForBoard must catch the
        // scene change it starts.
        if (button != buttons.back()) player.waitUntil([&] { return !shown(button); });
    }
    waitForBoard(player);
}

}  // namespace brisquel::tilepair
