#pragma once

#include "Classes/LCTilePair.h"
#include "Classes/LFTilePair.h"
#include "Classes/MainScreen.h"
#include "Classes/Setting.h"
#include "Classes/TilePair.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/TilePairMoves.h"

namespace brisquel::tilepair {

class TilePairTest : public GameTest {
protected:
    static int gems() { return store().getInt("gGems"); }
    static int level() { return store().getInt("gLZW5P"); }
    int tileCount() const { return static_cast<int>(tilesLeft(*this).size()); }
    Sprite* topTile() const { return tilesLeft(*this).back(); }
    /// A point of the board's own space.
    Vec2 onBoard(Vec2 point) const { return pointIn(find<TilePair>(), point); }

    std::string clock() const {
        const Sprite* plate = sprite("timer_btn.png");
        return static_cast<const Label&>(*plate->children().back()).text();
    }
    /// Lets two seconds pass, and tells whether the clock moved.
    bool clockRuns() {
        const std::string before = clock();
        wait(2);
        return clock() != before;
    }
    /// Waits until the clock has `seconds`, fewer than 1, to go.
    void waitUntilTimeLeft(double seconds) {
        waitUntil([this] { return clock() == "00:01"; }, 200);
        wait(1 - seconds);
    }

    void openSettings() {
        pressBack();
        waitFor<Setting>();
    }
    void closeSettings() {
        pressBack();
        waitUntil([this] { return !find<Setting>(); });
    }
    void takeSecondChance() {
        runOutOfTime(*this);
        tap("lf_continue_btn.png");
        finishVideo(true);
        waitForInput();
    }
};

}  // namespace brisquel::tilepair
