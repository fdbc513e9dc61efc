/*
 * Plays one stretch of the game, from the menu to two seconds past a won level, under each value
 * of kFrameKeepings.
 */
#include "tests/harness/FrameCheck.h"
#include "tests/harness/PopItMoves.h"

namespace brisquel {
namespace {

using namespace popit_moves;
using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    launchToMenu();
    open(*this);
    pop(*this, 3);
    wait(1);
    winLevel(*this);
    wait(2);
}

}  // namespace
}  // namespace brisquel
