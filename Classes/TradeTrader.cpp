// The computer trader's moves. Its decisions are those of TradeRules.h.

#include "Classes/Chance.h"
#include "Classes/Scatter.h"
#include "Classes/Trade.h"

namespace brisquel {
namespace {

constexpr int kSlots = 10;
constexpr int kPopupZ = 1;
// Shared by reply() and speech(), so that the hand sets off just as the popup begins to open.
constexpr float kThinkingTime = 1.52f;

// The hand starts at 1.6 and travels for 0.5 seconds, so it arrives at 2.1, when the button goes
// down.
constexpr TradeSeat::Gesture kToyAdded{
    .answer = kAsk, .handDelay = 1.6f, .buttonDelay = 2.1f, .ringDelay = 2.2f, .travelSeconds = 0.5f};

/// The trader's reply to what the player has just done.
TradeSeat::Gesture reply(TradeAnswer answer, float buttonDelay, float ringDelay) {
    // The trader's refuse button is on the right of its row, so the right hand, which rests nearer
    // to it, presses it.
    return {.hand = answer == kRefuse ? TradeSeat::kRight : TradeSeat::kLeft,
            .answer = answer,
            .handDelay = kThinkingTime,
            .buttonDelay = buttonDelay,
            .ringDelay = ringDelay,
            .pressedScale = 0.8f,
            .liftedScale = 0.9f};
}

// The popup is open for about a second: after the wait it grows for 0.1, rocks for 0.8 and shrinks
// for 0.1 seconds, back to the scale of 0 at which buildTrader() left it.
Action speech() {
    return sequence(wait(kThinkingTime), scaleTo(0.1f, 1), repeat(2, sequence(rotateTo(0.2f, 5), rotateTo(0.2f, 0))),
                    scaleTo(0.1f, 0));
}

Rect between(Vec2 lowerLeft, Vec2 upperRight) {
    return {lowerLeft, upperRight - lowerLeft};
}

}  // namespace

void Trade::buildTrader() {
    const auto addPopup = [this](const char* picture, TradeAnswer below) {
        Sprite* popup = addSprite(this, picture, trader.button(below)->position() - Vec2(0, 50), kPopupZ);
        popup->setAnchor({0.5f, 1});
        popup->setScale(0);
        return popup;
    };
    askPopup = addPopup("add_more_pop.png", kAsk);
    tradePopup = addPopup("trade_pop.png", kDeal);
    toysComing = add<Node>();
    posCheck();
}

void Trade::posCheck() {
    // The trader's deal button lies left of its refuse button, so deal gives the left edge, 220 -
    // 60 = 160, and refuse the right edge, 560 + 60 = 620.
    Scatter scatter(
        between({trader.button(kDeal)->x() - 60, kGauge.y + 150}, trader.button(kRefuse)->position() + Vec2(60, -100)));
    // The marker is never shown: its size sets how far apart the slots stay.
    Sprite marker("coin_partical.png");
    for (int slot = 0; slot < kSlots; ++slot) scatter.posCheck(&marker);
    slots = scatter.spots();
}

// Each agreement brings its own toy, however close together the asks come.
void Trade::callTrader() {
    // The wait runs on toysComing so that isAskGranted() can count it and decide() can cancel it.
    toysComing->run(sequence(wait(1.0f), call([this] { funAI(); })));
}

// With 88 toys placed and two on their way the trader has promised 90, so a further ask is denied.
// The value of the coming toys is not counted, as each is chosen only when funAI() runs.
bool Trade::isAskGranted() const {
    Offers promised = offers;
    promised.aiOfferCount += toysComing->actionCount();
    return grantsAsk(promised, randomBits);
}

void Trade::funAI() {
    const Toy toy = chooseToy(offers, panel.curTab(), randomBits);
    // The place is taken before aiOfferCount goes up, because that count is the index of the next
    // free slot.
    const Vec2 place = nextTraderPlace();
    traderToys.push_back(TableToy::slideIn(this, toy, {kCentre.x, trader.hand(TradeSeat::kRight)->y()}, place));
    stars->setPosition(place);
    stars->run(sequence(wait(0.8f), call([this] { stars->restart(); })));
    trader.play(kToyAdded);

    offers.aiTotal += toyValue(toy);
    ++offers.aiOfferCount;
    weigh(toyValue(toy), 1.0f);
    if (isGuided()) guideToDecision();
}

Vec2 Trade::nextTraderPlace() const {
    // The first ten toys take slots 0 to 9; from the eleventh on, places are random and toys may
    // overlap.
    if (offers.aiOfferCount < kSlots) return slots[offers.aiOfferCount];
    return randomPointIn(
        between({trader.button(kDeal)->x(), kGauge.y + 140}, trader.button(kRefuse)->position() + Vec2(60, -120)));
}

// A denied deal is answered like a denied ask, with the ask button and its popup; the player's
// answer changes just the moment of the ring.
void Trade::traderDenies(TradeAnswer answer) {
    trader.play(reply(kAsk, 1.72f, answer == kAsk ? 1.82f : 1.62f));
    askPopup->run(speech());
}

void Trade::traderAgrees(TradeAnswer answer) {
    trader.play(reply(answer, 1.72f, answer == kRefuse ? 1.82f : 1.62f));
}

// Runs after each toy that the player lays down. The hint is for show: it changes neither the
// offers nor the decision.
void Trade::traderMayHint() {
    if (!dropsHint(offers, randomBits)) return;
    trader.play(reply(kDeal, 2.1f, 1.72f));
    tradePopup->run(speech());
}

}  // namespace brisquel
