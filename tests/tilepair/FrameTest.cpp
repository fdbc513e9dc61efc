/*
 * Plays through the tile game's screens, from the tutorial to a chest opened after a win, once for
 * each way of keeping frames in kFrameKeepings. The test body has no expectation of its own about
 * the picture and only makes the screens appear.
 */
#include "tests/harness/FrameCheck.h"
#include "tests/harness/TilePairMoves.h"

namespace brisquel::tilepair {
namespace {

using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

/// Waits until a picture is shown, and a little more for it to come to rest.
void waitUntilShown(Player& player, const std::string& picture) {
    player.waitUntil([&] { return player.shows(picture); });
    player.wait(0.6);
}

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    launchToMenu();
    openFromMenu(kMenuButton);
    waitUntilShown(*this, "hand1.png");
    playTutorial(*this);
    pairDownTo(*this, 7);
    tapTile(*this, tilesLeft(*this).back());
    wait(0.1);
    tap("p_snow_btn.png");
    wait(4);
    pressBack();
    waitUntilShown(*this, "s_home_btn.png");
    pressBack();
    waitForInput();
    winLevel(*this);
    waitUntilShown(*this, "com_btn_hn_1.png");

    openLevel(*this, 0, 0);
    tap("p_hint_btn.png");
    waitUntilShown(*this, "watch_video_btn.png");

    // Sets up the longest way out of a level: with 7 stored, this win fills the chest, so the
    // overlay passes through the pack, the chest and its open box before the Next button.
    stored::stars.set(88888);
    stored::gemChestProgress.set(7);
    openLargestBoard(*this, 88888);
    winLevel(*this);
    waitUntilShown(*this, "receive_btn.png");
    tap("receive_btn.png");
    waitUntilShown(*this, "collect_btn.png");
    tap("collect_btn.png");
    waitUntilShown(*this, "h_box_open.png");
    waitUntilShown(*this, "com_btn_hn_1.png");
}

}  // namespace
}  // namespace brisquel::tilepair
