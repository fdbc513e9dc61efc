#pragma once

#include <optional>
#include <vector>

#include "Classes/Design.h"
#include "Classes/UndoHistory.h"
#include "Classes/WtrSortRules.h"

namespace brisquel {

/// The tubes of the water-sort board or its tutorial: what they hold, how they look and how they move.
/// A move changes the contents at once; the slots catch up with them as the move plays.
class TubeRack {
public:
    /// The times of a pour, in seconds.
    struct Pace {
        float beat;        ///< For the tilt, and then for each ball.
        float soundBeat;   ///< Before the water is heard, and then for each ball.
        float streamBeat;  ///< How long the stream runs for each ball.
        float streamCut;   ///< How much sooner than that it ends.
        float mouthGap;    ///< How far left of the target's corner a tube stops that tilts to the right.
    };

    /// Adds the level's tubes to `screen`. `colors` has an entry for each of its colour indices.
    void build(Layer* screen, const water::Level& level, std::vector<Color> colors, int theme);
    /// Puts every tube back to the level's start.
    void reset();
    void reskin(int theme);

    Sprite* tubeSpr(int tube) const { return glasses_[tube].tubeSpr; }
    const water::Tube& balls(int tube) const { return contents_[tube]; }
    bool isCompleted(int tube) const { return glasses_[tube].doneTag; }
    /// The tube under the touch in `location`.
    std::optional<int> touchedTube() const;
    std::optional<int> lifted() const { return x_; }
    /// Whether a tube is lifted and this other one would take balls from it.
    bool canPourInto(int tube) const;
    /// Whether a tube is on its way up, down or through a pour.
    bool isBusy() const;
    /// Whether every colour is sorted, or will be when the running pour ends.
    bool isSorted() const { return water::isWon(contents_, level_.maxStack); }

    /// Raises a tube, and sends home the one that was lifted.
    void lift(int tube);
    /// Lowers the lifted tube as the player's own move, with its sound.
    void putDown();
    /// Pours from the lifted tube and calls `onEnd` when that is home again. Returns the balls moved.
    std::vector<water::BallMove> pourInto(int target, const Pace& pace, std::function<void()> onEnd);
    /// Returns the balls, newest first, to the tubes they left and calls `onEnd` when the last is back.
    void takeBack(const std::vector<water::BallMove>& moves, std::function<void()> onEnd);
    /// Celebrates the tubes that have become full of one colour, takes them out of play and returns their number.
    int completeTubes();

private:
    struct Glass {
        Sprite* tubeSpr = nullptr;
        ProgressBar* streamBar = nullptr;
        Particles* tubeFx = nullptr;
        std::vector<ProgressBar*> ballBar;
        bool doneTag = false;
    };

    Glass addGlass(int theme);
    void showState(int tube);
    void sendLiftedHome();
    /// Moves one ball, after `delay` and in `seconds` on the screen.
    void moveBall(int from, int to, float delay, float seconds);
    void tilt(int source, int target, const Pace& pace, int ballCount, std::function<void()> onEnd);
    void playWater(const Pace& pace, int ballCount);

    Layer* screen_ = nullptr;
    water::Level level_;
    std::vector<Color> colors_;
    std::vector<water::Tube> contents_;
    std::vector<Glass> glasses_;
    std::optional<int> x_;  ///< The lifted tube.
    EffectId sfxId_ = 0;
};

}  // namespace brisquel
