/*
 * Runs a level in two phases that share the touch handlers: pieces are dragged first, and once all
 * of them lie on the board their bubbles are popped. The opacity of the unseen coin button tells
 * the phases apart. Other opacities likewise hold the state of buttons, pieces and bubbles, so a
 * change to a look can change the rules. The handlers choose an action by phase, and the last pop
 * starts the wait that leads to the end of the level.
 */
#include "Classes/BubbleJigsaw.h"

#include <limits>

#include "Classes/Chance.h"
#include "Classes/LCBblTangram.h"
#include "Classes/RateUsPopup.h"
#include "Classes/Routes.h"
#include "Classes/Setting.h"
#include "Classes/TangramLevels.h"

namespace brisquel {
namespace {

constexpr int kColours = 8;
constexpr int kHandZ = 4;
constexpr int kBannerZ = 100;
constexpr int kRewardIconZ = 151;
constexpr Vec2 kPanelScale{1.31f, 1};

/// Whether a hand shows how to pop: in the tutorial, and once more in the level after it.
bool teachesPopping() {
    return !stored::tangramTutorialDone.get() || (whichBblLevel == 0 && whichSubLevel == 1);
}

bool isRateUsDue() {
    // Counted from 0: these are the levels that the screen calls LEVEL 7 and LEVEL 13.
    return RateUsPopup::mayBeOffered() && (whichSubLevel == 6 || whichSubLevel == 12);
}

/// The hand is meant for the large pieces of a mode's first level, but a damaged store can bring it to any other.
Vec2 placeOf(const std::vector<Sprite*>& bubbles, std::size_t bubble) {
    // Asking for bubble 3 of a piece that has two gives its last, number 1. The list must not be
    // empty, as the size less one would then wrap round to a huge number.
    return bubbles[std::min(bubble, bubbles.size() - 1)]->position();
}

}  // namespace

void BubbleJigsaw::openNextLevel() {
    // If a mode has 15 levels, moving on from 14 makes 15, which turns into level 0 of the next
    // mode.
    if (++whichSubLevel >= maxLvl.at(whichBblLevel)) {
        whichSubLevel = 0;
        ++whichBblLevel;
    }
    if (whichBblLevel < tangram::kModeCount) {
        fadeTo(createScene());
    } else {
        openTangramModes();
    }
}

bool BubbleJigsaw::init() {
    whichLevel = kTangramGame;
    isPushScene = true;
    // lvl takes the pieces' colours from this order, so it has to be drawn before.
    colourIndex = randomOrder(kColours);
    buildHud();
    buildHintBadge();
    lvl();
    buildBoard();
    // Reads the cells where buildBoard put them, and buildPieces then shifts them, so these three
    // calls can't change places.
    funHintPoint();
    buildPieces();
    hintRewardIcon = addSprite(this, "hint_1_icon.png", {}, kRewardIconZ);
    hintRewardIcon->setScale(0);
    buildTutorial();
    buildPopBanner();
    listenForTouches();
    setScale({1, Scale_XY});
    background->setScale({1, byDevice(1.1f, 1.32f)});
    lockInput(1.0f, &BubbleJigsaw::setTouchOn);
    return true;
}

Vec2 BubbleJigsaw::hintButtonPlace() {
    return {668, byDevice(1130.0f, 1210.0f)};
}

void BubbleJigsaw::buildHud() {
    const float rowY = byDevice(1130, 1210);
    background = addSprite(this, "bg_pa.png", kCentre);
    addSprite(this, "b_ui_panel.png", {384, rowY + 25})->setScale(kPanelScale);
    bottomPanel = addSprite(this, "b_panel.png", {384, byDevice(165, 115)});
    bottomPanel->setScale(kPanelScale);
    settingsButton = addSprite(this, "bbl_setting_btn.png", {70, rowY});
    hintButton = addSprite(this, "b_hint_icon.png", hintButtonPlace());
    replayButton = addSprite(this, "replay_btn.png", {180, rowY});
    replayButton->setOpacity(kDimmed);
    skipButton = addSprite(this, "skip_lvl_btn.png", {568, rowY});
    coinButton = addSprite(this, "b_coin_btn.png", {484, rowY - 5});
    coinButton->setScale({0, 1});
    addLabel(coinButton, std::to_string(stored::coins.get()), 35, {110, 28});
    addLabel(this, format("LEVEL %d", whichSubLevel + 1), 33, {384, rowY - 25});
    addLabel(this, tangram::modeName(whichBblLevel), 30, {384, rowY + 20});
}

void BubbleJigsaw::buildHintBadge() {
    hintBadge = addSprite(hintButton, "b_hint_round.png", {hintButton->width() + 20, 18});
    hintCountLabel = addLabel(hintBadge, "", 30, hintBadge->middle());
    hintPlusLabel = addLabel(hintBadge, "+", 50, hintBadge->middle() + Vec2(0, 2));
    showHintStock();
}

void BubbleJigsaw::buildTutorial() {
    tutorialHand = addSprite(this, "hand1.png", {}, kHandZ);
    tutorialHand->setAnchor({0, 1});
    hideHand();
    if (stored::tangramTutorialDone.get() || pieces.empty()) return;
    replayButton->setScale(0);
    skipButton->setScale(0);
    aimHand(pieces[0], 2);
    // The second piece can't be picked up until the first has been placed; settle frees it.
    pieces[1].anchor()->setOpacity(TangramPiece::kFixed);
}

void BubbleJigsaw::buildPopBanner() {
    popBanner = addSprite(this, "lc_patti.png", {384, bottomPanel->y() + 180}, kBannerZ);
    popBanner->setScale(0);
    bannerLabel = addLabel(popBanner, "Pop it all the bubbles!", 42, popBanner->middle());
}

bool BubbleJigsaw::isCovered() const {
    return isPushScene || isRateUsPopup || hintPopup.isOpen() || skipPopup.isOpen();
}

void BubbleJigsaw::onKeyReleased(Key key) {
    if (key == Key::Back) openSettings();
}

bool BubbleJigsaw::onTouchesBegan(const Touch& touch) {
    // Recorded even while the scene is covered, so that a finger that stays down still has its
    // starting point when it moves later.
    strokes[touch.id] = Stroke(touch.position);
    if (isCovered()) return true;
    // The first match wins. In the popping phase a tap on the hint or replay button falls through
    // to the bubbles.
    if (isTapped(settingsButton)) {
        clickedSound();
        settingsButton->run(sequence(press(), call([this] { openSettings(); }), wait(1.0f)));
    } else if (isPlacing() && isTapped(hintButton)) {
        pressHint();
    } else if (!isWon() && isTappedReady(skipButton) && skipButton->isIdle()) {
        pressSkip();
    } else if (!isPlacing()) {
        popUnderFinger();
    } else if (isTappedReady(replayButton) && replayButton->isIdle()) {
        pressReplay();
    } else {
        pickPiece(touch);
        if (!stored::tangramTutorialDone.get()) hideHand();
    }
    return true;
}

void BubbleJigsaw::onTouchesMoved(const Touch& touch) {
    Stroke& stroke = strokes[touch.id];
    stroke.follow(touch.position);
    if (isCovered()) return;
    if (isPlacing()) {
        // Other fingers may move too, but only the one that holds the piece drags it.
        if (pieceHold.follows(touch)) dragPiece();
    } else if (stroke.isBeyondSlop()) {
        popUnderFinger();
    }
}

void BubbleJigsaw::onTouchesEnded(const Touch& touch) {
    strokes.erase(touch.id);
    if (pieceHold.ends(touch)) dropPiece();
}

void BubbleJigsaw::onTouchesCancelled(const Touch& touch) {
    strokes.erase(touch.id);
    // A cancelled touch isn't a drop: the piece goes back even if it hovers over a place that
    // fits.
    if (pieceHold.ends(touch)) putBackPiece();
}

void BubbleJigsaw::openSettings() {
    if (!mayOpenPopup()) return;
    dropPiece();  // The popup switches input off for a moment, and the end of the drag could be lost.
    Setting::openOver(this);
}

void BubbleJigsaw::aimHand(const TangramPiece& piece, std::size_t bubble) {
    // The hand shows the finger, which holds the piece by its anchor, lifted: so the stroke ends below the anchor's
    // guide, and copied exactly it places the piece.
    const Vec2 start = placeOf(piece.pieceBubble, bubble);
    // A guide at (300, 500) makes the stroke end at (300, 420), 80 lower.
    const Vec2 end = piece.guideBubble.front()->position() - kLift;
    tutorialHand->stopAllActions();
    tutorialHand->setScale(1);
    tutorialHand->setPosition(start);
    tutorialHand->run(forever(sequence(moveTo(0, start), moveTo(1.0f, end))));
}

void BubbleJigsaw::hideHand() {
    tutorialHand->stopAllActions();
    tutorialHand->setScale(0);
}

void BubbleJigsaw::startPopping() {
    // Ends the placing phase: from here on isPlacing is false, and touches pop bubbles.
    coinButton->setOpacity(kPressed);
    if (teachesPopping()) {
        tutorialHand->stopAllActions();
        tutorialHand->setScale(1);
        tutorialHand->setPosition(placeOf(pieces[0].pieceBubble, 3));
        tutorialHand->run(pulse(1.15f, 0.3f));
    } else {
        popBanner->setScale(1);
        popBanner->run(sequence(wait(1.0f), moveBy(1.0f, {0, 100}), fadeOut(0.5f)));
        // Two seconds match the banner's wait and rise of one second each, so both fade at the
        // same time.
        bannerLabel->run(sequence(wait(2.0f), fadeOut(0.5f)));
    }
    for (Node* node : std::initializer_list<Node*>{replayButton, hintButton, hintCountLabel, hintPlusLabel}) {
        node->setOpacity(kDimmed);
    }
    for (const TangramPiece& piece : pieces) piece.fix();
}

void BubbleJigsaw::popUnderFinger() {
    // Neighbouring bubbles' boxes overlap at their corners. On the lattice, the hexagon under the finger is the one
    // whose middle lies nearest.
    float nearest = std::numeric_limits<float>::max();
    for (int p = 0; p < std::ssize(pieces); ++p) {
        const auto& bubbles = pieces[p].pieceBubble;
        for (int b = 0; b < std::ssize(bubbles); ++b) {
            const Sprite* bubble = bubbles[b];
            // A popped bubble has another opacity, so it can't be counted twice.
            if (bubble->opacity() != TangramPiece::kFixed || !isTapped(bubble)) continue;
            const Vec2 away = location - bubble->position();
            // Squares compare as well as the distances do: 30 away against 40 is 900 against 1600.
            const float distance = away.x * away.x + away.y * away.y;
            if (distance >= nearest) continue;
            nearest = distance;
            selectedPiece = p;
            selectedBubble = b;
        }
    }
    if (nearest < std::numeric_limits<float>::max()) logic();
}

void BubbleJigsaw::logic() {
    // In the tutorial this holds for the first pop alone, as the flag is set from then on. In the
    // level after it, each pop comes here and merely repeats the two steps.
    if (teachesPopping()) {
        stored::tangramTutorialDone.set(true);
        hideHand();
    }
    ++poppedCount;
    const TangramPiece& piece = pieces[selectedPiece];
    Sprite* bubble = piece.pieceBubble[selectedBubble];
    bubble->setOpacity(TangramPiece::kPopped);
    bubble->setPicture("s_" + piece.picture());
    playEffect("sfx-pop3.mp3");
    addBlast(this, "balloon_blast", bubble->position());
    vibrate();
    // The counts are equal only after the last bubble. During this second isWon already blocks the
    // skip button and new popups.
    if (isWon()) run(sequence(wait(1.0f), call([this] { endLevel(); })));
}

void BubbleJigsaw::endLevel() {
    // Makes isCovered true, so touches do nothing to the scene beneath the overlay or the rating
    // popup.
    isPushScene = true;
    const auto showOverlay = [this] { addChild(LCBblTangram::create(), kOverlayZ); };
    if (!isRateUsDue()) return showOverlay();
    RateUsPopup::offerAfter(this, showOverlay);
}

}  // namespace brisquel
