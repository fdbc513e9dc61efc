/*
 * Plays the trading game through a Player that finds sprites on the screen and touches them. A toy
 * goes from its box in the strip to the table: boxOf finds it, showToy brings it within reach, and
 * offer drags it and waits for input. makeDeal and refuseDeal build on that, each putting up one
 * toy before the answer and then waiting for the overlay. No state is kept here, so each move
 * looks its nodes up afresh.
 */
#include "tests/harness/TradeMoves.h"

#include "Classes/RateUsPopup.h"
#include "Classes/Trade.h"

namespace brisquel::trade {
namespace {

Vec2 onScreen(const Player& player, Vec2 point) {
    return Player::pointIn(player.find<Trade>(), point);
}

// The toy is known by its panel picture, and the sprite's parent is taken to be its box. The cast
// is unchecked, so a panel picture must hang under a Sprite.
Sprite* boxOf(const Player& player, Toy toy) {
    for (Sprite* sprite : player.findAll<Sprite>()) {
        if (sprite->picture() == toy.panelPicture()) return static_cast<Sprite*>(sprite->parent());
    }
    throw std::runtime_error("the toy panel is not on the screen");
}

/// Drags the strip, slowly enough not to fling it, by a gap between two boxes.
void scroll(Player& player, const Node* strip, float distance) {
    constexpr float kPitch = 148;
    const float firstGap = strip->x() + 2;
    // Picks the gap nearest the centre, so that the finger does not land on a box and pick up its
    // toy. With the strip at x 0 and the centre at 384, the first gap is at 2, 382 / 148 rounds to
    // 3, and the grip is at 446.
    const Vec2 grip = onScreen(player, {firstGap + kPitch * std::round((kCentre.x - firstGap) / kPitch), 100});
    player.drag(grip, grip + Vec2(distance, 0), 12);
}

void putUpOneToy(Player& player) {
    // Read before the offer, so that a flag changed by the offer cannot alter the choice below.
    const bool isGuided = !stored::tradeTutorialDone.get();
    // Every trade starts with some of these, and the trader's first toy is never too good for one.
    offer(player, {0, 2});
    if (isGuided) ask(player);
}

}  // namespace

void open(Player& player) {
    player.openFromMenu("play_game_0.png");
}

Sprite* showToy(Player& player, Toy toy) {
    Sprite* box = boxOf(player, toy);
    const Node* strip = box->parent();
    // A strip scaled to zero width belongs to a tab that is not open. Picture numbers start at 1,
    // so category 0 has obj_icon_1.png.
    if (strip->scale().x == 0) {
        player.tap(format("obj_icon_%d.png", toy.category + 1));
        player.wait(0.6);
    }
    for (int drags = 0; drags < 12; ++drags) {
        const float fromCentre = Player::pointOf(box).x - kCentre.x;
        if (std::abs(fromCentre) < 330) return box;
        // A box that gets here is at least 330 from the centre, so the clamp makes every drag a
        // full 300 towards it. If the strip follows the finger, a box 700 to the right needs two
        // drags: 400 is left, then 100.
        scroll(player, strip, std::clamp(-fromCentre, -300.0f, 300.0f));
    }
    throw std::runtime_error("cannot scroll to " + toy.panelPicture());
}

void dragToy(Player& player, Toy toy, Vec2 to) {
    player.drag(Player::pointOf(showToy(player, toy)), onScreen(player, to));
}

void offer(Player& player, Toy toy, Vec2 place) {
    dragToy(player, toy, place);
    player.wait(1.3);
    player.waitForInput();
}

void tapUnlock(Player& player, Toy toy) {
    const Sprite* box = showToy(player, toy);
    player.tap(Player::pointIn(box, {box->width() / 2, -10}));
}

void answer(Player& player, TradeAnswer which) {
    const Sprite* button = player.sprite(format("down_btn_%d.png", which));
    player.waitUntil([&] { return button->opacity() == kReady; });
    player.tap(button);
    player.wait(0.8);
}

void ask(Player& player) {
    answer(player, kAsk);
    player.wait(3.2);
}

std::vector<Sprite*> tableToys(const Player& player) {
    auto toys = player.findAll<Sprite>();
    const Node* screen = player.find<Trade>();
    // Toys in the panel have a box as their parent, so asking for the trading screen itself leaves
    // them out.
    std::erase_if(toys, [&](Sprite* each) { return each->parent() != screen || !each->picture().starts_with("toy_"); });
    return toys;
}

void makeDeal(Player& player) {
    putUpOneToy(player);
    answer(player, kDeal);
    waitForOverlay(player);
}

void refuseDeal(Player& player) {
    putUpOneToy(player);
    answer(player, kRefuse);
    waitForOverlay(player);
}

void waitForOverlay(Player& player) {
    player.waitUntil([&] {
        const auto offers = player.sprites("lc_mini_game_");
        // The empty test must come first, as back() needs an element.
        return !offers.empty() && offers.back()->isIdle();
    });
    player.waitForInput();
}

void leaveOverlay(Player& player) {
    // The popup lies over the overlay, so it has to be gone before the buttons below can be
    // tapped.
    if (player.find<RateUsPopup>()) {
        player.tap("later_btn.png");
        player.waitUntil([&] { return !player.find<RateUsPopup>(); });
    }
    player.tap(player.shows("lose_tex.png") ? "lose_tex.png" : "tr_next_level_btn.png");
    player.waitUntil([] { return Director::get().isChangingScene(); });
    player.waitForInput();
}

}  // namespace brisquel::trade
