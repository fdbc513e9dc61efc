/*
 * Runs two timed chains of actions side by side: one moves the arrow, the other, carried by the
 * bar, writes each zone's bonus into the label. The value shown last is the bonus, so stopping
 * both chains is what fixes it. The label starts out null, so it must be handed over before the
 * first zone is due, 1.1 seconds after the bar is built.
 */
#include "Classes/BonusBar.h"

#include "Classes/Economy.h"
#include "Classes/Screen.h"

namespace brisquel {
namespace {

constexpr int kHighTop = economy::kVideoBonusHighTop;
constexpr int kLowTop = economy::kVideoBonusLowTop;
constexpr int kZoneStep = economy::kVideoBonusStep;
constexpr int kZones = 5;

constexpr Vec2 kArrowOffset{0, -34};
constexpr Vec2 kPath{391, 0};
constexpr float kSweepSeconds = 0.75f;

}  // namespace

void BonusBar::build(Node* overlay, Vec2 position) {
    const bool isLow = stored::lowBonusScaleNext.get();
    stored::lowBonusScaleNext.set(!isLow);
    value = topValue = isLow ? kLowTop : kHighTop;
    bar = enter(addSprite(overlay, "m_progress.png", position), stampIn(0.9f));
    arrow = addSprite(overlay, "m_arrow.png", position + kArrowOffset);
    arrow->setScale(0);
    sweep();
}

void BonusBar::showOn(Label* bonusLabel) {
    label = bonusLabel;
    show(value);
}

int BonusBar::freeze() {
    stop();
    return value;
}

void BonusBar::restart() {
    stop();
    arrow->setPosition(bar->position() + kArrowOffset);
    if (topValue == kHighTop) show(topValue);
    sweep();
}

void BonusBar::settle(int paid) {
    // Stopped first, or a zone still to come would write over the paid bonus.
    stop();
    show(paid);
}

void BonusBar::stop() const {
    bar->stopAllActions();
    arrow->stopAllActions();
    // It may have been caught in the middle of its stamp.
    arrow->setScale(1);
}

// The label does not read the arrow's place: the two keep in step because their durations match.
void BonusBar::sweep() {
    arrow->run(sequence(stampIn(1.0f), moveBy(kSweepSeconds / 2, kPath / 2),
                        forever(sequence(moveBy(kSweepSeconds, -kPath), moveBy(kSweepSeconds, kPath)))));

    const auto zone = [this](int fromMiddle, float seconds = kSweepSeconds / kZones) {
        return sequence(call([this, fromMiddle] { show(topValue - kZoneStep * fromMiddle); }), wait(seconds));
    };
    // One pass gives five zones 0.15 seconds each, 0.75 in all, which is what the arrow takes from
    // end to end. The pass reads the same both ways, so it serves both directions.
    bar->run(sequence(wait(1.1f), zone(0, kSweepSeconds / 4), zone(1, kSweepSeconds / 4),
                      forever(sequence(zone(2), zone(1), zone(0), zone(1), zone(2)))));
}

void BonusBar::show(int shown) {
    value = shown;
    label->setText(std::to_string(value));
}

}  // namespace brisquel
