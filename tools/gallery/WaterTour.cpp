#include "tests/harness/WaterMoves.h"
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

using namespace water_moves;

constexpr int kThemes = 9;

void shootPour(Photographer& player, const std::string& name, int from, int to) {
    startPour(player, from, to);
    player.wait(0.6);
    player.shoot(name);
    player.wait(1.5);
}

void tourFirstLevel(Photographer& player) {
    player.launchToMenu();
    player.openFromMenu("mini_game_1.png");
    player.shoot("tutorial");
    playTutorial(player);
    player.shoot("first-level");
    shootPour(player, "pour-left", 2, 3);
    shootPour(player, "pour-right", 0, 4);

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
    }
    shootPour(player, "sixteen-tubes-pour", 2, 13);
}

const Tour kWater("water", Tour::Screens, [](Photographer& player) {
    tourFirstLevel(player);
    tourTenthLevel(player);
    tourThemes(player);
    tourUndoVideo(player);
    tourBoards(player);
});

void addThemeSample(Node* cell, int index) {
    constexpr std::array<Color, 5> kLiquid{{{219, 1, 1}, {47, 37, 123}, {255, 229, 149}, {16, 225, 0}, {82, 28, 113}}};
    const int theme = index % kThemes + 1;
    const int height = index / kThemes + 3;
    Sprite* tube = addCentred(cell, format("tube_%d_%d.png", theme, height));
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
