/*
 * Lays out the trade table and turns touches and the back key into moves of the trade. A finger on
 * the panel picks up a toy, which follows it until dropToy() lays it on the table or returnToy()
 * takes it away, while a tap on one of the player's three buttons goes to pressAnswer(). A new
 * touch begins no press or drag while takesInput() is false, a toy is being dragged or one of the
 * player's hands is moving. Toys laid down by either side are shown on the balance by weigh().
 */
#include "Classes/Trade.h"

#include "Classes/Routes.h"
#include "Classes/Setting.h"
#include "Classes/TradeExits.h"

namespace brisquel {
namespace {

constexpr int kStarsZ = 3;
constexpr int kHintHandZ = 4;
constexpr float kArrowReach = 205;

float topRowY() {
    return byDevice(1140, 1200);
}

}  // namespace

// The order matters: buildTopRow() fills the coinCounter that panel.build() is given, and
// buildSeats() creates the buttons from which buildTrader() measures its places. isPushScene is
// set first, so that takesInput() is false while the screen is being set up.
bool Trade::init() {
    isPushScene = true;
    stock.load();
    buildBackdrop();
    buildTopRow();
    buildGauge();
    buildSeats();
    buildPopItButton();
    panel.build(this, coinCounter);
    buildTrader();
    buildEffects();
    if (isGuided()) guideToTable();
    setScale({1, Scale_XY});
    listenForTouches();
    lockInput(1.0f, &Trade::setTouchOn);
    return true;
}

void Trade::buildBackdrop() {
    addSprite(this, "bg_1.png", kCentre)->setScale({1, byDevice(1.01f, 1.32f)});
    addSprite(this, "board.png", {384, 670});
}

void Trade::buildTopRow() {
    settingsButton = addSprite(this, "setting_btn.png", {60, topRowY()});
    coinCounter = CoinCounter::addTo(this, {678, topRowY()});
    youTotalLabel = addLabel(this, "YOU:0", 32, {254, topRowY()});
    aiTotalLabel = addLabel(this, "AI:0", 32, {514, topRowY()});
    // The player is to judge a trade by the gauge, not by numbers.
    for (Label* total : {youTotalLabel, aiTotalLabel}) total->setScale(0);
}

void Trade::buildGauge() {
    Sprite* gauge = addSprite(this, "progress.png", kGauge);
    addSprite(gauge, "pGB_0.png", {gauge->width() / 2, gauge->height() + 40});
    addSprite(gauge, "pGB_1.png", {gauge->width() / 2, -40});
    balanceArrow = addSprite(this, "arrow.png", kGauge);
    balanceArrow->setAnchor({0.9f, 0.5f});
}

void Trade::buildSeats() {
    // The trader sits opposite, so its buttons run from right to left.
    trader.build(this, TradeSeat::Side::Trader, {390, topRowY() - byDevice(100, 170)}, -170);
    // With a pitch of 210 the player's refuse, ask and deal buttons stand at x 170, 380 and 590;
    // the trader's pitch of -170 puts them at 560, 390 and 220.
    player.build(this, TradeSeat::Side::Player, {380, ShopPanel::kY + 200}, 210);
    for (const TradeAnswer answer : kTradeAnswers) {
        Sprite* button = player.button(answer);
        buttonLabels[answer] = addSprite(this, format("down_tex_%d.png", answer), button->position() + Vec2(0, 85));
        // Outside the guided trade, beginHaggling() raises both to kReady once the first toy lies
        // on the table.
        for (Sprite* sprite : {button, buttonLabels[answer]}) sprite->setOpacity(kDimmed);
    }
}

void Trade::buildPopItButton() {
    popItButton = enter(addPopItButton(this, kGauge.y + 50), press(1.3f, 0.1f));
}

void Trade::buildEffects() {
    stars = addStoppedParticles(this, "pzl_star_particle.plist", parkingSpot(), kStarsZ);
    hintHand = addSprite(this, "hand1.png", parkingSpot(), kHintHandZ);
    hintHand->setAnchor({0, 1});
}

void Trade::onKeyReleased(Key key) {
    if (key == Key::Back) openSettings();
}

bool Trade::onTouchesBegan(const Touch& touch) {
    // The strips hear of the finger before the guard below, whatever state the table is in, and
    // their answer is kept for panel.touch().
    const ShopPanel::Press onPanel = panel.strips().touchBegan(touch);
    if (!takesInput() || draggedToy || !player.areHandsAtRest()) return true;

    const auto answer =
        std::ranges::find_if(kTradeAnswers, [this](auto each) { return isTappedReady(player.button(each)); });
    if (isTapped(settingsButton)) {
        clickedSound();
        settingsButton->run(sequence(press(), call([this] { openSettings(); }), wait(1.0f)));
    } else if (isTappedReady(popItButton)) {
        pressToLeave(this, popItButton);
        openPopIt();
    } else if (answer != kTradeAnswers.end()) {
        // After the decision a tap on an answer is used up here without effect.
        if (!isDecided) pressAnswer(*answer);
    } else if (!isPanelClosed) {
        if (const auto toy = panel.touch(onPanel)) {
            toyHold.begin(touch);
            pick(*toy);
        }
    }
    return true;
}

void Trade::onTouchesMoved(const Touch& touch) {
    const bool isToysFinger = toyHold.follows(touch);
    // The strips are asked first: a movement that drag() accepts leaves the toy where it is.
    if (takesInput() && !panel.strips().drag(touch) && draggedToy && isToysFinger) dragToy();
}

void Trade::onTouchesCancelled(const Touch& touch) {
    panel.strips().touchCancelled(touch);
    if (toyHold.ends(touch) && draggedToy) returnToy();
}

void Trade::onTouchesEnded(const Touch& touch) {
    panel.strips().touchEnded(touch, true);
    if (!toyHold.ends(touch) || !draggedToy) return;
    // The height of the player's buttons divides the table from the panel. A toy let go at or
    // below it goes back, as does any toy once 90 lie on the player's side. The stock is charged
    // in dropToy(), so a returned toy needs no refund.
    const bool isOverTable = draggedToy->sprite->y() > player.button(kRefuse)->y();
    if (isOverTable && offers.offerCount < kMostToysOffered) {
        dropToy();
    } else {
        returnToy();
    }
}

void Trade::openSettings() {
    // During the button's press, the back key, a first toy or an overlay may have taken the input.
    if (!takesInput()) return;
    // The popup switches input off for a while, so the end of a touch that is under way may never arrive.
    panel.strips().stopDrag();
    if (draggedToy) returnToy();
    Setting::openOver(this);
}

// The arrow may stand at most 205 from kGauge, that is, between y 475 and 885. From y 780 a value
// of 50 moves it to 830, but 120 would give a lead of 220, so it stops at 885. What lies beyond
// the end is dropped, and the next toy moves the arrow from there; the totals stay exact in
// `offers`.
void Trade::weigh(int value, float delay) {
    youTotalLabel->setText(format("YOU:%d", offers.youTotal));
    aiTotalLabel->setText(format("AI:%d", offers.aiTotal));
    const float lead = balanceArrow->y() + static_cast<float>(value) - kGauge.y;
    const Vec2 nearerEnd = kGauge + Vec2(0, std::copysign(kArrowReach, lead));
    const bool runsOffTheGauge = std::abs(lead) > kArrowReach - 1;
    balanceArrow->run(sequence(wait(delay), runsOffTheGauge ? moveTo(0.25f, nearerEnd) : moveBy(0.25f, {0, value})));
}

}  // namespace brisquel
