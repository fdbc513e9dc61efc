/*
 * Walks from the menu through one deal made and one refused, once for each value in
 * kFrameKeepings, with no expectation of its own.
 */
#include "tests/harness/FrameCheck.h"
#include "tests/harness/TradeMoves.h"

namespace brisquel {
namespace {

using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    launchToMenu();
    trade::open(*this);
    trade::makeDeal(*this);
    trade::leaveOverlay(*this);
    trade::refuseDeal(*this);
}

}  // namespace
}  // namespace brisquel
