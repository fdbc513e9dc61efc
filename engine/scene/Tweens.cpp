// The steps that change one thing about a node.

#include "engine/scene/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {

/// Happens once, in no time.
class Instant final : public Step {
public:
    explicit Instant(std::function<void(Node&)> effect) : Step(0), effect_(std::move(effect)) {}

    // All happens here and nothing in `seek`, so the effect comes once for each beginning.
    void begin(Playback& playback) override { effect_(playback.node); }
    void seek(Playback&, double) override {}

private:
    std::function<void(Node&)> effect_;
};

/// A step whose state depends on its progress, which is exactly 1 at its end.
class Gradual : public Step {
public:
    explicit Gradual(float seconds) : Step(std::max(seconds, 0.0f)) {}

    void begin(Playback&) override {}
    void seek(Playback& playback, double time) final {
        // The test for 0 avoids a division by it, and the slack turns a time just short of the end
        // into a progress of exactly 1.
        const bool isAtEnd = duration() == 0 || std::abs(time - duration()) <= kTimeSlack;
        apply(playback.node, isAtEnd ? 1 : static_cast<float>(time / duration()));
    }

private:
    virtual void apply(Node&, float /*progress*/) {}
};

template <class Value>
Value between(Value from, Value to, float progress) {
    // The sum could miss `to` by a rounding error, so the end is returned as it is.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Takes a property from the value it has at the beginning to the one that `aim` makes of it.
template <class Get, class Set, class Aim>
class Tween final : public Gradual {
public:
    Tween(float seconds, Get get, Set set, Aim aim) : Gradual(seconds), get_(get), set_(set), aim_(aim) {}

    // The start is read when the step begins, not when it is made. A repeated `scaleBy` of 2 thus
    // goes from 1 to 2 and then from 2 to 4.
    void begin(Playback& playback) override {
        from_ = get_(playback.node);
        to_ = aim_(from_);
    }

private:
    void apply(Node& node, float progress) override { set_(node, between(from_, to_, progress)); }

    Get get_;
    Set set_;
    Aim aim_;
    std::invoke_result_t<Get, Node&> from_{};
    std::invoke_result_t<Get, Node&> to_{};
};

template <class Get, class Set, class Aim>
Action tween(float seconds, Get get, Set set, Aim aim) {
    return std::make_unique<Tween<Get, Set, Aim>>(seconds, get, set, aim);
}

template <class Aim>
Action scaleTween(float seconds, Aim aim) {
    return tween(
        seconds, [](Node& node) { return node.scale(); }, [](Node& node, Vec2 scale) { node.setScale(scale); }, aim);
}

// Moves a node along a line, with hops if asked. It remembers where it left the node, so several
// moves can run at once and add up.
class Move final : public Gradual {
public:
    struct Path {
        Vec2 end;
        bool isRelative = true;
        float hopHeight = 0;
        int hops = 0;
    };

    Move(float seconds, Path path) : Gradual(seconds), path_(path) {}

    void begin(Playback& playback) override {
        // `left_` starts at the node's place, so the first frame sees no shift from before the
        // step.
        from_ = left_ = playback.node.position();
        to_ = path_.isRelative ? from_ + path_.end : path_.end;
    }

private:
    void apply(Node& node, float progress) override {
        // Whatever else moved the node since the last frame shifts this whole path with it.
        const Vec2 shift = node.position() - left_;
        // If something else pushed the node by 5, a path from 0 to 100 becomes one from 5 to 105,
        // also for `moveTo`.
        from_ = from_ + shift;
        to_ = to_ + shift;
        // Each hop is a parabola that peaks halfway: with 2 hops, progress 0.25 gives 0.5 and the
        // full height. At progress 1 the remainder is 0, so the node lands.
        const float hop = std::fmod(progress * path_.hops, 1.0f);
        left_ = between(from_, to_, progress) + Vec2(0, 4 * path_.hopHeight * hop * (1 - hop));
        node.setPosition(left_);
    }

    Path path_;
    Vec2 from_;
    Vec2 to_;
    Vec2 left_;
};

Action instant(std::function<void(Node&)> effect) {
    return std::make_unique<Instant>(std::move(effect));
}

}  // namespace

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node& node) {
        // Checked when the step is reached, since the scene may have gone out of play after the
        // action was made.
        if (node.isInPlay()) callback();
    });
}

Action removeSelf() {
    // The node stops its own actions from within one of them here, and lives on until
    // `releaseRemoved`.
    return instant(&Node::removeFromParent);
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action moveTo(float seconds, Vec2 position) {
    return std::make_unique<Move>(seconds, Move::Path{.end = position, .isRelative = false});
}

Action moveBy(float seconds, Vec2 offset) {
    return std::make_unique<Move>(seconds, Move::Path{.end = offset});
}

Action jump(float seconds, float height, int jumps) {
    return std::make_unique<Move>(seconds, Move::Path{.hopHeight = height, .hops = jumps});
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return scaleTween(seconds, [=](Vec2) { return scale; });
}

Action scaleBy(float seconds, float factor) {
    return scaleTween(seconds, [=](Vec2 from) { return from * factor; });
}

Action rotateTo(float seconds, float degrees) {
    // Starts from the equal angle nearest the target, for the shorter way round: from 350 to 10 it
    // begins at -10 and turns by 20.
    return tween(
        seconds, [=](Node& node) { return degrees + std::remainder(node.rotation() - degrees, 360.0f); },
        [](Node& node, float angle) { node.setRotation(angle); }, [=](float) { return degrees; });
}

Action rotateBy(float seconds, float degrees) {
    // Starting within one turn keeps a spin precise however long it goes on.
    return tween(
        seconds, [](Node& node) { return std::fmod(node.rotation(), 360.0f); },
        [](Node& node, float angle) { node.setRotation(angle); }, [=](float from) { return from + degrees; });
}

Action fadeTo(float seconds, int opacity) {
    // Fractions exist only within the tween; 127.5 is set as 127.
    return tween(
        seconds, [](Node& node) { return static_cast<float>(node.opacity()); },
        [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); },
        [=](float) { return static_cast<float>(opacity); });
}

Action progressTo(float seconds, float percentage) {
    // The casts throw std::bad_cast on a node that is not a ProgressBar.
    return tween(
        seconds, [](Node& bar) { return dynamic_cast<ProgressBar&>(bar).percentage(); },
        [](Node& bar, float value) { dynamic_cast<ProgressBar&>(bar).setPercentage(value); },
        [=](float) { return percentage; });
}

Action animate(float secondsPerPicture, const std::vector<std::string>& pictures) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        // The name is copied, as the action can outlive the list it came from.
        steps.push_back(instant([picture](Node& sprite) { dynamic_cast<Sprite&>(sprite).setPicture(picture); }));
        // The last picture is held too, so 3 pictures at 0.1 seconds take 0.3 seconds.
        steps.push_back(wait(secondsPerPicture));
    }
    return sequence(std::move(steps));
}

}  // namespace engine
