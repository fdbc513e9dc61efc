/*
 * Shows five stars and two buttons over a game and closes after a single answer. Each answer ends
 * in rate or dismiss, which set hasAnswered at once, wait for the press to play out, lower the
 * popup flag and start closeFun. Opening counts towards the stored limit and rating is stored too,
 * and mayBeOffered reads both.
 */
#include "Classes/RateUsPopup.h"

#include "Classes/StoreLinks.h"

namespace brisquel {
namespace {

constexpr int kMostOpenings = 2;
constexpr int kFilledStarZ = 1;

}  // namespace

bool RateUsPopup::hasOpeningsLeft() {
    return stored::rateUsOpenings.get() < kMostOpenings;
}

bool RateUsPopup::mayBeOffered() {
    return hasOpeningsLeft() && !stored::hasRated.get();
}

void RateUsPopup::offerAfter(Node* game, std::function<void()> showOverlay) {
    const auto open = [game] { game->addChild(create(), kRateUsZ); };
    game->run(sequence(wait(1.0f), call(std::move(showOverlay)), wait(1.0f), call(open)));
}

bool RateUsPopup::init() {
    isOpen.raise();
    addDimmer(this);
    Sprite* panel = enter(addSprite(this, "rateus_pop.png", {384, 562}), stampIn(0));
    addSprite(panel, "rateus_tex_tag.png", {panel->width() / 2, panel->height() - 55});
    buildStars();
    rateButton = enter(addSprite(this, "rate_btn.png", {244, 435}), stampIn(0.3f));
    laterButton = enter(addSprite(this, "later_btn.png", {524, 435}), stampIn(0.3f, 2));
    listenForTouches();
    setInputEnabled(true);
    // Counted on opening, not on an answer, so a popup that is left without one still uses up an
    // opening.
    stored::rateUsOpenings.add(1);
    return true;
}

void RateUsPopup::buildStars() {
    for (int star = 0; star < kStars; ++star) {
        // The stars stand at x = 160, 270, 380, 490 and 600.
        const Vec2 place{160 + 110 * star, 615};
        emptyStars[star] = enter(addSprite(this, "star_2.png", place), stampIn(0));
        filledStars[star] = addSprite(this, "star_1.png", place, kFilledStarZ);
        // Scale 0 hides the filled star over its empty twin until fillStarsUpTo pops it in.
        filledStars[star]->setScale(0);
    }
}

void RateUsPopup::onKeyReleased(Key key) {
    if (key == Key::Back && !hasAnswered) dismiss(0.5f);
}

bool RateUsPopup::onTouchesBegan(const Touch&) {
    // Both buttons must have come to rest, so the stars cannot be taken during the entrance
    // either.
    if (hasAnswered || !rateButton->isIdle() || !laterButton->isIdle()) return true;
    if (isTouched(laterButton)) {
        pressButton(laterButton);
        dismiss(0.8f);
    } else if (isTouched(rateButton)) {
        pressButton(rateButton);
        rate(0.8f);
    } else if (const auto star = std::ranges::find_if(emptyStars, isTapped); star != emptyStars.end()) {
        clickedSound();
        rate(1.0f);
        // A tap on the fourth star has index 3 and fills stars 0 to 3.
        fillStarsUpTo(static_cast<int>(star - emptyStars.begin()));
    }
    return true;
}

void RateUsPopup::pressButton(Sprite* button) {
    clickedSound();
    button->run(sequence(press(1.1f, 0.1f), wait(0.5f)));
}

void RateUsPopup::fillStarsUpTo(int star) {
    for (int each = 0; each <= star; ++each) {
        filledStars[each]->run(sequence(popIn(0.1f * each, 0.1f, 0.1f), wait(0.5f)));
    }
}

void RateUsPopup::rate(float delay) {
    hasAnswered = true;
    // Stored before the wait, so leaving during the delay still counts as rated.
    stored::hasRated.set(true);
    // The flag goes down before closeFun, whose animation takes another 0.66 s; the destructor's
    // lower() then finds no raiser and does nothing.
    run(sequence(wait(delay), call([this] { isOpen.lower(); }), call(requestReview), call([this] { closeFun(); })));
}

void RateUsPopup::dismiss(float delay) {
    hasAnswered = true;
    run(sequence(wait(delay), call([this] { isOpen.lower(); }), call([this] { closeFun(); })));
}

void RateUsPopup::closeFun() {
    run(sequence(wait(0.46f), scaleBy(0.1f, 1.1f), scaleTo(0.1f, 0), removeSelf()));
}

}  // namespace brisquel
