#pragma once

#include <algorithm>
#include <memory>

#include "Classes/Motions.h"
#include "Classes/Stored.h"

// What every screen, popup and overlay is made with.

namespace brisquel {

class CoinFlight;

using ScenePtr = std::shared_ptr<Scene>;

// Sound and vibration

EffectId playEffect(const std::string& file);
/// Shakes the device, if the player has left that switched on.
void vibrate(float seconds = 0.03f);

// Changing the scene

using engine::fadeTo;
/// Replaces the running scene under a cross-fade of 1 s.
void fadeTo(ScenePtr scene);
/// Replaces the running scene without a transition.
void cutTo(ScenePtr scene);

// Building

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int zOrder = 0);
/// Adds a sprite in the middle of its parent.
Sprite* addCentred(Node* parent, const std::string& picture, int zOrder = 0);
Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, Vec2 position, Color color = kWhite);
/// Adds a label in the game's usual font.
Label* addLabel(Node* parent, const std::string& text, float size, Vec2 position, Color color = kWhite);
/// Adds a particle effect that waits for its `restart`.
Particles* addStoppedParticles(Node* parent, const std::string& file, Vec2 position, int zOrder = 0);
/// Adds the twinkles of an overlay that ends a round.
void addSparkle(Node* overlay, int zOrder = 0);
/// Adds the dark sheet that covers the whole screen.
Sprite* addDimmer(Node* parent, int zOrder = 0);
/// Adds the button that leads to the pop-it game, against the right edge of the screen.
Sprite* addPopItButton(Node* parent, float height);
/// Plays the three pictures of a popped bubble's blast, `stem`_1.png to `stem`_3.png, and removes them.
void addBlast(Node* parent, const std::string& stem, Vec2 position, int zOrder = 0);
/// One of the four banners of praise, at random.
std::string randomPraiseBanner();

/// What a balance plate shows of what the store holds: all but what is still on its way to the plate.
struct InFlight {
    /// Counts `amount`, which the store already holds, as on its way until `land` takes it.
    void sendOff(int amount) { stillToLand += amount; }
    void land(int amount) { stillToLand -= amount; }
    /// A purchase may spend what is still on its way, so the plate never shows less than nothing.
    int shownOf(int stored) const { return std::max(0, stored - stillToLand); }

    int stillToLand = 0;
};

/// The plate that shows the coin balance.
struct CoinCounter {
    static CoinCounter addTo(Node* parent, Vec2 position);
    /// Shows the stored balance, less the coins still flying to the plate.
    void refresh() const;
    /// Flies `coins` from `from` for `amount` that the store already holds, and shows it once they have landed.
    void receive(CoinFlight& coins, Vec2 from, int amount) const;
    /// Where the plate's own coin lies.
    Vec2 coinPosition() const { return plate->position() + Vec2(50, 0); }

    Sprite* plate = nullptr;
    Label* label = nullptr;
    /// The coins on their way to the plate, shared by the copies of this counter.
    std::shared_ptr<InFlight> inFlight = std::make_shared<InFlight>();
};

// Asking whether the touch in `location` is on a child of the layer that is handling it

bool isTouched(const Node* node);
/// Touched while it runs no action.
bool isTapped(const Node* button);
/// Touched while its opacity is kReady.
bool isTappedReady(const Node* button);

/// Moves the engine's global input switch alone.
void setGlobalInput(bool enabled);

/// The members that every screen has beside those of its layer: `class Trade : public Layer, public Screen<Trade>`.
template <class Self>
class Screen {
public:
    /// A new layer of this class, set up.
    static std::shared_ptr<Self> create() { return engine::create<Self>(); }
    /// A new scene that holds a new layer of this class.
    static ScenePtr createScene() {
        auto scene = std::make_shared<Scene>();
        scene->addChild(create());
        return scene;
    }

    static void clickedSound() { playEffect(kTapSound); }
    void menuCloseCallback(Node* /*sender*/) { Director::get().end(); }

    /// The touch handlers. When one runs, `location` already holds the touch in the layer's own space.
    virtual bool onTouchesBegan(const Touch&) { return true; }
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    /// The finger was taken away before its lift: what it held goes back.
    virtual void onTouchesCancelled(const Touch&) {}

protected:
    ~Screen() = default;

    /// Binds the four handlers to a listener that does not swallow touches.
    void listenForTouches() {
        const auto located = [this](auto handler) {
            return [this, handler](const Touch& touch) {
                location = layer().fromWindow(touch.position);
                return (this->*handler)(touch);
            };
        };
        layer().setTouchListener({located(&Screen::onTouchesBegan), located(&Screen::onTouchesMoved),
                                  located(&Screen::onTouchesEnded), located(&Screen::onTouchesCancelled)});
    }

    /// Moves the global input switch and this layer's keypad together.
    void setInputEnabled(bool enabled) {
        setGlobalInput(enabled);
        layer().setKeypadEnabled(enabled);
    }

    /// Switches input off, and after `seconds` runs `unlock`: `keyBackStart`, `setTouchOn` or the screen's own step.
    template <class Owner>
    void lockInput(float seconds, void (Owner::*unlock)()) {
        setInputEnabled(false);
        layer().scheduleOnce("unlockInput", seconds, [this, unlock] { (static_cast<Owner*>(this)->*unlock)(); });
    }

    /// Ends the lock of a popup or overlay; the game below stays still.
    void keyBackStart() { setInputEnabled(true); }

    /// Ends the lock of a game.
    void setTouchOn() {
        isPushScene = false;
        setGlobalInput(true);
        keyPadEnable();
    }

    void keyPadEnable() { layer().setKeypadEnabled(true); }

private:
    Self& layer() { return static_cast<Self&>(*this); }
};

}  // namespace brisquel
