#pragma once

#include <array>

#include "Classes/GemCounter.h"
#include "Classes/RewardChest.h"
#include "Classes/Screen.h"

namespace brisquel {

/// The overlay of a cleared tile-pair board. It stores the progress and a due chest's gems at once, and the level's
/// gems when Next is pressed, and brings the pack of new pictures and the gem chest when they are due.
class LCTilePair : public Layer, public Screen<LCTilePair> {
public:
    /// When the overlay's gem counter comes in, after it opened.
    static constexpr float kCounterShownAt = 0.1f;

    bool init() override;
    /// Lets the gems still flying to the board's counter land on the overlay's.
    void followCounter(const GemCounter& boardCounter) { gemCounter.follow(boardCounter); }
    void onKeyReleased(Key key) override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    Sprite* buildPanel();
    void buildChestBar(Sprite* completePopup);
    void buildButtons();
    void offerWhatIsDue();
    void stampButtonsIn(float homeDelay, float nextDelay);
    void pressNext();
    /// Flies `amount`, sent off to the counter already, from `from`.
    void flyGems(Vec2 from, int amount);

    void openChestAfter(float delay);
    void funHintPopup();
    void funNewPack();
    void funNewPackClam();
    void closePack();

    GemCounter gemCounter;
    Sprite* homeButton = nullptr;
    Sprite* nextButton = nullptr;
    std::array<Sprite*, 10> flyingGems{};
    int levelGems = 0;  ///< Paid only by the next button.
    ChestProgress chestProgress;

    RewardChest chest;
    ModalPopup pack;
    Sprite* packPopup = nullptr;
    Button* receiveButton = nullptr;
};

}  // namespace brisquel
