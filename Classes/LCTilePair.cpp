/*
 * Runs the overlay of a cleared board: init stores the level and the chest's progress, then builds
 * the panel and decides what to offer. A due pack of pictures goes first, then a full chest, and
 * last the home and next buttons, so the paths meet in stampButtonsIn. Gems move in three steps
 * that must stay in order: they are stored, sent off to the counter, and landed on it when their
 * flight ends. The amounts sent off and landed have to agree over the overlay's life.
 */
#include "Classes/LCTilePair.h"

#include <optional>

#include "Classes/Chance.h"
#include "Classes/Economy.h"
#include "Classes/Routes.h"
#include "Classes/TilePair.h"

namespace brisquel {
namespace {

constexpr ChestPrize kChestGems{&stored::gems, economy::kChestGems};
constexpr Color kGrey{73, 73, 73};

constexpr int kGemCounterZ = 160;
constexpr int kPackZ = 200;
constexpr int kSparkleZ = 1000;
constexpr int kFlyingGemZ = 1001;
/// A new picture's ring turns behind it.
constexpr int kRingZ = -1;

/// Unlocks the next pack and returns its first picture, or nothing if the store refused.
std::optional<int> unlockPack() {
    // A stored value off the packs' own steps must not lead past the last picture.
    const int first = std::min(stored::topPicture.get(), tilepair::kLastPicture - tilepair::kPackSize);
    // The new top and the pack's flag go into one store call, so a single result answers for both.
    const bool isStored = stored::together([first] {
        stored::topPicture.set(first + tilepair::kPackSize);
        stored::hasPicturePack.set(true);
    });
    return isStored ? std::optional(first) : std::nullopt;
}

}  // namespace

bool LCTilePair::init() {
    isPushScene = true;
    playEffect("level_complete.mp3");
    // Drawn once and kept, because the panel shows this number and pressNext pays it later.
    levelGems = randomIn(economy::kTileLevelGems);
    // The level's gems are Next's alone; a chest that the level fills keeps its plain prize, whichever way the child
    // leaves.
    const bool isStored = stored::together([this] {
        stored::tileLevel.add(1);
        chestProgress = ChestProgress::countLevel(stored::gemChestProgress, kChestGems);
    });
    // The child is told; the overlay then offers no chest that the store does not have.
    if (!isStored) chestProgress = ChestProgress::asStored(stored::gemChestProgress);

    setScale(1.07f);
    addDimmer(this);
    gemCounter = GemCounter::addTo(this, {660, 1100}, {-20, 1}, kGemCounterZ);
    // The chest's plain prize is already stored at this point, but its gems land only when the
    // chest opens. Sending it off here tells the counter that they are still to come.
    gemCounter.sendOff(chestProgress.prizeStored);
    enter(gemCounter.gemsBtn, stampIn(kCounterShownAt));
    buildChestBar(buildPanel());
    buildButtons();
    // The reference writes each sprite back into the array. The ten are made once, and flyGems
    // uses the same ones for the chest's gems and for the level's.
    for (Sprite*& gem : flyingGems) gem = addSprite(this, "gems_collect_animation.png", parkingSpot(), kFlyingGemZ);
    addSparkle(this, kSparkleZ);
    offerWhatIsDue();
    listenForTouches();
    lockInput(1.0f, &LCTilePair::keyBackStart);
    return true;
}

Sprite* LCTilePair::buildPanel() {
    Sprite* completePopup = enter(addSprite(this, "level_com_pop.png", {384, 600}), stampIn(0.3f));
    const Vec2 middle = completePopup->middle();
    enter(addLabel(completePopup, format("LEVEL %d", whichLevel + 1), 45, middle + Vec2(0, 80), kGrey), stampIn(0.7f));
    enter(addLabel(completePopup, "KEEP PLAYING", 45, middle + Vec2(0, 20), kGrey), stampIn(0.9f));
    Sprite* gemsIcon = enter(addSprite(completePopup, "l_gems.png", middle - Vec2(0, 80)), stampIn(1.1f));
    addLabel(gemsIcon, std::to_string(levelGems), 55, gemsIcon->middle() + Vec2(33, 0), kGrey);
    return completePopup;
}

void LCTilePair::buildChestBar(Sprite* completePopup) {
    Sprite* back = addSprite(completePopup, "progress_back1.png", {completePopup->middle().x - 45, 210});
    const Vec2 middle = back->middle();
    chestProgress.addBar(back, "progress1.png", ProgressBar::Grows::Right, 1.3f);
    enter(addSprite(back, "gift_box.png", {back->width() + 40, middle.y + 7}), stampIn(1.6f));
    enter(addLabel(back, "Open the treasure chest", 27, middle + Vec2(-10, 40), kGrey), stampIn(1.3f));
    enter(addLabel(back, chestProgress.text(), 28, middle + Vec2(30, 0)), stampIn(1.3f));
}

void LCTilePair::buildButtons() {
    homeButton = addSprite(this, "com_btn_hn_0.png", {254, 290});
    nextButton = addSprite(this, "com_btn_hn_1.png", {514, 290});
    // Both buttons start at scale zero and wait for stampButtonsIn. A new branch in offerWhatIsDue
    // has to end there as well, or the child is left without them.
    homeButton->setScale(0);
    nextButton->setScale(0);
}

void LCTilePair::offerWhatIsDue() {
    // The pack is asked about before the chest. When both are due, closePack takes up the chest
    // afterwards, so neither is lost.
    if (tilepair::isPackDue(whichLevel, stored::topPicture.get())) {
        run(sequence(wait(2.0f), call([this] { funNewPack(); })));
    } else if (chestProgress.isFull()) {
        openChestAfter(2.0f);
    } else {
        stampButtonsIn(2.0f, 2.1f);
    }
}

void LCTilePair::stampButtonsIn(float homeDelay, float nextDelay) {
    homeButton->run(stampIn(homeDelay));
    nextButton->run(stampIn(nextDelay));
}

void LCTilePair::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    setKeypadEnabled(false);
    openMainMenu();
}

bool LCTilePair::onTouchesBegan(const Touch&) {
    if (isTapped(homeButton)) {
        playEffect(kButtonSound);
        setInputEnabled(false);
        homeButton->run(sequence(press(), wait(3.0f)));
        openMainMenu();
    } else if (isTapped(nextButton)) {
        pressNext();
    }
    return true;
}

// Next pays at the tap, so that a kill while the gems are on their way keeps them; the counter shows them landed.
void LCTilePair::pressNext() {
    playEffect(kButtonSound);
    setInputEnabled(false);
    const bool isPaid = stored::together([this] { stored::gems.add(levelGems); });
    // Sent off only if stored, and before the flight, which lands the same amount. After a refusal
    // nothing flies, yet the next board still opens.
    if (isPaid) gemCounter.sendOff(levelGems);
    const auto flyLevelGems = [this, isPaid] {
        if (isPaid) flyGems({335.87f, 519.07f}, levelGems);
    };
    const auto openNextBoard = [] { fadeTo(TilePair::createScene()); };
    nextButton->run(sequence(press(), call(flyLevelGems), wait(1.5f), call(openNextBoard)));
}

void LCTilePair::flyGems(Vec2 from, int amount) {
    flyInTurn(flyingGems, from, gemCounter.gemPosition());
    playEffect("collect.mp3");
    // The landing comes 0.9 seconds into the flight, inside the 1.5 seconds that pressNext waits
    // before it leaves. The lambda holds its own copy of the counter.
    gemCounter.gemsLbl->run(sequence(wait(0.9f), call([counter = gemCounter, amount] { counter.land(amount); })));
}

void LCTilePair::openChestAfter(float delay) {
    // Announced ahead of the wait, which gives the chest's pictures time before funHintPopup needs
    // them.
    RewardChest::announceTo(this);
    run(sequence(wait(delay), call([this] { funHintPopup(); })));
}

void LCTilePair::funHintPopup() {
    const RewardChest::Style style{.glowY = byDevice(600.0f, 660.0f),
                                   .boxOffset = {20, 30},
                                   .titleDrop = 90,
                                   .rewardDrop = 180,
                                   .rewardSize = 32,
                                   .doubleDrop = 330,
                                   .collectDrop = 200,
                                   .rewardText = "GET 100 GEMS",
                                   .doubledText = "GET 200 GEMS",
                                   .prize = kChestGems};
    // The plain prize came with the level; a watched video's second half has just been stored.
    const auto onOpened = [this](RewardChest::Outcome outcome) {
        using enum RewardChest::Outcome;
        const bool isLate = outcome == DoubledLate;
        // With a prize of 100, init has sent off 100. Doubled sends off another 100 here and lands
        // 200; DoubledLate sends off 100 and lands 100, leaving the plain prize out of this
        // flight.
        const int secondHalf = outcome == Doubled || isLate ? kChestGems.amount : 0;
        gemCounter.sendOff(secondHalf);
        flyGems({384, 630}, secondHalf + (isLate ? 0 : chestProgress.prizeStored));
    };
    chest.funHintPopup(this, style, onOpened, [this] { stampButtonsIn(0.5f, 0.7f); });
}

void LCTilePair::funNewPack() {
    const std::optional<int> first = unlockPack();
    // A refused unlock shows no pictures, since the child would not own them. closePack then goes
    // on to the chest or the buttons.
    if (!first) return closePack();
    playEffect(kPopupOpenSound);
    pack.open(this, kPackZ, kPackZ);
    packPopup = enter(pack.addPiece("new_itempop.png", {384, 600}), popIn(0.1f));
    for (int i = 0; i < tilepair::kPackSize; ++i) {
        // Lays the pictures out in columns of three, 150 apart. Picture 4 has 4 % 3 - 1 = 0, so it
        // stands in the middle column, and being past the first three it goes in the lower row.
        const Vec2 place{packPopup->middle().x + 150 * (i % 3 - 1), packPopup->height() - (i < 3 ? 235 : 400)};
        addCentred(addSprite(packPopup, objectPicture(*first + i), place, 1), "n_round_ani.png", kRingZ)->run(spin(6));
    }
    receiveButton = enter(pack.addButton("receive_btn.png", {384, 362}, [this] { funNewPackClam(); }),
                          sequence(popIn(0.1f), pulse(1.05f, 1)));
}

void LCTilePair::funNewPackClam() {
    // Ignores taps while the popup is still moving. The pressed opacity marks a tap already taken,
    // so a second one cannot start the closing twice.
    if (!packPopup->isIdle() || receiveButton->opacity() == kPressed) return;
    playEffect(kButtonSound);
    receiveButton->setOpacity(kPressed);
    // The button is still pulsing; the pulse has to end before popOut, or both would run on it at
    // once.
    receiveButton->stopAllActions();
    receiveButton->run(popOut(0.5f));
    packPopup->run(popOut(0.5f));
    // Runs on the overlay and not on the popup, as closePack removes the pack's pieces.
    run(sequence(wait(0.8f), sound(kPopupCloseSound), wait(0.3f), call([this] { closePack(); })));
}

void LCTilePair::closePack() {
    pack.remove();
    if (!chestProgress.isFull()) return stampButtonsIn(0.5f, 0.7f);
    // Back is turned off for the second before the chest, so that the child does not leave between
    // the two popups.
    setKeypadEnabled(false);
    openChestAfter(1.0f);
}

}  // namespace brisquel
