#pragma once

#include <optional>
#include <random>
#include <set>

#include "tests/whole/Ledger.h"
#include "tests/whole/Places.h"

namespace brisquel {

/// A toddler with the phone, and a host app that is no more orderly. The same seed gives the same mischief.
/// What it breaks throws std::runtime_error: the ledger is audited after every touch, and the screen too in every
/// frame.
class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), dice_(seed) {}

    /// Plays for about `seconds`, and leaves the app in the foreground with no finger down.
    void burst(double seconds);

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(dice_() % count); }
    bool hasPlayedIn(const Places& places) const { return visited_.contains(places); }
    const std::set<Places>& visited() const { return visited_; }
    double secondsPlayed() const { return secondsPlayed_; }
    int deeds() const { return deeds_; }

private:
    static constexpr int kFingers = 2;

    using Deed = void (Monkey::*)();

    void lookAround();
    Deed anyDeed();
    Vec2 anywhere();
    Vec2 aim();
    void pass(double seconds);
    void press(int finger, Vec2 point);
    void lift(int finger);

    void tap();
    void drum();
    void tapWithBothFingers();
    void drag();
    void useSecondFinger();
    void pressBack();
    void switchApps();
    void changeVideoSupply();
    void restart();
    void draw();

    Player& player_;
    std::mt19937 dice_;
    Ledger ledger_;
    std::array<std::optional<Vec2>, kFingers> fingers_;
    std::set<Places> visited_;
    double lastInOrder_ = 0;  ///< When the screen last showed places that belong together.
    double lastInput_ = 0;    ///< When the game last took input, or waited on a video or a scene change.
    double secondsPlayed_ = 0;
    int deeds_ = 0;
};

}  // namespace brisquel
