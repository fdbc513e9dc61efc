#include "tests/harness/FrameCheck.h"
#include "tests/harness/TilePairMoves.h"

namespace brisquel::tilepair {
namespace {

using FrameTest = FrameCheckTest;

INSTANTIATE_TEST_SUITE_P(, FrameTest, kFrameKeepings, nameOf);

TEST_P(FrameTest, AFrameDrawnInBoxesOverTheLastIsTheFrameDrawnWhole) {
    Player& player = *this;
    const auto shootWhenShown = [&](const std::string& picture, const std::string&) {
        player.waitUntil([&] { return player.shows(picture); });
        player.wait(0.6);
    };
    player.launchToMenu();
    player.openFromMenu(kMenuButton);
    shootWhenShown("hand1.png", "tutorial");
    playTutorial(player);
    pairDownTo(player, 7);
    tapTile(player, tilesLeft(player).back());
    player.wait(0.1);
    player.tap("p_snow_btn.png");
    player.wait(4);
    player.pressBack();
    shootWhenShown("s_home_btn.png", "settings");
    player.pressBack();
    player.waitForInput();
    winLevel(player);
    shootWhenShown("com_btn_hn_1.png", "complete");
    openLevel(player, 0, 0);
    player.tap("p_hint_btn.png");
    shootWhenShown("watch_video_btn.png", "free-gems");
    runOutOfTime(player);
    player.tap("lf_continue_btn.png");
    player.finishVideo(true);
    player.waitForInput();
    runOutOfTime(player);
    stored::stars.set(88888);
    stored::gemChestProgress.set(7);
    openLargestBoard(player, 88888);
    winLevel(player);
    shootWhenShown("receive_btn.png", "picture-pack");
    player.tap("receive_btn.png");
    shootWhenShown("collect_btn.png", "chest");
    player.tap("collect_btn.png");
    shootWhenShown("h_box_open.png", "chest-open");
    shootWhenShown("com_btn_hn_1.png", "complete-late");
}

}  // namespace
}  // namespace brisquel::tilepair
