#pragma once

#include "Classes/CoinFlight.h"
#include "Classes/Screen.h"

// What the water-sort board, its tutorial and its popups share.

namespace brisquel {

inline constexpr const char* kWaterFont = "calibrib.ttf";
inline constexpr Color kWaterLabelColor{255, 245, 84};
/// How long the board and the tutorial keep input off when they start.
inline constexpr float kWaterStartLock = 0.5f;
/// Winning this many levels of a pack opens a locked tube of the next.
inline constexpr int kLevelsPerFreeTube = 10;

/// Marks water sort as the running game, squeezes `screen` for the device and adds the background, which it returns.
Sprite* setUpWaterScreen(Layer* screen);

/// Counts the level being played as done, unless its pack has already got past it.
void advanceWaterProgress();

/// A step that asks for a rewarded video, if there is one, and calls `reward` once it has been watched to the end.
Action playVideoFor(Node* screen, std::function<void()> reward);

/// The plate with the water-sort coins, and the coins that fly to it.
class WaterPurse {
public:
    void addPlate(Node* layer);
    /// Adds the coins, unseen, and draws the spots within `box` that they burst to.
    void posCheck(const Rect& box);
    /// Changes the stored balance at once. The plate shows it when the coins that burst from `source` have landed.
    void earn(int amount, Vec2 source);
    void spend(int amount);

private:
    void refresh();

    Sprite* plate_ = nullptr;
    Label* label_ = nullptr;
    CoinFlight coins_;
};

}  // namespace brisquel
