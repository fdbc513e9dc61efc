/*
 * Keeps the scene tree and walks it for drawing and for time. Each list of children stays sorted
 * by z-order, which lets the walks visit the children below 0, then the node, then the rest. A
 * frame collects the nodes with something to do, runs their actions, then their timers. Removed
 * nodes wait in a shared list until `releaseRemoved`.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A node may be removed from inside its own call-back, so destroying it waits until none is running.
std::vector<std::shared_ptr<Node>>& removedNodes() {
    static auto& nodes = *new std::vector<std::shared_ptr<Node>>;
    return nodes;
}

}  // namespace

Node::~Node() {
    // A child that someone else still shares outlives its parent and must not keep a dangling
    // pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(std::shared_ptr<Node> child, int zOrder) {
    if (child->parent_) child->parent_->disown(*child);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // The upper bound puts a newcomer after its equals: a 0 added to -1, 0, 5 lands before the 5.
    const auto place = std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::disown(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    // Taken out before the erase, so the node outlives its place in the list.
    std::shared_ptr<Node> owned = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return owned;
}

void Node::removeFromParent() {
    if (!parent_) return;
    forEachInDrawingOrder([](Node& node) {
        node.schedule_.stopActions();
        node.schedule_.stopTimers();
    });
    removedNodes().push_back(parent_->disown(*this));
}

void Node::releaseRemoved() {
    // The list is already empty when the old nodes die, so a destructor may remove further nodes.
    std::exchange(removedNodes(), {});
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (parent_) parent_->adopt(shared_from_this(), zOrder);
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->forEachInDrawingOrder(visitor);
    visitor(*this);
    for (; child != children_.end(); ++child) (*child)->forEachInDrawingOrder(visitor);
}

Affine Node::toParent() const {
    const Vec2 pivot = anchor_ * size_;
    Affine transform = Affine::of(isPlacedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    // Brings the pivot to the placed point: a node placed by its central anchor at (100, 50), with
    // size (40, 20) and scale 2, gets the origin (60, 30).
    transform.origin = transform.apply(-pivot);
    return transform;
}

void Node::render(Renderer& renderer, const Affine& parentToWindow) {
    if (!isVisible_ || scale_.x == 0 || scale_.y == 0) return;
    const Affine transform = parentToWindow * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(renderer, transform);
    draw(renderer, transform);
    for (; child != children_.end(); ++child) (*child)->render(renderer, transform);
}

void Node::scheduleOnce(std::string name, float delay, std::function<void()> callback) {
    schedule_.startTimer(std::move(name), delay, false, std::move(callback));
}

void Node::scheduleEvery(std::string name, float interval, std::function<void()> callback) {
    schedule_.startTimer(std::move(name), interval, true, std::move(callback));
}

void Node::scheduleEveryFrame(std::string name, std::function<void()> callback) {
    scheduleEvery(std::move(name), 0, std::move(callback));
}

void Node::collectActive(std::vector<Node*>& nodes) {
    // `prepareFrame` comes first because the short circuit would otherwise skip it for
    // self-animated nodes.
    if (schedule_.prepareFrame() || isSelfAnimated_) nodes.push_back(this);
    for (const auto& child : children_) child->collectActive(nodes);
}

void Node::advance(double seconds) {
    // Call-backs may change the tree, so the frame works on a list fixed beforehand; nodes added
    // meanwhile wait for the next one.
    std::vector<Node*> active;
    collectActive(active);
    for (Node* node : active) {
        if (node->isSelfAnimated_) node->animateSelf(static_cast<float>(seconds));
        node->schedule_.advanceActions(seconds);
    }
    for (Node* node : active) node->schedule_.advanceTimers(seconds, [node] { return node->isInPlay(); });
}

}  // namespace engine
