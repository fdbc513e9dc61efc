#include "Classes/LCTrade.h"

#include <utility>

#include "Classes/RewardedVideo.h"
#include "Classes/Routes.h"

namespace brisquel {
namespace {

constexpr Vec2 kEarnedBox{384, 540};
constexpr int kFlyingCoins = 15;
constexpr int kCoinZ = 1;

}  // namespace

bool LCTrade::init() {
    isPushScene = true;
    playEffect("level_complete.mp3");
    coinsWon = stored::coinsWon.get();
    addDimmer(this);
    buildPraise();
    bonusBar.build(this, {384, 420});
    buildButtons();
    exits.build(this, 670, 1.9f);
    addConfetti(this);
    coins.build(this, "coin_partical.png", kFlyingCoins, kCoinZ);
    posCheck();
    listenForTouches();
    lockInput(1.8f, &LCTrade::keyBackStart);
    return true;
}

void LCTrade::buildPraise() {
    coinCounter = CoinCounter::addTo(this, {680, 1120});
    enter(coinCounter.plate, stampIn(0.1f));
    enter(addSprite(this, randomPraiseBanner(), {384, 1000}), pulse(1.05f, 1));
    enter(addSprite(this, "emoji.png", {384, 770}), stampIn(0.3f));
    Sprite* box = enter(addSprite(this, "earn_coin_box.png", kEarnedBox), stampIn(0.6f));
    addLabel(box, format("Earned:   +%d", coinsWon), 37, box->middle() - Vec2(27, 0), {0, 218, 30});
}

void LCTrade::buildButtons() {
    claimButton =
        enter(addSprite(this, "clam_coin_video_btn.png", {384, 240}), sequence(stampIn(1.3f), pulse(0.95f, 1)));
    const float line = claimButton->height() / 2 - 15;
    addLabel(claimButton, "Claim", 48, {110, line});
    bonusBar.showOn(addLabel(claimButton, "", 48, {260, line}));
    addSprite(claimButton, "clam_coin.png", {claimButton->width() - 50, line});
    declineButton = enter(addSprite(this, "lose_tex.png", {384, 90}), stampIn(1.6f));
}

void LCTrade::posCheck() {
    coins.posCheck({kEarnedBox - Vec2(200, 150), {400, 300}});
}

bool LCTrade::onTouchesBegan(const Touch&) {
    if (isRateUsPopup) return true;
    if (isTappedReady(declineButton)) {
        pressDecline();
    } else if (isTappedReady(claimButton)) {
        pressClaim();
    } else {
        exits.pressIfTouched();
    }
    return true;
}

void LCTrade::pressDecline() {
    clickedSound();
    closeChoice();
    declineButton->run(sequence(press(), call([this] { collectPlainly(); })));
}

void LCTrade::pressClaim() {
    clickedSound();
    bonusBar.freeze();
    claimButton->setOpacity(kPressed);
    claimButton->run(sequence(press(), call([this] { claim(); })));
}

void LCTrade::claim() {
    const bool wasDeclinedMeanwhile = declineButton->opacity() != kReady;
    if (wasDeclinedMeanwhile) return;
    claimButton->setOpacity(kReady);
    if (!showRewardedVideo(this, [this](bool watchedToEnd) { getReward(watchedToEnd); })) collectPlainly();
}

void LCTrade::getReward(bool watchedToEnd) {
    if (watchedToEnd) {
        claimButton->stopAllActions();
        logDebug(format("clam=%d", coinsWon));
        pay(bonusBar.bonus());
    } else {
        bonusBar.restart();
    }
}

void LCTrade::closeChoice() {
    for (Sprite* button : {claimButton, declineButton}) button->setOpacity(kPressed);
}

void LCTrade::collectPlainly() {
    setInputEnabled(false);
    pay(0);
}

void LCTrade::pay(int bonus) {
    // The decline button stays live while a video is awaited, so both ways can end up here.
    if (std::exchange(hasPaid, true)) return;
    closeChoice();
    stored::coins.add(coinsWon + bonus);
    coins.fly(claimButton->position(), coinCounter.coinPosition(), [this] { coinCounter.refresh(); });
    declineButton->run(sequence(wait(2.0f), call(openTrade)));
}

}  // namespace brisquel
