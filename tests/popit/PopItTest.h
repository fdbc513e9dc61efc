#pragma once

#include "Classes/PAPopIt.h"
#include "Classes/PopItTable.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/PopItMoves.h"

namespace brisquel {

/// Starts on the first board, with the shop's strip at rest.
class PopItTest : public GameTest {
protected:
    void SetUp() override { relaunch(); }

    void relaunch() {
        launchToMenu();
        popit_moves::open(*this);
        wait(0.1);
    }

    static int coins() { return store().getInt("gCoin"); }
    int readyCount() const { return std::ssize(popit_moves::readyBubbles(*this)); }
    bool showsBoard(int number) const { return shows(format("obj_%d.png", popit::board(number).design)); }
};

}  // namespace brisquel
