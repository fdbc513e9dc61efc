#pragma once

#include <memory>

namespace engine {

class Node;

/// Frame times do not add up to round durations exactly; a time this close to an end counts as the end.
inline constexpr double kTimeSlack = 1e-5;

/// One run of an action on a node.
struct Playback {
    Node& node;
    bool isStopped = false;
};

/// A stretch of a timeline. Screens make them with the functions of Actions.h.
class Step {
public:
    explicit Step(double duration) : duration_(duration) {}
    virtual ~Step() = default;

    /// In seconds; infinite for a step that repeats for ever.
    double duration() const { return duration_; }
    /// Whether `time` has reached the end.
    bool endsBy(double time) const { return time >= duration_ - kTimeSlack; }

    /// Starts the step, or starts it over, from the state that the node has now.
    virtual void begin(Playback& playback) = 0;
    /// Shows the state at `time` after the beginning. Under an ease, time may go back or leave the duration.
    virtual void seek(Playback& playback, double time) = 0;

private:
    double duration_;
};

using Action = std::unique_ptr<Step>;

}  // namespace engine
