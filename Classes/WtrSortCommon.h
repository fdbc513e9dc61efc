#pragma once

#include <array>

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

/// The colours of the liquids. Each board hands them out in an order of its own.
inline constexpr std::array<Color, 18> kWaterPalette{{
    {219, 1, 1},
    {16, 225, 0},
    {250, 0, 224},
    {219, 226, 24},
    {241, 141, 10},
    {82, 28, 113},
    {1, 93, 23},
    {142, 0, 252},
    {186, 82, 11},
    {4, 173, 103},
    {255, 229, 149},
    {229, 66, 112},
    {155, 123, 116},
    {47, 37, 123},
    {255, 121, 247},
    {119, 92, 8},
    {113, 38, 0},
    {119, 119, 250},
}};

/// Marks water sort as the running game, squeezes `screen` for the device and adds the background, which it returns.
Sprite* setUpWaterScreen(Layer* screen);

/// Counts the level being played as done, unless its pack has already got past it.
void advanceWaterProgress();

/// Asks for a rewarded video for the press of `button`, if there is one, and calls `reward` once it has been watched to
/// the end.
void askForVideo(Node* screen, Node* button, std::function<void()> reward);
/// The same, as a step of a timeline.
Action playVideoFor(Node* screen, Node* button, std::function<void()> reward);

/// The plate with the water-sort coins, and the coins that fly to it.
class WaterPurse {
public:
    void addPlate(Node* layer);
    /// Adds the coins, unseen, and draws the spots within `box` that they burst to.
    void posCheck(const Rect& box);
    /// Changes the stored balance at once. The plate shows the coins when those that burst from `source` have landed.
    void earn(int amount, Vec2 source);
    /// Takes `amount` in the same step as the writes of `bought`. Returns false, and shows no change, if the store
    /// refused them.
    bool spend(int amount, const std::function<void()>& bought);

private:
    void refresh();

    Sprite* plate_ = nullptr;
    Label* label_ = nullptr;
    CoinFlight coins_;
    InFlight inFlight_;
};

}  // namespace brisquel
