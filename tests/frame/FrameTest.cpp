/*
 * Keeps the menu drawing for each of kFrameKeepings; the body itself expects nothing.
 */
#include "tests/harness/FrameCheck.h"

namespace brisquel {
namespace {

using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    launchToMenu();
    wait(4);
}

}  // namespace
}  // namespace brisquel
