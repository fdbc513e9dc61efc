// The steps that arrange other steps in time.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// One endless step makes the total infinite, so a sequence that holds it never ends by itself.
double totalOf(const std::vector<Action>& steps) {
    double total = 0;
    for (const Action& step : steps) total += step->duration();
    return total;
}

double longestOf(const std::vector<Action>& steps) {
    double longest = 0;
    for (const Action& step : steps) longest = std::max(longest, step->duration());
    return longest;
}

class Pause final : public Step {
public:
    // A negative wait counts as none, which keeps the start times in a sequence from running
    // backwards.
    explicit Pause(float seconds) : Step(std::max(seconds, 0.0f)) {}

    void begin(Playback&) override {}
    void seek(Playback&, double) override {}
};

// Tracks the current step and the time at which it starts. `begun_` counts the steps begun so far
// and can be ahead of `current_` after a rewind.
class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : Step(totalOf(steps)), steps_(std::move(steps)) {}

    // Begins no step yet. seek() begins each one when it is reached, so that it starts from the
    // state its predecessor left.
    void begin(Playback&) override {
        current_ = begun_ = 0;
        currentStart_ = 0;
    }

    void seek(Playback& playback, double time) override {
        rewind(playback, time);
        // One frame can pass several steps. With steps of 0.3 and 1 second, a seek to 0.5 finishes
        // the first at 0.3 and shows the second at 0.2.
        while (current_ < steps_.size() && !playback.isStopped) {
            Step& step = *steps_[current_];
            // A step that an ease has rewound keeps its start values, and a call-back is not called twice.
            if (current_ == begun_) {
                ++begun_;
                step.begin(playback);
                if (playback.isStopped) return;
            }
            const bool isLast = current_ + 1 == steps_.size();
            // The last step gets the time unclamped, so an ease's overshoot reaches it. `current_`
            // also stays on it, which keeps the index valid for rewind().
            if (isLast || !step.endsBy(time - currentStart_)) return step.seek(playback, time - currentStart_);
            step.seek(playback, step.duration());
            currentStart_ += step.duration();
            ++current_;
        }
    }

private:
    void rewind(Playback& playback, double time) {
        // Returns each later step to its beginning before going back to the one before it. With
        // steps of 0.3 and 1 second, going back to 0.2 seeks the second to 0 and leaves the first
        // current.
        while (current_ > 0 && time < currentStart_ - kTimeSlack) {
            steps_[current_]->seek(playback, 0);
            currentStart_ -= steps_[--current_]->duration();
        }
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
    std::size_t begun_ = 0;
    double currentStart_ = 0;
};

class Together final : public Step {
public:
    explicit Together(std::vector<Action> steps) : Step(longestOf(steps)), steps_(std::move(steps)) {}

    void begin(Playback& playback) override {
        // Nothing has been shown yet, so even a step of no duration gets its first seek.
        shown_ = -kEndless;
        for (const Action& step : steps_) {
            if (!playback.isStopped) step->begin(playback);
        }
    }

    void seek(Playback& playback, double time) override {
        for (const Action& step : steps_) {
            // With steps of 0.2 and 0.5 seconds, a seek to 0.3 shows the shorter at 0.2, and later
            // ones skip it. If an ease goes back to 0.1, it is sought again. The longest steps get
            // the raw time, overshoot included.
            const bool isShorter = step->duration() < duration();
            // A step that has ended leaves its property to the others.
            if (playback.isStopped || (isShorter && step->endsBy(shown_) && step->endsBy(time))) continue;
            step->seek(playback, isShorter ? std::min(time, step->duration()) : time);
        }
        shown_ = time;
    }

private:
    std::vector<Action> steps_;
    double shown_ = 0;
};

class Repeat final : public Step {
public:
    // The endless case is set apart because infinity times a duration of 0 is not a number.
    Repeat(double times, Action step)
        : Step(times == kEndless ? kEndless : times * step->duration()), times_(times), step_(std::move(step)) {}

    void begin(Playback& playback) override {
        round_ = 0;
        if (times_ > 0) step_->begin(playback);
    }

    void seek(Playback& playback, double time) override {
        while (round_ < times_ && !playback.isStopped) {
            // Round 0 skips the product, since 0 times an endless step's duration is not a number.
            const double timeInRound = round_ == 0 ? time : time - round_ * step_->duration();
            // Three rounds of 0.5 seconds at time 1.2 end up in round 2 at 0.2. The last round
            // takes any time beyond its end, as an overshoot needs.
            if (round_ + 1 >= times_ || !step_->endsBy(timeInRound)) return step_->seek(playback, timeInRound);
            step_->seek(playback, step_->duration());
            if (playback.isStopped) return;
            ++round_;
            step_->begin(playback);
            // Endless rounds that take no time come one to a frame.
            if (step_->duration() == 0 && times_ == kEndless) return;
        }
    }

private:
    double times_;
    Action step_;
    double round_ = 0;
};

class Ease final : public Step {
public:
    using Curve = double (*)(double);

    Ease(Curve curve, Action step) : Step(step->duration()), curve_(curve), step_(std::move(step)) {}

    void begin(Playback& playback) override { step_->begin(playback); }
    void seek(Playback& playback, double time) override {
        // The end check comes first, which also avoids dividing by a duration of 0. Before the
        // end, the curve may give a time outside the duration.
        step_->seek(playback, endsBy(time) ? duration() : curve_(time / duration()) * duration());
    }

private:
    Curve curve_;
    Action step_;
};

// Runs from 0 to 1 and passes 1 on the way: at progress 0.5 it is already at about 1.088.
double backOut(double progress) {
    constexpr double kOvershoot = 1.70158;  // Goes a tenth beyond the end.
    const double rest = progress - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

/// A ball dropped onto 1, each bounce half as long as the one before.
double bounceOut(double progress) {
    const double time = progress * 2.75;
    // A parabola that meets 1 at `halfWidth` either side of `top` and is furthest from it, by the
    // half-width squared, at `top`. The arc around 1.5 turns back at 0.75.
    const auto arc = [time](double top, double halfWidth) {
        return 1 - halfWidth * halfWidth + (time - top) * (time - top);
    };
    return time < 1 ? arc(0, 1) : time < 2 ? arc(1.5, 0.5) : time < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

// The first half is bounceOut mirrored in time and value, and both halves meet at 0.5. Progress
// 0.25 gives (1 - 0.765625) / 2, about 0.117, and 0.75 gives about 0.883.
double bounceInOut(double progress) {
    return progress < 0.5 ? (1 - bounceOut(1 - 2 * progress)) / 2 : (1 + bounceOut(2 * progress - 1)) / 2;
}

}  // namespace

Action wait(float seconds) {
    return std::make_unique<Pause>(seconds);
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> steps) {
    return std::make_unique<Together>(std::move(steps));
}

Action repeat(int times, Action step) {
    return std::make_unique<Repeat>(times, std::move(step));
}

Action forever(Action step) {
    return std::make_unique<Repeat>(kEndless, std::move(step));
}

Action easeBackOut(Action step) {
    return std::make_unique<Ease>(backOut, std::move(step));
}

Action easeBounceInOut(Action step) {
    return std::make_unique<Ease>(bounceInOut, std::move(step));
}

}  // namespace engine
