#pragma once

#include "Classes/ModalPopup.h"
#include "Classes/Stored.h"

namespace brisquel {

/// What a chest holds: so much of a stored balance, and as much again for a watched video.
struct ChestPrize {
    const stored::Int* balance = nullptr;
    int amount = 0;

    void store() const { balance->add(amount); }
};

/// How far the player has come towards the next chest, which every eighth level brings.
struct ChestProgress {
    static constexpr int kLevelsPerChest = 8;

    /// Counts a won level in `counter`, which starts over after a chest. The level that fills the chest also stores
    /// its plain `prize`, since the bar shows the chest as earned from then on: call it inside the level end's
    /// `stored::together`, and no way out, a kill included, leaves the chest unpaid or the next one short. A counter
    /// of the prize's balance shows it only when the chest opens.
    static ChestProgress countLevel(const stored::Int& counter, const ChestPrize& prize);
    /// What `counter` holds, for a level that the store would not count. A full counter's chest has been given, and
    /// the next one starts from nothing.
    static ChestProgress asStored(const stored::Int& counter);

    bool isFull() const { return levelsWon == kLevelsPerChest; }
    /// As in "38 %".
    std::string text() const;
    /// Adds a bar in the middle of `frame`, which after `delay` grows by the level just won.
    ProgressBar* addBar(Node* frame, const std::string& picture, ProgressBar::Grows grows, float delay) const;

    int levelsWon = 0;
    int prizeStored = 0;  ///< What `countLevel` stored of the prize, which has yet to come out of the chest.
};

/// The treasure chest that a level-complete overlay offers: its reward as it is, or doubled for a rewarded video.
/// It takes one choice, and none while the rate-us popup lies over it. The plain prize came with the level
/// (`ChestProgress::countLevel`); the chest stores only the second half that a watched video earns, once.
class RewardChest {
public:
    /// How the chest came to open. Only `Doubled` earns twice the reward; `DoubledLate` comes after `VideoBrokenOff`,
    /// from a video that ended watched after the wait had opened the lid, and pays the second half alone.
    enum class Outcome { Collected, NoVideo, VideoBrokenOff, Doubled, DoubledLate };

    /// What differs from one game's chest to another's.
    struct Style {
        float glowY = 0;
        Vec2 raysOffset;       ///< From the middle of the glow.
        Vec2 boxOffset;        ///< From the middle of the glow.
        float titleDrop = 0;   ///< Below the top of the glow.
        float rewardDrop = 0;  ///< Below the middle of the glow.
        float rewardSize = 0;
        float doubleDrop = 0;   ///< Below the middle of the glow.
        float collectDrop = 0;  ///< Below the double button.
        const char* rewardText = "";
        const char* doubledText = "";
        /// The double button gives way only when its video starts, and without one passes the press on to collect.
        bool defersDoublePress = false;
        /// Given with the level that filled the chest; a watched video gives it again.
        ChestPrize prize;
    };

    /// Has the overlay load the large pictures that the chest shows, before it shows them.
    static void announceTo(Layer* overlay);
    /// Opens the popup on `overlay`. `onOpened` runs when the lid opens and what the chest gives is stored, to show it,
    /// and again with `DoubledLate` if the Double's video ends watched after that, while the overlay is in play, even
    /// once the popup has gone; `onClosed` 2.4 s after the lid opens, when the popup has gone and the overlay's keypad
    /// is on again.
    void funHintPopup(Layer* overlay, const Style& style, std::function<void(Outcome)> onOpened,
                      std::function<void()> onClosed);

    /// The chest itself, to put a prize into or to show another picture on; it goes with the popup.
    Sprite* box() const { return box_; }
    bool isOpen() const { return popup_.isOpen(); }

private:
    void buildGlow();
    void buildButtons();
    bool takeChoice(Button* button);
    void ResumeBtnClicked1();
    void cancleBtnClicked1();
    void startVideo();
    void getReward1(bool watchedToEnd);
    void openLid(Outcome outcome);
    void close();

    ModalPopup popup_;
    Layer* overlay_ = nullptr;
    Style style_;
    std::function<void(Outcome)> onOpened_;
    std::function<void()> onClosed_;
    Sprite* backdrop_ = nullptr;
    Sprite* glow_ = nullptr;
    Sprite* box_ = nullptr;
    Label* rewardLabel_ = nullptr;
    Button* doubleButton_ = nullptr;
    Button* collectButton_ = nullptr;
    bool isLidOpen_ = false;
};

}  // namespace brisquel
