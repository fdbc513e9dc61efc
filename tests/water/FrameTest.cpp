/*
 * Walks through menu, board, win, result and settings in each frame-keeping mode, so that partial
 * redraws can be compared with whole ones.
 */
#include "tests/harness/FrameCheck.h"
#include "tests/harness/WaterMoves.h"

namespace brisquel {
namespace {

using namespace water_moves;
using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    launchToMenu();
    openBoard(*this);
    winLevel(*this);
    leaveOverlay(*this);
    openSettings(*this);
    pressBack();
    wait(0.5);
}

}  // namespace
}  // namespace brisquel
