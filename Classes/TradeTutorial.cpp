// A player's first trade, in which only the next thing to do is lit.

#include "Classes/Trade.h"

namespace brisquel {
namespace {

void beckon(Sprite* button) {
    button->setOpacity(kReady);
    button->run(pulse(1.3f, 0.5f));
}

void settle(Sprite* button) {
    button->stopAllActions();
    button->setScale(1);
}

}  // namespace

void Trade::guideToTable() {
    hintHand->run(
        sequence(wait(1.0f), forever(sequence(moveTo(0, {80, ShopPanel::kY}), moveTo(1.0f, {kCentre.x, kGauge.y})))));
}

void Trade::guideToAsk() {
    isPanelClosed = true;
    hintHand->stopAllActions();
    hintHand->setScale(0);
    beckon(player.button(kAsk));
}

void Trade::guideToDecision() {
    settle(player.button(kAsk));
    // A quick player can ask again before the button dims; the guide moves on only once.
    if (offers.aiOfferCount > 1) return;
    scheduleOnce("guide", 2.5f, [this] {
        player.button(kAsk)->setOpacity(kDimmed);
        for (const TradeAnswer answer : {kRefuse, kDeal}) beckon(player.button(answer));
    });
}

void Trade::endGuidance() {
    stored::tradeTutorialDone.set(true);
    scheduleOnce("guide", 0.5f, [this] {
        for (const TradeAnswer answer : {kRefuse, kDeal}) {
            settle(player.button(answer));
            player.button(answer)->setOpacity(kDimmed);
        }
    });
}

}  // namespace brisquel
