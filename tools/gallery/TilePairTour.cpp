/*
 * Plays the tile-pairing game for its screens, and draws its objects on two sheets. The screen
 * tour runs three parts in a fixed order on one store: the first visit, which has to come first to
 * meet the tutorial, then the ways to run out of time, then a late level with stars and chest
 * progress written in. Most pictures wait for a certain sprite rather than a fixed time.
 */
#include "Classes/PairTile.h"
#include "Classes/TilePairRules.h"
#include "tests/harness/TilePairMoves.h"
#include "tools/gallery/Gallery.h"

namespace brisquel::tilepair {
namespace {

// Waits for a sprite that marks the screen, then 0.6 seconds more for it to settle. The picture
// must be one that the screen before does not show, or the wait ends at once.
void shootWhenShown(Photographer& player, const std::string& picture, const std::string& name) {
    player.waitUntil([&] { return player.shows(picture); });
    player.wait(0.6);
    player.shoot(name);
}

void tourFirstVisit(Photographer& player) {
    player.launchToMenu();
    player.openFromMenu(kMenuButton);
    shootWhenShown(player, "hand1.png", "tutorial");
    playTutorial(player);
    player.shoot("smallest-board");
    pairDownTo(player, 7);
    tapTile(player, tilesLeft(player).back());
    // Kept short, as the combo is to be caught just after the tap.
    player.wait(0.1);
    player.shoot("combo");
    player.tap("p_snow_btn.png");
    player.wait(4);
    player.shoot("freeze");
    player.pressBack();
    shootWhenShown(player, "s_home_btn.png", "settings");
    // Back opened the settings and now closes them. Input has to be accepted again before
    // winLevel() can play on.
    player.pressBack();
    player.waitForInput();
    winLevel(player);
    shootWhenShown(player, "com_btn_hn_1.png", "complete");
}

void tourTimeOuts(Photographer& player) {
    openLevel(player, 0, 0);
    player.tap("p_hint_btn.png");
    shootWhenShown(player, "watch_video_btn.png", "free-gems");
    runOutOfTime(player);
    player.shoot("time-up");
    // The first time-out can be continued by watching a video. Only after that does a second one
    // lead to the failure screen.
    player.tap("lf_continue_btn.png");
    player.finishVideo(true);
    player.waitForInput();
    runOutOfTime(player);
    player.shoot("failed");
}

void tourLateLevels(Photographer& player) {
    // Written before the level is opened and won, as the chest comes after the win.
    stored::stars.set(88888);
    stored::gemChestProgress.set(7);
    openLargestBoard(player, 88888);
    player.shoot("largest-board");
    winLevel(player);
    shootWhenShown(player, "receive_btn.png", "picture-pack");
    player.tap("receive_btn.png");
    shootWhenShown(player, "collect_btn.png", "chest");
    player.tap("collect_btn.png");
    shootWhenShown(player, "h_box_open.png", "chest-open");
    shootWhenShown(player, "com_btn_hn_1.png", "complete-late");
}

const Tour kScreens("tilepair", Tour::Screens, [](Photographer& player) {
    tourFirstVisit(player);
    tourTimeOuts(player);
    tourLateLevels(player);
});

const Tour kObjects("tilepair", Tour::Sheets, [](Photographer& player) {
    player.launch();
    for (const bool glows : {false, true}) {
        const auto fill = [glows](Node* cell, int id) {
            if (glows) addCentred(cell, format("glow_%d_1.png", id));
            addCentred(cell, objectPicture(id));
        };
        // One cell more than kLastPicture, because the ids run from 0 to kLastPicture inclusive.
        player.shootSheet(glows ? "objects-glowing" : "objects", {kLastPicture + 1, 15, {108, 108}, fill});
    }
});

}  // namespace
}  // namespace brisquel::tilepair
