/*
 * Uses the draining bar as the clock of the combo: what is left of it when a pair lands decides
 * whether the count grows or starts over at 0.
 */
#include "Classes/ComboBar.h"

#include "Classes/Screen.h"
#include "Classes/TilePairRules.h"

namespace brisquel {
namespace {

constexpr int kComboPictures = 15;
constexpr int kComboSounds = 12;

}  // namespace

void ComboBar::build(Node* board, Vec2 position) {
    Sprite* frame = addSprite(board, "p_progress_bar.png", position);
    comboTimer_ = frame->add<ProgressBar>("p_progress.png", ProgressBar::Grows::Right);
    comboTimer_->setPosition(frame->middle() + Vec2(1, 1));
    comboImg_ = addCentred(frame, "combo_1.png");
    comboImg_->setVisible(false);
}

void ComboBar::countPair() {
    // Must be read before reset(), which empties the bar. A pair that finds it empty gives 0 and
    // the plain flip sound; the next in time gives 1 and combo_1.png.
    comboCount_ = comboTimer_->percentage() > 0 ? comboCount_ + 1 : 0;
    reset();
    if (comboCount_ == 0) {
        playEffect("flip_card.mp3");
    } else {
        // Sounds stop at 12 and pictures at 15, so a combo of 14 plays combo_sfx_12 under
        // combo_14.
        playEffect(format("combo_sfx_%d.mp3", std::min(comboCount_, kComboSounds)));
        comboImg_->setPicture(format("combo_%d.png", std::min(comboCount_, kComboPictures)));
        comboImg_->setVisible(true);
    }
    const float window = tilepair::comboWindow(comboCount_);
    comboTimer_->setPercentage(100);
    comboTimer_->run(progressTo(window, 0));
    comboImg_->run(sequence(wait(window), hide()));
}

void ComboBar::reset() {
    comboImg_->stopAllActions();
    comboImg_->setVisible(false);
    comboTimer_->stopAllActions();
    comboTimer_->setPercentage(0);
}

}  // namespace brisquel
