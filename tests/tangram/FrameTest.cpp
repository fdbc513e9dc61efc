/*
 * Plays one tangram level from the menu to the overlay's end under each value of kFrameKeepings;
 * the body asserts nothing itself.
 */
#include "tests/harness/FrameCheck.h"
#include "tests/harness/TangramMoves.h"

namespace brisquel {
namespace {

using namespace tangram_moves;
using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    launchToMenu();
    openFromMenu("mini_game_icon.png");
    chooseMode(*this, 0);
    placePieces(*this);
    winLevel(*this);
    leaveOverlay(*this);
}

}  // namespace
}  // namespace brisquel
