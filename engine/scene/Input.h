#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Hands touches and keys to a scene's listeners, from the top-most drawn down.
/// Who receives an event is settled when it arrives; only leaving the scene in play takes a listener off the list.
class Input {
public:
    /// The global switch. While it is off, every event is dropped.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isEnabled() const { return isEnabled_; }

    /// Sends events to `root` and the nodes below it from now on. Fingers that are down are cancelled and forgotten.
    void setRoot(Node* root);
    /// Runs `step` before each touch or key is handed out, whether the switch is on or not.
    void setBeforeEachEvent(std::function<void()> step) { beforeEachEvent_ = std::move(step); }

    void touchBegan(int id, Vec2 position);
    void touchMoved(int id, Vec2 position);
    void touchEnded(int id, Vec2 position);
    /// The finger was taken away before its lift, at its last point.
    void touchCancelled(int id);
    void keyReleased(Key key);

private:
    struct Finger {
        Vec2 position;
        std::vector<std::weak_ptr<Node>> takers;
    };

    void follow(const Finger& finger, int id, Vec2 position, std::function<void(const Touch&)> TouchListener::*handler);
    /// Whether the switch is on or not: it is no reason to leave a finger's hold hanging.
    static void cancel(const Finger& finger, int id);

    void announce() const {
        if (beforeEachEvent_) beforeEachEvent_();
    }

    std::function<void()> beforeEachEvent_;
    Node* root_ = nullptr;
    std::map<int, Finger> fingers_;
    bool isEnabled_ = true;
};

}  // namespace engine
