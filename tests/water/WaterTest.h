#pragma once

#include "Classes/WtrSort.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/WaterMoves.h"

namespace brisquel {

using namespace water_moves;

class WaterTest : public GameTest {
protected:
    /// The game's first level as `board` writes it.
    static constexpr const char* kFirstLevel = "001 210 212 - - -";

    /// Opens a level and names its colours 0, 1, 2 ... in the order in which they first appear.
    void start(int pack, int level) {
        launchToLevel(*this, pack, level);
        names_.clear();
        board();
    }

    /// What the slots show, tube by tube and bottom ball first.
    std::string board() {
        std::string text;
        for (const std::vector<Color>& tube : shownColors(*this)) {
            text += text.empty() ? "" : " ";
            text += tube.empty() ? "-" : "";
            for (const Color color : tube) {
                if (std::ranges::count(names_, color) == 0) names_.push_back(color);
                text += static_cast<char>('0' + (std::ranges::find(names_, color) - names_.begin()));
            }
        }
        return text;
    }

    Sprite* tube(int number) const { return tubes(*this).at(number); }
    int lockCount() const { return static_cast<int>(std::ranges::count_if(tubes(*this), isLocked)); }

    /// Presses a button and waits until it would answer again.
    void pressAndWait(const std::string& picture) {
        const Sprite* button = sprite(picture);
        tap(button);
        waitUntil([button] { return button->isIdle(); });
    }
    /// Presses a button that asks for a video, which covers the game until it ends.
    void pressForVideo(const std::string& picture, bool watchedToEnd) {
        const Sprite* button = sprite(picture);
        waitUntil([button] { return button->isIdle(); });
        tap(button);
        finishVideo(watchedToEnd);
    }

private:
    std::vector<Color> names_;
};

}  // namespace brisquel
