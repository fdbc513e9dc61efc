/*
 * Builds the overlay of a won level, stores that win and leads on to the next level or to the
 * pop-it game. The store comes first in init, because the bar, the chest offer and the buttons are
 * drawn from the resulting ChestProgress. With a full bar the next button holds back: funHintPopup
 * opens the chest, showHints answers its outcome, and the closing callback brings the button in.
 * The hint itself is counted in init, so the chest scenes here show a prize and do not store one.
 */
#include "Classes/LCBblTangram.h"

#include "Classes/BubbleJigsaw.h"
#include "Classes/Economy.h"
#include "Classes/Routes.h"

namespace brisquel {
namespace {

constexpr int kSparkleZ = 1000;
constexpr int kLateHintZ = 160;  // Over the chest, if it still stands.
constexpr Vec2 kChestBarPlace{384, 450};
// Ties the stored counter to the amount, so that countLevel and the chest's style work on the same
// prize.
constexpr ChestPrize kChestHints{&stored::hints, economy::kChestHints};

Action growIn(float delay) {
    return sequence(wait(delay), scaleTo(0.1f, 1));
}

}  // namespace

bool LCBblTangram::init() {
    isPushScene = true;
    lockInput(1.0f, &LCBblTangram::keyBackStart);
    ChestProgress chestProgress;
    // A due chest's hint is stored with the level, which is over whichever way the child leaves.
    const bool isStored = stored::together([&chestProgress] {
        // Filled by reference inside the store call, because the bar and the buttons below need
        // the counted value. After a refusal it holds a count that was not kept, hence the re-read
        // that follows.
        chestProgress = ChestProgress::countLevel(stored::hintChestProgress, kChestHints);
        stored::tangramProgress(whichBblLevel).add(1);
    });
    // The child is told; the overlay then offers no chest that the store does not have.
    if (!isStored) chestProgress = ChestProgress::asStored(stored::hintChestProgress);
    addDimmer(this);
    addDimmer(this)->setOpacity(kDimmed);
    buildPraise();
    buildChestBar(chestProgress);
    buildButtons(chestProgress.isFull());
    playEffect("level_complete.mp3");
    addSparkle(this, kSparkleZ);
    listenForTouches();
    return true;
}

void LCBblTangram::buildPraise() {
    Sprite* praiseBanner = enter(addSprite(this, randomPraiseBanner(), {384, 950}), stampIn(0.3f));
    // Children are placed in the banner's own coordinates, so these points move with the banner
    // and not with the screen.
    const Vec2 below{praiseBanner->width() / 2, praiseBanner->height() - 210};
    enter(addSprite(praiseBanner, "lc_patti.png", below), growIn(0.4f));
    // whichSubLevel counts from zero: 0 shows as "Level 1".
    enter(addLabel(praiseBanner, format("Level %d", whichSubLevel + 1), 42, below), growIn(0.4f));
    enter(addLabel(praiseBanner, "Keep Playing...", 42, below - Vec2(0, 100)), growIn(0.5f));
}

void LCBblTangram::buildChestBar(ChestProgress progress) {
    Sprite* chestBar = enter(addSprite(this, "l_progress_bar.png", kChestBarPlace), stampIn(0.6f));
    const Vec2 above{chestBar->width() / 2, chestBar->height() + 30};
    enter(addLabel(chestBar, "Open the treasure chest", 30, above), growIn(0.9f));

    ProgressBar* chestFill = progress.addBar(chestBar, "l_progress.png", ProgressBar::Grows::Up, 0.6f);
    const Vec2 top{chestFill->width() / 2, chestFill->height() - 30};
    enter(addLabel(chestFill, progress.text(), 35, top), growIn(1.0f));
}

void LCBblTangram::buildButtons(bool isChestDue) {
    nextButton = addSprite(this, "tr_next_level_btn.png", {384, 200});
    if (isChestDue) RewardChest::announceTo(this);
    // With a chest due, the button's entrance is replaced by a wait that opens the chest after 1.3
    // seconds. Its stamp-in then comes from onClosed in funHintPopup; without that callback the
    // button would not be brought in.
    enter(nextButton, isChestDue ? sequence(wait(1.3f), call([this] { funHintPopup(); })) : stampIn(1.3f));
    popItButton = enter(addPopItButton(this, 690), stampIn(1.1f));
}

void LCBblTangram::onKeyReleased(Key key) {
    if (key == Key::Back && !isRateUsPopup) openMainMenu();
}

bool LCBblTangram::onTouchesBegan(const Touch&) {
    if (isRateUsPopup) return true;
    if (isTapped(nextButton)) {
        playEffect(kButtonSound);
        nextButton->run(press());
        BubbleJigsaw::openNextLevel();
    } else if (isTappedReady(popItButton)) {
        playEffect(kButtonSound);
        popItButton->run(markedPress(popItButton));
        // Set before openPopIt, so that whatever it opens finds the pop-it game already chosen.
        whichLevel = kPopItGame;
        openPopIt();
    }
    return true;
}

void LCBblTangram::funHintPopup() {
    // The reward texts are literals and do not follow the prize: a change of economy::kChestHints
    // needs new texts here too.
    const RewardChest::Style style{.glowY = byDevice(760.0f, 660.0f),
                                   .raysOffset = {0, -50},
                                   .titleDrop = 150,
                                   .rewardDrop = 230,
                                   .rewardSize = 40,
                                   .doubleDrop = 400,
                                   .collectDrop = 190,
                                   .rewardText = "GET 1 HINT",
                                   .doubledText = "GET 2 HINTS",
                                   .defersDoublePress = true,
                                   .prize = kChestHints};
    const auto onOpened = [this](RewardChest::Outcome outcome) { showHints(outcome); };
    const auto onClosed = [this] { nextButton->run(stampIn(0.5f)); };
    chest.funHintPopup(this, style, onOpened, onClosed);
}

void LCBblTangram::showHints(RewardChest::Outcome outcome) {
    // Leaves before chest.box() is asked for, since a late outcome may find the chest gone.
    if (outcome == RewardChest::Outcome::DoubledLate) return flyLateHint();
    const bool isDoubled = outcome == RewardChest::Outcome::Doubled;
    // The picture's name is made from this number. An amount of 1 needs m_hint_+1_icon.png for the
    // plain prize and m_hint_+2_icon.png for the doubled one.
    const int hints = (isDoubled ? 2 : 1) * kChestHints.amount;
    Sprite* box = chest.box();
    if (outcome == RewardChest::Outcome::VideoBrokenOff) box->setPicture("box_ani_6.png");
    Sprite* hintIcon = addSprite(box, format("m_hint_+%d_icon.png", hints), box->middle() + Vec2(0, 30));
    // The wait makes up for the grow, 0.1 + 1.9 or 0 + 2.0, so the two add up to 2 seconds in
    // either case.
    const float grow = isDoubled ? 0 : 0.1f;
    enter(hintIcon, sequence(popIn(0, grow, 0.1f), wait(2.0f - grow), scaleTo(0.1f, 0)));
}

// The chest may have gone by the time the Double's video ends: its hint flies from the chest on the bar to the board's
// hint button below the overlay.
void LCBblTangram::flyLateHint() {
    // Shows the single amount even though the prize was doubled, because this flight stands for
    // the second half alone. removeSelf ends the sequence, so the icon cleans itself up.
    Sprite* hintIcon = addSprite(this, format("m_hint_+%d_icon.png", kChestHints.amount), kChestBarPlace, kLateHintZ);
    enter(hintIcon, sequence(popIn(0), wait(0.5f), moveTo(0.8f, BubbleJigsaw::hintButtonPlace()), popOut(0),
                             sound("collect.mp3"), removeSelf()));
}

}  // namespace brisquel
