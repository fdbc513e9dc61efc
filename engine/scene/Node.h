#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Schedule.h"
#include "engine/base/Affine.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;

/// Something with a place in the scene tree. A parent owns its children; everyone else keeps plain pointers.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Builds what the node holds; `create` and `add` run it once, right after the constructor.
    virtual bool init() { return true; }

    // The tree

    /// Makes a T of the arguments and adds it at z-order 0: `add<Sprite>("coin.png")`.
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments);
    /// Adds a child. Children draw by z-order, then in the order added; those below 0 draw behind their parent.
    template <class T>
    T* addChild(std::shared_ptr<T> child, int zOrder = 0) {
        if (child) adopt(child, zOrder);
        return child.get();
    }
    /// Leaves the tree and ends its own and its children's actions and timers. It lives on until the frame ends.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// The children in drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Moves the node to the end of the siblings with this z-order.
    void setZOrder(int zOrder);
    /// A number for the game's own use; 0 at first.
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    /// Whether the node belongs to the scene that takes input, and not to one on its way out.
    virtual bool isInPlay() const { return parent_ && parent_->isInPlay(); }
    /// Calls `visitor` with this node and all below it, seen or not. It must leave the tree as it is.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);

    // The place

    /// Where the anchor lies, counted from the lower-left corner of the parent's content; y points up.
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    /// The point that the node is placed by, and scales and turns about, in shares of its size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchor() const { return anchor_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    Vec2 scale() const { return scale_; }
    /// In degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    /// The size of the content in the node's own units.
    void setSize(Vec2 size) { size_ = size; }
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    /// The middle of the content in the node's own units: where to put a centred child.
    Vec2 middle() const { return size_ / 2; }
    /// The upright box round the scaled and turned content in the parent's space, whether it is seen or not.
    Rect boundingBox() const { return toParent().bounds({{}, size_}); }
    /// From the node's own space to its parent's.
    Affine toParent() const;
    /// From the node's own space to the window's design space.
    Affine toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }
    /// A point of the window's design space in the node's own.
    Vec2 fromWindow(Vec2 point) const { return toWindow().unapply(point); }

    // The look

    /// An invisible node hides its children too.
    void setVisible(bool visible) { isVisible_ = visible; }
    bool isVisible() const { return isVisible_; }
    /// From 0 to 255. Like the tint, it does not pass to the children.
    void setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    int opacity() const { return opacity_; }
    /// Multiplies the node's own colours.
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    /// Queues the node and its children for drawing.
    virtual void render(Renderer& renderer, const Affine& parentToWindow);

    // Time

    /// Starts an action beside those that run. It changes nothing before the next frame.
    void run(Action action) { schedule_.run(*this, std::move(action)); }
    void stopAllActions() { schedule_.stopActions(); }
    /// How many actions run; a sequence, repeat or group counts as one, also during its own call-backs.
    int actionCount() const { return schedule_.actionCount(); }
    bool isIdle() const { return actionCount() == 0; }
    /// Calls `callback` once after a delay. Like the next two, it replaces this node's timer of that name.
    void scheduleOnce(std::string name, float delay, std::function<void()> callback);
    /// Calls `callback` at an interval.
    void scheduleEvery(std::string name, float interval, std::function<void()> callback);
    /// Calls `callback` in every frame, after the actions.
    void scheduleEveryFrame(std::string name, std::function<void()> callback);
    void unschedule(const std::string& name) { schedule_.stopTimer(name); }
    bool isScheduled(const std::string& name) const { return schedule_.hasTimer(name); }
    /// Advances this node and all below it by one frame: first every action, then every timer.
    void advance(double seconds);
    /// Destroys the nodes that were removed since the last call. The director calls it when a frame ends.
    static void releaseRemoved();

    // Touches

    /// Lets the node take touches, wherever on the screen they are.
    void setTouchListener(TouchListener listener) { listener_ = std::make_unique<TouchListener>(std::move(listener)); }
    const TouchListener* touchListener() const { return listener_.get(); }

protected:
    /// Queues the node's own look.
    virtual void draw(Renderer&, const Affine& /*nodeToWindow*/) {}
    /// Moves what the node animates by itself; called in every frame while `setSelfAnimated` is on.
    virtual void animateSelf(float /*seconds*/) {}
    void setSelfAnimated(bool animated) { isSelfAnimated_ = animated; }
    /// Makes the position that of the lower-left corner; the anchor stays the pivot for scale and rotation.
    void placeByCorner() { isPlacedByCorner_ = true; }

private:
    void adopt(std::shared_ptr<Node> child, int zOrder);
    std::shared_ptr<Node> disown(Node& child);
    void collectActive(std::vector<Node*>& nodes);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    Schedule schedule_;
    std::unique_ptr<TouchListener> listener_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 size_;
    float rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = 0;
    Color color_ = kWhite;
    std::uint8_t opacity_ = 255;
    bool isVisible_ = true;
    bool isPlacedByCorner_ = false;
    bool isSelfAnimated_ = false;
};

/// Makes a node and runs its `init`; null if that fails.
template <class T, class... Arguments>
std::shared_ptr<T> create(Arguments&&... arguments) {
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

template <class T, class... Arguments>
T* Node::add(Arguments&&... arguments) {
    return addChild(create<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace engine
