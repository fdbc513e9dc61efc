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
    addSparkle(this);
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

// A pressed Collect pays at the tap: the player may leave, or press back, before its press has ended.
void LCTrade::pressDecline() {
    clickedSound();
    credit(0);
    declineButton->run(sequence(press(), call([this] { collectPlainly(); })));
}

void LCTrade::pressClaim() {
    clickedSound();
    const int bonus = bonusBar.freeze();
    // With no video to show, Claim collects plainly, and so pays at the tap as Collect does.
    const bool collectsPlainly = !Rewards_Ads_Valable;
    if (collectsPlainly) {
        credit(0);
    } else {
        claimButton->setOpacity(kPressed);
    }
    claimButton->run(
        sequence(press(), call([this, collectsPlainly, bonus] { collectsPlainly ? collectPlainly() : claim(bonus); })));
}

void LCTrade::claim(int bonus) {
    // Collect may have been pressed meanwhile, or a way out, which leaves before a video could pay.
    if (hasPaid || exits.isLeaving()) return;
    claimButton->setOpacity(kReady);
    const VideoAsk asked = showRewardedVideo(this, claimButton, [this](bool watchedToEnd) { getReward(watchedToEnd); });
    if (asked == VideoAsk::Refused) {
        // Refused while its own first video is on its way, the bar stays frozen for that one.
        if (!isAwaitingVideo(this)) bonusBar.restart();
        return;
    }
    if (asked == VideoAsk::Made) {
        claimedBonus = bonus;
        return;
    }
    credit(0);
    collectPlainly();
}

void LCTrade::getReward(bool watchedToEnd) {
    if (!watchedToEnd) return bonusBar.restart();
    claimButton->stopAllActions();
    logDebug(format("clam=%d", coinsWon));
    // Past its wait the bar may have swept on, and a second press fixed another bonus: the video pays its own press's.
    bonusBar.settle(claimedBonus);
    if (credit(claimedBonus)) flyCoins();
}

bool LCTrade::credit(int bonus) {
    if (std::exchange(hasPaid, true)) return false;
    for (Sprite* button : {claimButton, declineButton}) button->setOpacity(kPressed);
    // Collect stays live while a video is awaited; once it has closed the choice, the video can pay no more.
    cancelRewardedVideo(this);
    isStored = stored::together([this, bonus] { stored::coins.add(coinsWon + bonus); });
    return true;
}

void LCTrade::collectPlainly() {
    setInputEnabled(false);
    flyCoins();
}

void LCTrade::flyCoins() {
    // A collection that the store refused is told, and flies nothing to the counter.
    if (isStored) coins.fly(claimButton->position(), coinCounter.coinPosition(), [this] { coinCounter.refresh(); });
    declineButton->run(sequence(wait(2.0f), call(openTrade)));
}

}  // namespace brisquel
