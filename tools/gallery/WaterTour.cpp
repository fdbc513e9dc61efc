/*
 * Plays the water game and photographs it on the way, then prints a sheet of tube images in a
 * second tour. The steps of the screen tour form one session and hand on the stored coins, the
 * stored theme and the open screen. That fixes their order: tourThemes starts on the screen that
 * tourTenthLevel leaves, while the steps after it launch levels of their own.
 */
#include "Classes/WtrSortCommon.h"
#include "tests/harness/WaterMoves.h"
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

using namespace water_moves;

constexpr int kThemes = 9;

/// Sorts the board until a pour to the left and one to the right have been caught in mid-flight.
void shootPours(Photographer& player, const std::string& board) {
    std::set<std::string> sides;
    // The list is worked out once, from the opening board, so every pour has to be played in this
    // order and finish before the next one starts.
    for (const auto& [from, to] : winningPours(player)) {
        const std::string side = tubes(player).at(to)->x() < kCentre.x ? "left" : "right";
        const Sprite* source = tubes(player).at(from);
        startPour(player, from, to);
        player.wait(0.6);
        if (sides.insert(side).second) player.shoot(board + "-pour-" + side);
        // This leaves the last pour in flight; the step that follows launches another level.
        if (sides.size() == 2) return;
        player.waitUntil([source] { return source->isIdle(); });
    }
}

void tourFirstLevel(Photographer& player) {
    player.launchToMenu();
    player.openFromMenu("mini_game_1.png");
    player.shoot("tutorial");
    playTutorial(player);
    player.shoot("first-level");

    openSettings(player);
    player.shoot("settings");
    player.pressBack();
    player.wait(0.5);

    tapTube(player, 5);
    player.wait(0.6);
    player.shoot("extra-tube");
    player.tap("close_button.png");
    player.wait(0.8);

    winLevel(player);
    player.wait(2);
    player.shoot("result");
}

void tourTenthLevel(Photographer& player) {
    launchToLevel(player, 0, 9);
    // This balance also serves the first draw in tourThemes, which sets the coins to 0 only
    // afterwards.
    stored::waterCoins.set(88880);
    winLevel(player);
    player.shoot("result-tenth");
    leaveOverlay(player);
}

void tourThemes(Photographer& player) {
    openThemeChooser(player);
    player.shoot("themes");
    player.tap("h_0_unlock_random_btn.png");
    player.wait(1.25);
    player.shoot("themes-draw");
    player.wait(2);
    stored::waterCoins.set(0);
    closeThemeChooser(player);
    openThemeChooser(player);
    player.tap("h_0_unlock_random_btn.png");
    player.wait(1.5);
    player.shoot("themes-no-coins");
}

void tourUndoVideo(Photographer& player) {
    launchToLevel(player, 0, 0);
    // Each undo puts the water back, so the same pour works three times; after that the video
    // button is tapped instead.
    for (int undo = 0; undo < 3; ++undo) {
        pour(player, 0, 3);
        player.tap("1b_undo_btn.png");
        player.wait(0.8);
    }
    player.tap("1b_undo_video_btn.png");
    player.finishVideo(true);
    player.wait(0.6);
    player.shoot("undo-video");
}

/// A board of each height and the largest one, each in a theme of its own.
void tourBoards(Photographer& player) {
    struct Board {
        const char* name;
        int pack, level, theme;
    };
    for (const Board& board : {Board{"height-3", 0, 2, 5},
                               {"height-4", 1, 0, 2},
                               {"height-5", 4, 1, 6},
                               {"height-6", 4, 3, 8},
                               {"sixteen-tubes", 4, 136, 0}}) {
        stored::tubeTheme.set(board.theme);
        launchToLevel(player, board.pack, board.level);
        player.shoot(board.name);
        shootPours(player, board.name);
    }
}

/// No level has all the colours, so the largest board is repainted with them.
void tourPalette(Photographer& player) {
    launchToLevel(player, 4, 136);
    std::size_t next = 0;
    for (const Sprite* tube : tubes(player)) {
        // `next` is not reset for each tube, so the colours run on through the board and start
        // over when the palette is used up.
        for (ProgressBar* slot : slotsOf(tube)) slot->setColor(kWaterPalette[next++ % kWaterPalette.size()]);
    }
    player.shoot("all-colours");
}

const Tour kWater("water", Tour::Screens, [](Photographer& player) {
    tourFirstLevel(player);
    tourTenthLevel(player);
    tourThemes(player);
    tourUndoVideo(player);
    tourBoards(player);
    tourPalette(player);
});

void addThemeSample(Node* cell, int index) {
    constexpr std::array<Color, 5> kLiquid{{{219, 1, 1}, {47, 37, 123}, {255, 229, 149}, {16, 225, 0}, {82, 28, 113}}};
    // Index 20 gives theme 3 and height 5: 20 % 9 + 1 and 20 / 9 + 3.
    const int theme = index % kThemes + 1;
    const int height = index / kThemes + 3;
    Sprite* tube = addCentred(cell, format("tube_%d_%d.png", theme, height));
    // An odd index leaves the top slot empty: 21 fills 4 of its 5 slots. There are five colours,
    // so a tube of height 6 shows five layers at either parity.
    for (int slot = 0; slot < height - index % 2 && slot < std::ssize(kLiquid); ++slot) {
        addSprite(tube, format("tube_%d_%d_color_%d.png", theme, height, slot + 1), {54, 35 + 62 * slot}, -1)
            ->setColor(kLiquid[slot]);
    }
}

const Tour kWaterSheets("water", Tour::Sheets, [](Photographer& player) {
    player.shootSheet("tubes", {kThemes * 4, kThemes, {140, 410}, addThemeSample, 1, {194, 236, 255}});
});

}  // namespace
}  // namespace brisquel
