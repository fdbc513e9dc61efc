#pragma once

#include "Classes/BubbleJigsaw.h"
#include "Classes/TangramLevels.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/TangramMoves.h"

namespace brisquel {

using namespace tangram_moves;

class TangramTest : public GameTest {
protected:
    /// A place of the play layer that is far from the outline and from the tray.
    static constexpr Vec2 kNowhere{700, 1000};

    void SetUp() override {
        launchToMenu();
        store().setBool("isBblTanDemo", true);
    }

    /// Opens a level with the stored progress that leads to it. Level 0 of mode 0 has two pieces, of 5 and 4 bubbles.
    void start(int mode = 0, int index = 0) {
        store().setInt(format("gCrntBblTan_%d", mode), index);
        whichBblLevel = mode;
        whichSubLevel = index;
        cutTo(BubbleJigsaw::createScene());
        waitForInput();
    }

    Sprite* anchorOf(int piece) const { return bubblesOf(*this, piece).at(0); }
    bool isInTray(int piece) const { return anchorOf(piece)->scale().x == tangram::kTrayScale; }
    /// Picks a piece up and holds it, with its anchor at `place`. Returns where the finger is.
    Vec2 hold(int piece, Vec2 place, int finger = 0) {
        touchDown(pointOf(anchorOf(piece)), finger);
        touchMove(fingerFor(*this, place), finger);
        return fingerFor(*this, place);
    }
    /// Taps a button, and waits until the popup behind it takes taps.
    void openPopup(const std::string& button) {
        tap(button);
        wait(1.1);
    }
    int countHexagons(const std::function<bool(const Sprite*)>& test) const {
        return static_cast<int>(std::ranges::count_if(sprites("b_big_"), test));
    }

    static int hints() { return store().getInt("gBTHint"); }
    static int progress(int mode = 0) { return store().getInt(format("gCrntBblTan_%d", mode)); }
};

}  // namespace brisquel
