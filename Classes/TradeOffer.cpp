// The player's side of a trade: offering toys, the three buttons, and the two ways in which it ends.

#include "Classes/Chance.h"
#include "Classes/LCTrade.h"
#include "Classes/RateUsPopup.h"
#include "Classes/Trade.h"
#include "Classes/TradeRejct.h"

namespace brisquel {
namespace {

/// The rate-us popup comes with the last of every so many deals.
constexpr int kDealsPerRateUsTurn = 6;

bool isRateUsTurn() {
    return RateUsPopup::mayBeOffered() && stored::tradesFinished.get() % kDealsPerRateUsTurn == kDealsPerRateUsTurn - 1;
}

/// An edge of the room in which a toy may be, and where a toy that has crossed it is put back.
struct Edge {
    float limit;
    float putBack;
};

float keepBetween(float value, Edge low, Edge high) {
    if (value < low.limit) return low.putBack;
    return value > high.limit ? high.putBack : value;
}

}  // namespace

void Trade::pick(Toy toy) {
    if (isGuided()) hintHand->setOpacity(0);
    draggedToy = TableToy::pickUp(this, toy, location);
    logDebug(format("cnt new =%d", offers.offerCount));
}

void Trade::dragToy() {
    const float left = player.button(kRefuse)->x();
    const float right = player.button(kDeal)->x();
    const float foot = ShopPanel::kY;
    draggedToy->sprite->setPosition({keepBetween(location.x, {left - 30, left - 25}, {right + 50, right + 45}),
                                     keepBetween(location.y, {foot + 30, foot + 35}, {kGauge.y + 100, kGauge.y + 95})});
}

void Trade::returnToy() {
    if (isGuided()) hintHand->setOpacity(255);
    draggedToy->sprite->removeFromParent();
    draggedToy.reset();
    toyHold.release();
}

void Trade::dropToy() {
    const TableToy dropped = playerToys.emplace_back(*draggedToy);
    draggedToy.reset();
    toyHold.release();

    const float left = player.button(kRefuse)->x();
    const float right = player.button(kDeal)->x();
    const float foot = player.button(kAsk)->y();
    dropped.putDown({keepBetween(location.x, {left, left + 5}, {right + 10, right + 5}),
                     keepBetween(location.y, {foot + 200, foot + 210}, {kGauge.y - 20, kGauge.y - 50})});
    stars->setPosition(dropped.sprite->position());
    stars->restart();
    vibrate();

    offers.youTotal += toyValue(dropped.toy);
    ++offers.offerCount;
    weigh(-toyValue(dropped.toy), 0.5f);
    stock.take(dropped.toy);
    panel.showCount(dropped.toy);

    if (isGuided()) {
        guideToAsk();
    } else if (offers.offerCount == 1) {
        beginHaggling();
    }
    traderMayHint();
}

void Trade::beginHaggling() {
    isPushScene = true;
    lockInput(4.0f, &Trade::setTouchOn);
    callTrader();
    for (const TradeAnswer answer : kTradeAnswers) {
        for (Sprite* sprite : {player.button(answer), buttonLabels[answer]}) sprite->setOpacity(kReady);
    }
}

void Trade::pressAnswer(TradeAnswer answer) {
    vibrate();
    player.play({.hand = answer == kDeal ? TradeSeat::kRight : TradeSeat::kLeft,
                 .answer = answer,
                 .buttonDelay = 0.2f,
                 .ringDelay = 0.3f});
    switch (answer) {
        case kRefuse:
            return refuse();
        case kAsk:
            return isAskGranted() ? callTrader() : traderDenies(kAsk);
        case kDeal:
            return grantsDeal(offers, randomBits) ? accept() : traderDenies(kDeal);
    }
}

void Trade::decide(TradeAnswer answer) {
    isDecided = isPanelClosed = true;
    player.button(answer)->setOpacity(kPressed);
    // A toy that was asked for but is not on the table yet is no part of the trade.
    toysComing->stopAllActions();
    traderAgrees(answer);
    if (isGuided()) endGuidance();
}

void Trade::accept() {
    // The toys change hands with the deal; its coins are offered by the overlay, and paid only by its collection.
    const bool isStored = stored::together([this] {
        stored::coinsWon.set(coinsForDeal(offers));
        std::vector<Toy> won;
        for (const TableToy& toy : traderToys) won.push_back(toy.toy);
        stock.exchange(won);
    });
    // A deal that the store refuses is not made: the table stays as it was, and the player may try again.
    if (!isStored) return;
    stock.clearTable();
    decide(kDeal);
    for (const TableToy& given : playerToys) given.changeHands({-150, 145}, 0.7f);
    for (const TableToy& won : traderToys) won.changeHands({150, -150}, 0.9f);
    scheduleResult(4.5f, &Trade::logic);
}

void Trade::refuse() {
    decide(kRefuse);
    stock.clearTable();
    scheduleResult(3.2f, &Trade::showRejection);
}

void Trade::scheduleResult(float delay, void (Trade::*step)()) {
    scheduleOnce("result", delay, [this, step] { isPushScene ? scheduleResult(0, step) : (this->*step)(); });
}

void Trade::logic() {
    logDebug("Level Clear");
    isPushScene = true;
    coinCounter.plate->setScale(0);
    popItButton->setScale(0);
    const auto openOverlay = [this] { addChild(LCTrade::create(), kOverlayZ); };
    if (isRateUsTurn()) return RateUsPopup::offerAfter(this, openOverlay);
    if (RateUsPopup::hasOpeningsLeft()) stored::tradesFinished.add(1);
    openOverlay();
}

void Trade::showRejection() {
    popItButton->setScale(0);
    addChild(TradeRejct::create(), kOverlayZ);
}

}  // namespace brisquel
