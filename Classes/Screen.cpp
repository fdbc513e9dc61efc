/*
 * Gathers the small helpers that the screens share: sound and vibration, scene changes, ready-made
 * sprites, labels and particles, the coin counter and touch tests. The builders attach a node to
 * its parent and return a plain pointer for further set-up. The touch tests read the shared
 * `location` instead of taking a point, so it has to hold the current touch before they are
 * called.
 */
#include "Classes/Screen.h"

#include "Classes/Chance.h"
#include "Classes/CoinFlight.h"
#include "engine/host/Host.h"

namespace brisquel {

EffectId playEffect(const std::string& file) {
    return Audio::get().playEffect(file);
}

void vibrate(float seconds) {
    if (VIBRATE) Host::get().vibrate(seconds);
}

void fadeTo(ScenePtr scene) {
    Director::get().replaceScene(std::move(scene), 1.0f);
}

void cutTo(ScenePtr scene) {
    Director::get().replaceScene(std::move(scene));
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int zOrder) {
    Sprite* sprite = parent->addChild(create<Sprite>(picture), zOrder);
    sprite->setPosition(position);
    return sprite;
}

Sprite* addCentred(Node* parent, const std::string& picture, int zOrder) {
    return addSprite(parent, picture, parent->middle(), zOrder);
}

Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, Vec2 position, Color color) {
    Label* label = parent->add<Label>(text, style);
    label->setPosition(position);
    label->setColor(color);
    return label;
}

Label* addLabel(Node* parent, const std::string& text, float size, Vec2 position, Color color) {
    return addLabel(parent, text, TextStyle{kGameFont, size}, position, color);
}

Particles* addStoppedParticles(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    Particles* particles = parent->addChild(create<Particles>(file), zOrder);
    particles->setPosition(position);
    // Added in a stopped state, so nothing shows until the caller restarts it, as addSparkle does
    // at once.
    particles->stop();
    return particles;
}

void addSparkle(Node* overlay, int zOrder) {
    addStoppedParticles(overlay, "full_particle.plist", kCentre, zOrder)->restart();
}

Sprite* addDimmer(Node* parent, int zOrder) {
    Sprite* dimmer = addSprite(parent, "bg_blank.png", kCentre, zOrder);
    dimmer->setScale(2);
    return dimmer;
}

Sprite* addPopItButton(Node* parent, float height) {
    Sprite* button = addSprite(parent, "play_game_1.png", {kDesignSize.x, height});
    // Anchored at the middle of its right edge, so the button sits flush with the right side of
    // the design area whatever its picture's width.
    button->setAnchor({1, 0.5f});
    return button;
}

void addBlast(Node* parent, const std::string& stem, Vec2 position, int zOrder) {
    const std::vector<std::string> pictures{stem + "_1.png", stem + "_2.png", stem + "_3.png"};
    // The first picture is up before the animation begins, and the sprite removes itself
    // afterwards, so no pointer to it is handed out.
    addSprite(parent, pictures.front(), position, zOrder)->run(sequence(animate(0.05f, pictures), removeSelf()));
}

std::string randomPraiseBanner() {
    // randomBelow(4) gives 0 to 3, so the names run from tex_1.png to tex_4.png.
    return format("tex_%d.png", randomBelow(4) + 1);
}

CoinCounter CoinCounter::addTo(Node* parent, Vec2 position) {
    Sprite* plate = addSprite(parent, "coin_btn.png", position);
    // The label starts empty, and refresh fills it in before the counter is returned.
    const CoinCounter counter{plate, addLabel(plate, "", 32, {57, 32}, {0, 88, 170})};
    counter.refresh();
    return counter;
}

void CoinCounter::refresh() const {
    // The stored balance passes through inFlight, so the label can differ from it while coins are
    // under way.
    label->setText(std::to_string(inFlight->shownOf(stored::coins.get())));
}

void CoinCounter::receive(CoinFlight& coins, Vec2 from, int amount) const {
    // Registered before the flight starts, and landed before the refresh at its end, so that the
    // label catches up when the coins arrive. The callback keeps its own copy of the counter, so
    // the caller's may go out of scope, but the label itself must still exist.
    inFlight->sendOff(amount);
    coins.fly(from, coinPosition(), [counter = *this, amount] {
        counter.inFlight->land(amount);
        counter.refresh();
    });
}

bool isTouched(const Node* node) {
    return node->boundingBox().contains(location);
}

bool isTapped(const Node* button) {
    return isTouched(button) && button->isIdle();
}

bool isTappedReady(const Node* button) {
    // Judged by opacity and not by idleness, so a button in the middle of an action, such as a
    // pulse, can still be tapped.
    return isTouched(button) && button->opacity() == kReady;
}

void setGlobalInput(bool enabled) {
    Director::get().input().setEnabled(enabled);
}

}  // namespace brisquel
