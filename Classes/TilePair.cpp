/*
 * Sets up one level of the tile-pair game: it derives the number of tiles and the time from the
 * level, then builds the board around them. The build steps lean on each other, as later ones read
 * the positions of sprites placed by earlier ones, so their order in `init` matters. Input stays
 * locked until `setTouchOn` starts the play.
 */
#include "Classes/TilePair.h"

#include <ranges>

#include "Classes/Chance.h"

namespace brisquel {
namespace {

constexpr int kBoosterZ = 5;
constexpr int kFrostZ = 10;
constexpr int kThinFrostOpacity = 150;
constexpr Color kClockColor{253, 221, 1};

// Both edges use one picture, mirrored on the right. The anchor is on the outer side, so the
// picture reaches inwards from `overhang` units beyond the screen's design width.
Sprite* addFrostEdge(Node* board, bool onRight) {
    const float overhang = byDevice(40, 25);
    const float across = onRight ? kDesignSize.x + overhang : -overhang;
    Sprite* edge = addSprite(board, "ws_fnow_hint_use.png", {across, kCentre.y}, kFrostZ);
    edge->setFlipped(onRight, false);
    edge->setAnchor({onRight ? 1 : 0, 0.5f});
    edge->setScale({1, byDevice(1.21f, 1.34f)});
    edge->setVisible(false);
    // The pulsing runs from the start, even while the edge is invisible, so showing the frost
    // takes no more than `setVisible`.
    edge->run(forever(sequence(fadeTo(1, kThinFrostOpacity), fadeIn(1))));
    return edge;
}

}  // namespace

bool TilePair::init() {
    whichLevel = stored::tileLevel.get();
    isPushScene = true;
    isTimeOver = false;
    // Comes before all building: the clock shows `timeLeft`, and the tiles need `tileCount` and
    // `sizeClass`.
    lvl();
    upPanel = furnishPairBoard(this);
    buildTopRow();
    buildBottomRow();
    buildTiles();
    buildEffects();
    listenForTouches();
    lockInput(1.0f, &TilePair::setTouchOn);
    return true;
}

void TilePair::lvl() {
    // Random bits go into the count, so it is asked for once, and tiles and time are both derived
    // from this one answer.
    const int pairs = tilepair::pairCount(whichLevel, randomBits());
    tileCount = tilepair::kPairSize * pairs;
    timeLeft = tilepair::kSecondsPerPair * pairs;
    sizeClass = tilepair::sizeClassOf(tileCount);
}

std::vector<int> TilePair::generateRand(int lo, int hi) {
    // Both ends are included: for 3 and 6 it orders 4 numbers and then raises each by 3.
    std::vector<int> ids = randomOrder(hi - lo + 1);
    for (int& id : ids) id += lo;
    return ids;
}

void TilePair::buildTopRow() {
    const float row = upPanel->y();
    settingBtn = addSprite(this, "p_setting_btn.png", {byDevice(10, 30), row});

    starPanel = addSprite(this, "p_star.png", settingBtn->position() + Vec2(120, -20));
    const Vec2 starMiddle = starPanel->middle();
    starsShown = stored::stars.get();
    starLbl = addLabel(starPanel, std::to_string(starsShown), 30, starMiddle + Vec2(30, 0));
    // Anchored at its left end, so a longer number grows to the right, away from the star.
    starLbl->setAnchor({0, 0.5f});
    // Levels are counted from 0 but shown from 1.
    addLabel(starPanel, format("LEVEL %d", whichLevel + 1), 37, {starMiddle.x + 33, starPanel->height() + 30});

    Sprite* timerBtn = addSprite(this, "timer_btn.png", {412, row});
    timerIcon = addSprite(timerBtn, "p_timer_icon.png", {40, timerBtn->middle().y});
    timeLbl = addLabel(timerBtn, tilepair::clockText(timeLeft), 40, timerBtn->middle() + Vec2(30, 0), kClockColor);

    gemCounter = GemCounter::addTo(this, {byDevice(692, 672), row}, {-23, 1});
    gemsPlus = addSprite(this, "gems_plus_btn.png", gemCounter.gemsBtn->position() + Vec2(90, 3));
    // Has no width yet and so is not seen, but its position already serves `rightEdge`.
    gemsPlus->setScale({0, 1});
}

void TilePair::buildBottomRow() {
    const float row = byDevice(-10, -80);
    // Needs the top row, as it lines up with the settings button there.
    hintBtn = addSprite(this, "p_hint_btn.png", {settingBtn->x() + byDevice(50, 55), row}, kBoosterZ);
    snowBtn = addSprite(this, "p_snow_btn.png", {byDevice(707, 687), row}, kBoosterZ);
    comboBar.build(this, {kCentre.x, row});
}

float TilePair::leftEdge() const {
    const float marginL = 50;
    return settingBtn->x() + marginL;
}

float TilePair::rightEdge() const {
    const float marginR = byDevice(50, 40);
    return gemsPlus->x() - marginR;
}

void TilePair::buildTiles() {
    const auto [marginY, showScale, placeScale] = sizeClass;
    // The margins grow with the size class: with a `marginY` of 100, tile places start 80 above
    // the hint button's y and end 110 below the upper panel's.
    const Vec2 lowerLeft{leftEdge(), hintBtn->y() + 0.8f * marginY};
    const Vec2 upperRight{rightEdge(), upPanel->y() - 1.1f * marginY};
    // Asks for pictures by pairs, not by tiles. The player's top picture and picture pack go in as
    // well, and `generateRand` supplies the random order.
    const std::vector<int> objId = tilepair::pairPictures(tileCount / tilepair::kPairSize, stored::topPicture.get(),
                                                          stored::hasPicturePack.get(), generateRand);
    tiles = PairTile::deal(this, objId, {placeScale, showScale, showScale * kLiftedGrowth},
                           Scatter({lowerLeft, upperRight - lowerLeft}));
    // The first ones dealt lie on top.
    for (const PairTile& tile : tiles | std::views::reverse) tile.frame->setZOrder(PairTile::kRestingZ);
}

void TilePair::buildEffects() {
    for (Sprite*& star : flyStar) {
        // The flying stars wait off the board at scale 0 until they are needed.
        star = addSprite(this, "p_star.png", parkingSpot(), kBoosterZ);
        star->setScale(0);
    }
    frostLeft = addFrostEdge(this, false);
    frostRight = addFrostEdge(this, true);
    snowFx = addStoppedParticles(this, "snowParticles.plist", {kCentre.x, settingBtn->y() + 50}, kFrostZ);
    sparkleFx = addStoppedParticles(this, "play_sparkle.plist", {}, PairTile::kLiftedZ);
    // Takes the timer icon and the gem counter from `buildTopRow`, which must have run by now.
    freeGems.build(this, timerIcon, gemCounter, [this] { updateClock(); });
}

void TilePair::setTouchOn() {
    Screen::setTouchOn();
    // The phase changes only here, after the lock of 1 s set in `init`, so building and entrance
    // are not part of the play.
    enterPhase(Phase::Playing);
}

}  // namespace brisquel
