// The locked tubes of the water-sort board.

#include "Classes/WtrSort.h"

namespace brisquel {
namespace {

constexpr int kLockZ = 10;
constexpr int kHintPopupZ = 100;

bool isFreeUnlockDue() {
    // Sub-levels 10, 20 and 30 pass, 0 and 15 do not. The stored flag limits the gift to one start
    // of the board, since buildLocks clears it.
    return whichSubLevel > 0 && whichSubLevel % kLevelsPerFreeTube == 0 && stored::freeTubeDue.get();
}

}  // namespace

void WtrSort::buildLocks() {
    const std::string picture = format("%d_tube_video_icon.png", level.maxStack);
    // Both icons are made even if one tube is locked, so the other methods can use them without a
    // null check. The locked tubes come last, so the spare icon is the one on tube index - 2, and
    // it is hidden.
    lockIcon1 = addCentred(rack.tubeSpr(level.index - 2), picture, kLockZ);
    lockIcon2 = addCentred(rack.tubeSpr(level.index - 1), picture, kLockZ);
    const bool hasOneLock = water::lockedTubeCount(level.maxStack) == 1;
    if (hasOneLock) lockIcon1->setOpacity(kGone);

    if (!isFreeUnlockDue()) return;
    Sprite* firstLock = hasOneLock ? lockIcon2 : lockIcon1;
    firstLock->run(sequence(wait(1.0f), repeat(3, press(1.1f, 0.3f)), fadeTo(0, kGone)));
    stored::freeTubeDue.set(false);
}

Sprite* WtrSort::lockOn(int tube) const {
    for (Sprite* icon : {lockIcon1, lockIcon2}) {
        // The opacity is the record of the lock: an opened tube keeps its icon, faded to kGone.
        if (icon->parent() == rack.tubeSpr(tube) && icon->opacity() != kGone) return icon;
    }
    return nullptr;
}

void WtrSort::tapLockedTube(int tube) {
    if (!lockIcon1->isIdle() || !lockIcon2->isIdle()) return;
    lockedTube = tube;
    // The wait shows nothing. It keeps the icon from being idle for three seconds, so the check
    // above drops further taps on locked tubes while the popup opens. The tube must still be
    // locked, as the result of lockOn is used unchecked.
    lockOn(tube)->run(wait(3.0f));
    clickedSound();
    funHintPopup();
}

void WtrSort::funHintPopup() {
    hintPopup.open(this, kHintPopupZ, kHintPopupZ);
    unlockPop = enter(hintPopup.addPiece("w_unlock_tube_pop.png", {384, 550}), popIn(0.1f));
    unlockNowItem =
        enter(hintPopup.addButton("gm_unlock_now_btn.png", {384, 296}, [this] { ResumeBtnClicked(); }), popIn(0.2f));
    closeItem = enter(hintPopup.addButton("close_button.png", {670, 820}, [this] { cancleBtnClicked(); }), popIn(0.2f));
}

// The tube's last video, watched to its end after its wait, may have opened it while the offer was up or closing.
void WtrSort::ResumeBtnClicked() {
    closeHintPopup(unlockNowItem, call([this, tube = lockedTube] {
                       if (Sprite* lock = lockOn(tube)) askForVideo(this, lock, [this, tube] { getReward(tube); });
                   }));
}

void WtrSort::cancleBtnClicked() {
    // The empty wait stands for "nothing afterwards".
    closeHintPopup(closeItem, wait(0));
}

void WtrSort::closeHintPopup(Button* pressed, Action afterwards) {
    const std::array<Node*, 3> pieces{unlockPop, unlockNowItem, closeItem};
    // Drops a press while a piece is still popping in or out, so one popup is not closed twice.
    if (!std::ranges::all_of(pieces, &Node::isIdle)) return;
    pressed->run(press(0.9f, 0.1f));
    for (Node* piece : pieces) piece->run(popOut(0.3f));
    clickedSound();
    // The pieces need 0.3 seconds to pop out and the popup is removed after 0.7, so nothing
    // vanishes halfway. The sequence runs on the board, not on a piece, and so outlasts the
    // removal.
    run(sequence(wait(0.4f), sound(kPopupCloseSound), wait(0.3f), call([this] { hintPopup.remove(); }),
                 std::move(afterwards)));
}

void WtrSort::getReward(int tube) {
    if (Sprite* icon = lockOn(tube)) icon->setOpacity(kGone);
}

}  // namespace brisquel
