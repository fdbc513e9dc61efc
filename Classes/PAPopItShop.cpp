// The shop under the pop-it board.

#include "Classes/Economy.h"
#include "Classes/PAPopIt.h"
#include "Classes/PopItTable.h"
#include "Classes/RewardedVideo.h"

namespace brisquel {
namespace {

using popit::kBoardCount;
using popit::kBoardsPerTab;
using popit::kTabCount;

// Indexed by tab. The two names share no pattern, so they are listed rather than built from the
// number.
constexpr std::array<const char*, kTabCount> kTabIcons{"obj_icon_1.png", "p_obj_icon_2.png"};

// The price follows the place within the tab, so the first board of the second tab costs the same
// as board 0.
int priceOf(int board) {
    return economy::popItPrice(board % kBoardsPerTab);
}

stored::Bool ownership(int board) {
    return stored::popItOwned(board / kBoardsPerTab, board % kBoardsPerTab);
}

}  // namespace

void PAPopIt::buildShop() {
    shop.build(this);
    for (int tab = 0; tab < kTabCount; ++tab) {
        shop.addTab(kTabIcons[tab], kBoardsPerTab);
        for (int item = 0; item < kBoardsPerTab; ++item) addDesign(tab * kBoardsPerTab + item);
    }
    // Runs after the loops because it walks `designs` by index up to kBoardCount.
    markPlayed(whichSubLevel);
    shop.showFirst(std::clamp(whichSubLevel / kBoardsPerTab, 0, kTabCount - 1));
}

// Must be called in board order, since the index of the new entry becomes the board's number.
// Picture names count from 1, so board 0 shows pnlPopit_1_1.png.
void PAPopIt::addDesign(int board) {
    const std::string picture = format("pnlPopit_%d_%d.png", board / kBoardsPerTab + 1, board % kBoardsPerTab + 1);
    const ShopBox item = shop.addBox(picture, priceOf(board), "GET", 28);
    // The board in play is shown open even when its ownership is not stored.
    item.setLocked(board != whichSubLevel && !ownership(board).get());
    designs.push_back({item, addCentred(item.box, "panel_box_select.png")});
}

void PAPopIt::markPlayed(int board) {
    for (int i = 0; i < kBoardCount; ++i) designs[i].selectFrame->setOpacity(i == board ? kReady : 0);
}

// The sequence that switchTab runs on the highlight lasts 0.2 + 0.1 + 0.3 seconds, so this stays
// true for a moment after the board is rebuilt.
bool PAPopIt::isSwitchingTab() const {
    return !shop.highlight(shop.currentTab())->isIdle();
}

void PAPopIt::touchShop(const ShopPanel::Press& touch) {
    touch.reach([this](int tab) { switchTab(tab); },
                [this](int box) {
                    // `box` counts within the shown tab: box 2 of tab 1 is board kBoardsPerTab +
                    // 2.
                    const int board = shop.currentTab() * kBoardsPerTab + box;
                    if (!designs[board].item.isLocked()) return pressDesign(board, &PAPopIt::select);
                    shop.stopDrag();
                    clickedSound();
                    pressDesign(board, &PAPopIt::buy);
                });
}

void PAPopIt::onTouchesMoved(const Touch& touch) {
    if (!isPushScene && !isRateUsPopup) shop.drag(touch);
}

void PAPopIt::onTouchesEnded(const Touch& touch) {
    shop.touchEnded(touch, releaseEndsDrag);
    // Cleared after the panel has been given it, so that it does not carry over to the next
    // release.
    releaseEndsDrag = false;
}

void PAPopIt::onTouchesCancelled(const Touch& touch) {
    shop.touchCancelled(touch);
}

void PAPopIt::switchTab(int tab) {
    const int board = tab * kBoardsPerTab;
    expectBoard(board);
    shop.highlight(tab)->run(
        sequence(scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1), call([this, board] { rebuildBoard(board); }), wait(0.3f)));
}

// The step carries its own board: another box or tab may be pressed before it runs.
void PAPopIt::pressDesign(int board, void (PAPopIt::*step)(int)) {
    expectBoard(board);
    designs[board].item.pickArea->run(
        sequence(press(), call([this, step, board] { (this->*step)(board); }), wait(1.0f)));
}

void PAPopIt::buy(int board) {
    // A video watched after its wait may have unlocked the board since the press.
    if (!designs[board].item.isLocked()) return;
    const int price = priceOf(board);
    if (price == 0) {
        // A screen that is on its way home could not take the video's result.
        if (!homeButton->isIdle()) return;
        // Captures the board by value, as the result may come after this call has returned.
        const auto onResult = [this, board](bool watchedToEnd) { getReward(board, watchedToEnd); };
        releaseEndsDrag = showRewardedVideo(this, designs[board].item.unlockButton, onResult) == VideoAsk::Made;
    } else if (stored::coins.get() < price) {
        shop.warnOfMissingCoins();
    } else if (unlock(board, price)) {
        counter.refresh();
    }
}

void PAPopIt::select(int board) {
    shop.stopDrag();
    releaseEndsDrag = true;
    rebuildBoard(board);
}

// A board earned by video is played at once, while one bought with coins waits for another press.
// The flag is cleared whatever the result.
void PAPopIt::getReward(int board, bool watchedToEnd) {
    releaseEndsDrag = false;
    if (watchedToEnd && unlock(board)) rebuildBoard(board);
}

bool PAPopIt::unlock(int board, int price) {
    const bool isStored = stored::together([&] {
        stored::coins.add(-price);
        ownership(board).set(true);
    });
    // The box opens after the store has accepted both the payment and the ownership, so the screen
    // does not run ahead of what is saved.
    if (isStored) designs[board].item.setLocked(false);
    return isStored;
}

}  // namespace brisquel
