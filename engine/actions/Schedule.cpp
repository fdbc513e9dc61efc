/*
 * Drives a node's actions and timers by elapsed time. prepareFrame() has to come before the
 * advance calls, as it alone arms and erases entries. The other methods append or set flags, and
 * the linked lists keep the entries in place, so a walk stays valid while call-backs change them.
 */
#include "engine/actions/Schedule.h"

#include <algorithm>
#include <utility>

namespace engine {

void Schedule::run(Node& node, Action action) {
    actions_.push_back({{node}, std::move(action)});
}

void Schedule::stopActions() {
    for (Running& running : actions_) running.playback.isStopped = true;
}

int Schedule::actionCount() const {
    return static_cast<int>(
        std::ranges::count(actions_, false, [](const Running& each) { return each.playback.isStopped; }));
}

void Schedule::startTimer(std::string name, double interval, bool repeats, std::function<void()> callback) {
    stopTimer(name);
    timers_.push_back({std::move(name), interval, repeats, std::move(callback)});
}

void Schedule::stopTimer(const std::string& name) {
    for (Timer& timer : timers_) timer.isStopped |= timer.name == name;
}

void Schedule::stopTimers() {
    for (Timer& timer : timers_) timer.isStopped = true;
}

bool Schedule::hasTimer(const std::string& name) const {
    return std::ranges::any_of(timers_, [&](const Timer& timer) { return !timer.isStopped && timer.name == name; });
}

bool Schedule::prepareFrame() {
    // The answer dates from before the sweep, so it is still true in the frame that removes the
    // last entry.
    if (actions_.empty() && timers_.empty()) return false;
    actions_.remove_if([](const Running& running) { return running.playback.isStopped; });
    timers_.remove_if([](const Timer& timer) { return timer.isStopped; });
    for (Running& running : actions_) running.isArmed = true;
    for (Timer& timer : timers_) timer.isArmed = true;
    return true;
}

void Schedule::advanceActions(double seconds) {
    for (auto& [playback, action, elapsed, isArmed, hasBegun] : actions_) {
        if (!isArmed || playback.isStopped) continue;
        // Begins at the first armed advance, not in run(), so the action starts from the node's
        // state at that moment.
        if (!std::exchange(hasBegun, true)) action->begin(playback);
        elapsed += seconds;
        const bool isOver = action->endsBy(elapsed);
        // The last frame seeks the exact duration, so the end state does not depend on frame
        // times.
        if (!playback.isStopped) action->seek(playback, isOver ? action->duration() : elapsed);
        playback.isStopped |= isOver;
    }
}

void Schedule::advanceTimers(double seconds, const std::function<bool()>& isInPlay) {
    for (Timer& timer : timers_) {
        if (!timer.isArmed || timer.isStopped) continue;
        timer.elapsed += seconds;
        // A due timer whose node is out of play keeps its time and fires once the node is back.
        if (timer.elapsed < timer.interval - kTimeSlack || !isInPlay()) continue;
        // Keeps the surplus: at 1.02 seconds with an interval of 1, 0.02 counts towards the next
        // call. The flags are settled before the callback, so a stop made inside it is not
        // overwritten.
        timer.elapsed -= timer.interval;
        timer.isStopped = !timer.repeats;
        timer.callback();
    }
}

}  // namespace engine
