/*
 * Plays one pop-it board, on which each bubble is popped twice, once before and once after the
 * board flips. `lvl` lays the board out, and a tap on a ready bubble goes through `logic`, where
 * `popCount` decides when to flip and when to end. Flip and end wait on named timers, so that
 * `rebuildBoard` can cancel them. Opacity serves as state: on a bubble it tells whether it can be
 * popped, on the coin counter how many bonuses have been paid.
 */
#include "Classes/PAPopIt.h"

#include "Classes/Chance.h"
#include "Classes/Economy.h"
#include "Classes/LCPopIt.h"
#include "Classes/PopItTable.h"
#include "Classes/Routes.h"
#include "Classes/Setting.h"

namespace brisquel {
namespace {

constexpr int kBoardZ = 1;
constexpr int kPopEffectZ = 2;
constexpr int kBonusZ = 3;
constexpr int kHintZ = 4;

// The opacity of the coin counter.
constexpr int kNoBonusPaid = 255;
// One step of opacity cannot be seen, so the plate looks unchanged while it records the payments.
constexpr int kFirstBonusPaid = 254;
constexpr int kSecondBonusPaid = 253;

constexpr int kFlyingCoins = 15;
constexpr Vec2 kCoinBurst{300, 300};

constexpr const char* kFlipTimer = "flip";
constexpr const char* kLevelEndTimer = "endLevel";

std::string pictureOf(int design) {
    return format("obj_%d.png", design);
}

}  // namespace

bool PAPopIt::init() {
    isPushScene = true;
    logDebug(format("which sub lvl = %d", whichSubLevel));
    addSprite(this, "pop_it_bg.png", kCentre)->setScale({1, byDevice(1.1f, 1.32f)});
    homeButton = addSprite(this, "home_btn.png", {60, byDevice(1130, 1200)});
    counter = CoinCounter::addTo(this, {678, homeButton->y()});
    hintHand = addSprite(this, "hand1.png", {}, kHintZ);
    hintHand->setScale(0);
    hintHand->setAnchor({0, 1});
    // Has to follow the making of `hintHand`, which `lvl` positions and sets pulsing.
    lvl();
    buildShop();
    coins.build(this, "coin_partical.png", kFlyingCoins, kBonusZ);
    listenForTouches();
    setScale({1, Scale_XY});
    lockInput(1.0f, &PAPopIt::setTouchOn);
    return true;
}

// Also runs for each rebuilt board, so it resets the counts and lists first. `bubbles`,
// `bubbleName` and `bubblePos` share one index.
void PAPopIt::lvl() {
    const popit::Board& board = popit::board(whichSubLevel);
    boardDesign = board.design;
    bubbleCount = std::ssize(board.bubbles);
    popCount = 0;
    coinsWon = 0;
    boardSprite = addSprite(this, pictureOf(boardDesign), {popit::kPictureX, popit::kPictureY}, kBoardZ);

    bubbles.clear();
    bubbleName.clear();
    bubblePos.clear();
    for (const popit::Bubble& bubble : board.bubbles) {
        const std::string& name = bubbleName.emplace_back(bubble.stem());
        const Vec2 position = bubblePos.emplace_back(bubble.position.x, bubble.position.y);
        bubbles.push_back(addSprite(this, name + ".png", position + Vec2(0, popit::kLift), kBoardZ));
    }

    if (!bubbles.empty()) hintHand->setPosition(bubbles.front()->position());
    if (!stored::popItHintDone.get()) {
        // A rebuilt board may find the hand still pulsing; without the stop, two pulses would run
        // on it. The pulse also brings the hand into view, as it starts from scale 0.
        hintHand->stopAllActions();
        hintHand->run(pulse(0.9f, 0.7f));
    }
}

void PAPopIt::expectBoard(int board) {
    expectedPicture = Texture::load(pictureOf(popit::board(board).design));
}

void PAPopIt::rebuildBoard(int board) {
    // A finished board stays under its overlay, which offers that board again.
    if (hasEnded) return;
    // What was still to come on the old board ends with it.
    unschedule(kFlipTimer);
    unschedule(kLevelEndTimer);
    counter.plate->setOpacity(kNoBonusPaid);
    boardSprite->removeFromParent();
    for (Sprite* bubble : bubbles) bubble->removeFromParent();
    markPlayed(board);
    // Must be set before `lvl`, which reads the board from it.
    whichSubLevel = board;
    lvl();
}

void PAPopIt::onKeyReleased(Key key) {
    if (key != Key::Back || isPushScene || isRateUsPopup) return;
    Setting::openOver(this);
}

bool PAPopIt::onTouchesBegan(const Touch& touch) {
    if (isRateUsPopup || isPushScene || isSwitchingTab()) return true;
    if (isTapped(homeButton)) {
        clickedSound();
        homeButton->run(sequence(press(), call(openMainMenu), wait(1.0f)));
    }
    const ShopPanel::Press onShop = shop.touchBegan(touch);
    // Takes the first ready bubble under the finger, so a touch pops one at most.
    if (const auto hit = std::ranges::find_if(bubbles, isTappedReady); hit != bubbles.end()) {
        logic(hit - bubbles.begin());
    }
    touchShop(onShop);
    return true;
}

// The bonus is checked before this pop is counted. On a board of 10 bubbles the first bonus falls
// on the 7th pop, the flip follows the 10th, the second bonus falls on the 17th and the level ends
// after the 20th.
void PAPopIt::logic(int bubble) {
    payBonusIfDue(bubbles[bubble]->position());
    dismissHint();
    showPop(bubble);
    ++popCount;
    if (popCount == 2 * bubbleCount) {
        scheduleOnce(kLevelEndTimer, 1.0f, [this] { endLevel(); });
    } else if (popCount == bubbleCount) {
        scheduleOnce(kFlipTimer, 0.4f, [this] { flip(); });
    }
}

void PAPopIt::payBonusIfDue(Vec2 point) {
    const int half = bubbleCount / 2;
    if (counter.plate->opacity() == kNoBonusPaid && popCount > half) {
        // Marked before paying, so each bonus is attempted once per board even if the store
        // refuses it.
        counter.plate->setOpacity(kFirstBonusPaid);
        payBonus(randomIn(economy::kPopItFirstBonus), point);
    } else if (counter.plate->opacity() == kFirstBonusPaid && popCount > bubbleCount + half) {
        counter.plate->setOpacity(kSecondBonusPaid);
        payBonus(randomIn(economy::kPopItSecondBonus), point);
    }
}

// The overlay shows what this board's bonuses stored: what another game or an earlier board left in "gCoinWon", or a
// bonus that the store refused, is no part of it.
void PAPopIt::payBonus(int multiplier, Vec2 point) {
    const int bonus = economy::kPopItBonusUnit * multiplier;
    // Balance and winnings are stored together, so they cannot disagree. Only on success does
    // `coinsWon` grow and the player see any coins.
    const bool isStored = stored::together([&] {
        stored::coins.add(bonus);
        stored::coinsWon.set(coinsWon + bonus);
    });
    if (!isStored) return;
    coinsWon += bonus;
    addSprite(this, format("coin_bonus_%d.png", multiplier), point, kBonusZ)
        ->run(sequence(moveBy(0.5f, {0, 60}), fadeOut(0.5f), removeSelf()));
    posCheck(point);
    counter.receive(coins, point, bonus);
}

void PAPopIt::posCheck(Vec2 centre) {
    // Centres the burst on the point: for (400, 500) the area starts at (250, 350) and measures
    // 300 each way.
    coins.posCheck({centre - kCoinBurst / 2, kCoinBurst});
}

void PAPopIt::dismissHint() {
    if (stored::popItHintDone.get()) return;
    stored::popItHintDone.set(true);
    // The pulse has to stop first, or it would scale the hand up again.
    hintHand->stopAllActions();
    hintHand->setScale(0);
}

void PAPopIt::showPop(int bubble) {
    const Vec2 point = bubbles[bubble]->position();
    // Takes the bubble out of play until `flip` makes it ready again.
    bubbles[bubble]->setOpacity(kPopped);
    bubbles[bubble]->setPicture("tap_" + bubbleName[bubble] + ".png");
    playEffect("sfx-pop3.mp3");
    addBlast(this, "partical_blast", point, kPopEffectZ);
    Sprite* ring = addSprite(this, "hand_tap_round.png", point, kPopEffectZ);
    ring->setScale(0.5f);
    ring->run(sequence(together(scaleTo(0.3f, 1.1f), fadeOut(0.3f)), removeSelf()));
    vibrate(0.02f);
}

void PAPopIt::flip() {
    boardSprite->run(sequence(scaleTo(0.5f, Vec2(0, 1)), scaleTo(0.5f, 1)));
    for (int i = 0; i < bubbleCount; ++i) {
        bubbles[i]->setPicture(bubbleName[i] + ".png");
        // The bubbles stay unseen and cannot be popped for the second that the board takes to
        // narrow to nothing and widen again. `ready()` then shows them and opens them to taps
        // together.
        bubbles[i]->setOpacity(0);
        bubbles[i]->run(sequence(wait(1.0f), ready()));
    }
}

// A postponed end keeps the same timer name, so `rebuildBoard` can still cancel it. Once
// `hasEnded` is set, `rebuildBoard` leaves this board alone.
void PAPopIt::endLevel() {
    // Settings opened since the last pop would share the overlay's touches, and unlock the board under it on closing.
    if (isPushScene) return scheduleOnce(kLevelEndTimer, 0.3f, [this] { endLevel(); });
    logDebug("Level Clear");
    hasEnded = true;
    isPushScene = true;
    addChild(LCPopIt::create(coinsWon), kOverlayZ);
}

}  // namespace brisquel
