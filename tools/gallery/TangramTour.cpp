/*
 * Plays the tangram game for its screens, and draws the solutions of its levels on a sheet. The
 * screen tour has two halves with a relaunch between them: a new player without hints, who meets
 * the tutorial and the popups, and then an advanced one, whose progress is written to the store
 * first. The sheets need no play, as they are drawn from the level tables.
 */
#include "Classes/BubbleJigsaw.h"
#include "Classes/TangramLevels.h"
#include "tests/harness/TangramMoves.h"
#include "tools/gallery/Gallery.h"

namespace brisquel {
namespace {

using namespace tangram_moves;

void shootAfter(Photographer& player, double seconds, const std::string& name) {
    player.wait(seconds);
    player.shoot(name);
}

// Goes from the menu through the whole tutorial. It leaves the overlay at the end because the
// popups visited next are opened by buttons of the game itself.
void visitTutorial(Photographer& player) {
    player.openFromMenu("mini_game_icon.png");
    player.shoot("modes");
    chooseMode(player, 0);
    shootAfter(player, 0.6, "tutorial");
    placePieces(player);
    shootAfter(player, 0.2, "tutorial-popping");
    winLevel(player);
    shootAfter(player, 1.5, "complete");
    leaveOverlay(player);
}

// Needs the button on the screen, and a popup that has the common close button. The last wait lets
// the popup go before the next visit taps something.
void visitPopup(Photographer& player, const std::string& button, const std::string& name) {
    player.tap(button);
    shootAfter(player, 1.2, name);
    player.tap("s_close_btn.png");
    player.wait(1.5);
}

void visitLateLevel(Photographer& player) {
    player.openFromMenu("mini_game_icon.png");
    player.drag(kCentre, kCentre + Vec2(0, 200));
    shootAfter(player, 0.5, "modes-open");
    chooseMode(player, 3);
    movePiece(player, 0, solutionOf(0));
    player.tap("b_hint_icon.png");
    player.wait(1.1);
    // Off the solution by 26 units each way. The finger is still down when the picture is taken,
    // so it shows a piece that is held near its place and not yet dropped.
    const Vec2 nearSolution = fingerFor(player, solutionOf(2) + Vec2(26, -26));
    player.touchDown(Player::pointOf(bubblesOf(player, 2).front()));
    player.touchMove(nearSolution);
    player.shoot("placing");
    player.touchUp(nearSolution);
    placePieces(player);
    // Nine bubbles go first, so that the picture 0.05 seconds later is of a board in the middle of
    // popping. The call without a number comes after it and leads to the end of the level.
    popBubbles(player, 9);
    shootAfter(player, 0.05, "popping");
    popBubbles(player);
    shootAfter(player, 4, "rate-us");
    player.tap("later_btn.png");
    shootAfter(player, 2, "chest");
    player.tap("double_btn.png");
    player.finishVideo(true);
    shootAfter(player, 0.5, "chest-open");
    shootAfter(player, 3, "chest-given");
}

const Tour kTangram("tangram", Tour::Screens, [](Photographer& player) {
    player.launchToMenu();
    // With no hints in store, the hint button opens the popup that visitPopup() closes again. The
    // late level taps the same button with 12346 hints and has no popup to close.
    stored::hints.set(0);
    visitTutorial(player);
    visitPopup(player, "b_hint_icon.png", "free-hint");
    visitPopup(player, "skip_lvl_btn.png", "skip");
    visitPopup(player, "bbl_setting_btn.png", "settings");

    for (int mode = 0; mode < tangram::kModeCount; ++mode) {
        // Mode 3 is the one that visitLateLevel() plays, so it gets a progress of its own. The
        // others get their entry in maxLvl.
        stored::tangramProgress(mode).set(mode == 3 ? 12 : maxLvl[mode]);
    }
    stored::tangramModeOpen(4).set(true);
    stored::hints.set(12346);
    stored::hintChestProgress.set(7);
    player.launchToMenu();
    visitLateLevel(player);
});

void drawSolution(Node* cell, int mode, int index) {
    constexpr Vec2 kBoardCentre{384, 680};
    const tangram::Level level = tangram::levelAt(mode, index);
    // Moves the outline to the middle of the board. Taking kBoardCentre away below then brings the
    // board's centre to the middle of the cell.
    const Vec2 shift = tangram::centringShift(tangram::freeEdges(tangram::outlineOf(level)));
    for (int piece = 0; piece < std::ssize(level); ++piece) {
        // Steps by 3 through 8 pictures, which have no common factor, so up to eight pieces of a
        // level all look different. At index 5 the first three pieces get pictures 6, 1 and 4.
        const std::string picture = format("b_big_%d.png", (index + 3 * piece) % 8 + 1);
        for (int boardCell : level[piece].cells) {
            addSprite(cell, picture, cell->middle() + tangram::cellPlace(boardCell) + shift - kBoardCentre);
        }
    }
    addLabel(cell, format("%s %d", tangram::modeName(mode), index + 1), 84, {cell->middle().x, 40});
}

const Tour kTangramSheets("tangram", Tour::Sheets, [](Photographer& player) {
    // A sheet counts its cells with one index, so the levels of all modes are put in one list of
    // mode and index.
    std::vector<std::pair<int, int>> levels;
    for (int mode = 0; mode < tangram::kModeCount; ++mode) {
        for (int index = 0; index < tangram::levelCount(mode); ++index) levels.emplace_back(mode, index);
    }
    // May refer to the local list, since shootSheet() fills its cells before it returns.
    const auto draw = [&](Node* cell, int at) { drawSolution(cell, levels[at].first, levels[at].second); };
    player.shootSheet("outlines", {static_cast<int>(levels.size()), 18, {820, 860}, draw, 0.18f});

    std::vector<std::string> bubbles;
    // Eight colours to a row of eight, so each state gets a row of its own.
    for (const char* state : {"", "s_"}) {
        for (int colour = 1; colour <= 8; ++colour) bubbles.push_back(format("%sb_big_%d.png", state, colour));
    }
    player.shootPictures("bubbles", bubbles, 8);
});

}  // namespace
}  // namespace brisquel
