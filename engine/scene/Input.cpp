/*
 * Routes each touch to the listeners that accepted its beginning, remembered per finger in
 * fingers_, so later moves and lifts need no new search of the tree. Keys have no such memory and
 * search afresh each time. Takers are held weakly, and one that has died or left play is passed
 * over.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

template <class Test>
std::vector<Node*> topMostFirst(Node& root, Test test) {
    std::vector<Node*> nodes;
    root.forEachInDrawingOrder([&](Node& node) {
        if (test(node)) nodes.push_back(&node);
    });
    // Drawing order puts the top-most node last, so nodes drawn a, b, c are asked as c, b, a.
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

void Input::setRoot(Node* root) {
    root_ = root;
    // Their lifts will never come here.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) cancel(finger, id);
}

void Input::cancel(const Finger& finger, int id) {
    for (const auto& taker : finger.takers) {
        const auto node = taker.lock();
        if (node && node->isInPlay() && node->touchListener()->cancelled) {
            node->touchListener()->cancelled({id, finger.position, finger.position});
        }
    }
}

void Input::touchBegan(int id, Vec2 position) {
    announce();
    // Done even while input is off, so that a reused id cannot carry on with the takers of an
    // earlier touch.
    fingers_.erase(id);
    if (!isEnabled_ || !root_) return;
    Finger finger{position};
    for (Node* node : topMostFirst(*root_, [](Node& each) { return each.touchListener() != nullptr; })) {
        // Checked at each turn, because a listener called earlier in this loop may have taken the
        // node out of play.
        if (!node->isInPlay() || !node->touchListener()->began({id, position, position})) continue;
        finger.takers.push_back(node->weak_from_this());
        if (node->touchListener()->swallows) break;
    }
    fingers_[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 position) {
    announce();
    const auto entry = fingers_.find(id);
    if (entry == fingers_.end() || entry->second.position == position) return;
    // The copy keeps the old position for the delta, and its list of takers stays valid if a
    // handler changes fingers_. A move from x = 10 to 14 arrives with previous.x = 10.
    const Finger before = entry->second;
    entry->second.position = position;
    follow(before, id, position, &TouchListener::moved);
}

void Input::touchEnded(int id, Vec2 position) {
    announce();
    if (const auto entry = fingers_.extract(id)) follow(entry.mapped(), id, position, &TouchListener::ended);
}

void Input::touchCancelled(int id) {
    announce();
    if (const auto entry = fingers_.extract(id)) cancel(entry.mapped(), id);
}

void Input::follow(const Finger& finger, int id, Vec2 position,
                   std::function<void(const Touch&)> TouchListener::*handler) {
    // By now the caller has stored the new position or removed the finger, so after input returns
    // a move's delta starts from the last point reported, not from where input went off.
    if (!isEnabled_) return;
    for (const auto& taker : finger.takers) {
        const auto node = taker.lock();
        if (!node || !node->isInPlay()) continue;
        if (const auto& handle = node->touchListener()->*handler) handle({id, position, finger.position});
    }
}

void Input::keyReleased(Key key) {
    announce();
    if (!isEnabled_ || !root_) return;
    const auto takesKeys = [](Node& node) {
        const auto* layer = dynamic_cast<Layer*>(&node);
        return layer && layer->isKeypadEnabled();
    };
    for (Node* layer : topMostFirst(*root_, takesKeys)) {
        if (layer->isInPlay()) static_cast<Layer*>(layer)->onKeyReleased(key);
    }
}

}  // namespace engine
