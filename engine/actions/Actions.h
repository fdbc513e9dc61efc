#pragma once

#include <vector>

#include "engine/actions/Action.h"

// The timelines of actions for Node::run, which Tweens.h fills with changes to the node. A duration comes first and is
// in seconds; 0 means "at once".

namespace engine {

/// Does nothing for a while.
Action wait(float seconds);
/// Plays the steps one after another.
Action sequence(std::vector<Action> steps);
/// Plays the steps side by side.
Action together(std::vector<Action> steps);
/// Plays a step again and again.
Action repeat(int times, Action step);
Action forever(Action step);

/// Shoots past the end and settles back.
Action easeBackOut(Action step);
/// Bounces away from the start and onto the end.
Action easeBounceInOut(Action step);

template <std::same_as<Action>... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <std::same_as<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Steps>
Action together(Steps... steps) {
    return together(listOf(std::move(steps)...));
}

}  // namespace engine
