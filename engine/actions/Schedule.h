#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/actions/Action.h"

namespace engine {

/// The running actions and timers of one node.
///
/// Call-backs add and stop entries while the frame walks over them. So a new entry waits until the next frame arms
/// it, and a stopped one is only marked until the next frame sweeps it out.
class Schedule {
public:
    void run(Node& node, Action action);
    void stopActions();
    int actionCount() const;

    void startTimer(std::string name, double interval, bool repeats, std::function<void()> callback);
    void stopTimer(const std::string& name);
    void stopTimers();
    bool hasTimer(const std::string& name) const;

    /// Sweeps and arms, and tells whether anything is left to do.
    bool prepareFrame();
    void advanceActions(double seconds);
    /// Timers fire only while `isInPlay` says that their node is in play.
    void advanceTimers(double seconds, const std::function<bool()>& isInPlay);

private:
    struct Running {
        Playback playback;
        Action action;
        double elapsed = 0;
        bool isArmed = false;
        bool hasBegun = false;
    };
    struct Timer {
        std::string name;
        double interval = 0;
        bool repeats = false;
        std::function<void()> callback;
        double elapsed = 0;
        bool isArmed = false;
        bool isStopped = false;
    };

    std::list<Running> actions_;
    std::list<Timer> timers_;
};

}  // namespace engine
