/*
 * Shows the result of a won level: a popup, a gauge that creeps towards a free tube, and a next
 * button. init stores the progress, and a due tube with it, while the coins are drawn and earned
 * only in onTouchesBegan. From there goOn steps to the following level or the main menu. The gauge
 * is worked out from whichSubLevel, which stays put until goOn.
 */
#include "Classes/LCWtrSort.h"

#include "Classes/Chance.h"
#include "Classes/Economy.h"
#include "Classes/Routes.h"
#include "Classes/WtrSort.h"

namespace brisquel {
namespace {

constexpr const char* kPopupPicture = "lvl_c_pop.png";
constexpr const char* kRaysPicture = "lvl_c_ani.png";
constexpr Vec2 kPopupPosition{384, 600};
constexpr int kBehindZ = -1;
// Both operands are whole numbers, so the division drops any remainder. The count has to divide
// 100 for the gauge to end at exactly 100%: 5 levels give 20 each.
constexpr float kPercentPerLevel = 100 / kLevelsPerFreeTube;

void stampText(Node* parent, const std::string& text, float size, Vec2 position, float delay) {
    enter(addLabel(parent, text, {kWaterFont, size}, position, kBlack), stampIn(delay));
}

void goOn() {
    // Steps first and compares after, as whichSubLevel counts from zero. With 10 levels, 8 becomes
    // 9 and opens a board, while 9 becomes 10 and leads to the menu.
    if (++whichSubLevel < maxLvlSort[whichLevel]) {
        fadeTo(WtrSort::createScene());
    } else {
        openMainMenu();
    }
}

}  // namespace

void LCWtrSort::announceTo(Layer* board) {
    board->expectPicture(kPopupPicture);
    board->expectPicture(kRaysPicture);
}

bool LCWtrSort::init() {
    isPushScene = true;
    playEffect("level_complete.mp3");
    const bool earnsTube = (whichSubLevel + 1) % kLevelsPerFreeTube == 0;
    addDimmer(this);
    buildPopup();
    buildGauge(earnsTube);
    nextButton = enter(addSprite(this, "lc_next_btn.png", {384, 255}), sequence(stampIn(0.6f), pulse(0.95f, 1)));
    purse.addPlate(this);
    addSparkle(this);
    purse.posCheck({{184, 450}, {400, 350}});
    listenForTouches();
    lockInput(1.0f, &LCWtrSort::keyBackStart);

    stored::together([earnsTube] {
        if (earnsTube) stored::freeTubeDue.set(true);
        advanceWaterProgress();
    });
    return true;
}

void LCWtrSort::buildPopup() {
    Sprite* popup = addSprite(this, kPopupPicture, kPopupPosition);
    addSprite(popup, kRaysPicture, popup->size() * Vec2(0.5f, 0.7f), kBehindZ)->run(spin(10));
    stampText(this, format("LEVEL %d", whichSubLevel + 1), 48, kPopupPosition + Vec2(0, 75), 0.2f);
}

void LCWtrSort::buildGauge(bool isFull) {
    if (isFull) {
        enter(addSprite(this, "lc_tube_fill_animationl_.png", {384, 450}), sequence(wait(0.4f), scaleTo(0.1f, 1)))
            ->run(spin(5));
    }
    Sprite* tube = addSprite(this, "lc_tube_wtr.png", {384, 440});
    auto* bar = tube->addChild(engine::create<ProgressBar>("lc_progress_wtr.png", ProgressBar::Grows::Up), kBehindZ);
    bar->setPosition(tube->middle());
    // Starts at the levels won before this one and runs one share further. With 5 levels to a
    // tube, whichSubLevel 7 starts at 2 * 20 = 40 and ends at 60.
    bar->setPercentage(whichSubLevel % kLevelsPerFreeTube * kPercentPerLevel);
    const float reached = bar->percentage() + kPercentPerLevel;
    bar->run(sequence(wait(0.4f), progressTo(isFull ? 0.3f : 0.5f, reached)));

    const Vec2 top{tube->width() / 2, tube->height()};
    stampText(tube, format("%.0f%%", reached), 28, top + Vec2(0, 20), 0.5f);
    stampText(tube, isFull ? "EXTRA TUBE USE IN NEXT LEVEL" : "GET REWARD AFTER 100%", 28, top + Vec2(0, 70), 0.3f);
}

void LCWtrSort::onKeyReleased(Key key) {
    if (key != Key::Back || isRateUsPopup) return;
    setKeypadEnabled(false);
    // Back skips goOn, so this way out does not step whichSubLevel.
    cutTo(WtrSort::createScene());
}

bool LCWtrSort::onTouchesBegan(const Touch&) {
    if (isRateUsPopup || !isTappedReady(nextButton)) return true;
    clickedSound();
    nextButton->run(markedPress(nextButton));
    // Turned off before the coins are earned, so that no second tap can pay again during the 1.7
    // seconds before goOn.
    setGlobalInput(false);
    // The level's coins are Next's alone: the back key and a kill before it pay nothing.
    purse.earn(randomIn(economy::kWaterLevelCoins), kPopupPosition);
    run(sequence(wait(1.7f), call(goOn)));
    return true;
}

}  // namespace brisquel
