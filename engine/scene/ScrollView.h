#pragma once

#include <optional>

#include "engine/scene/Menu.h"

namespace engine {

/// A window onto taller content, which a finger drags and flings up and down. It is anchored at its centre.
/// A Button on the content fires only if the finger did not scroll.
class ScrollView : public Node {
public:
    explicit ScrollView(Vec2 size);

    /// The node to add things to; at first its bottom end is shown.
    Node* content() const { return content_; }
    void setContentHeight(float height);
    /// Whether fingers can scroll it and fire its buttons. They can at first.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    void setScrollBarOpacity(int opacity) { scrollBar_->setOpacity(opacity); }
    /// Scrolls to the top end at a constant speed.
    void scrollToTop(float seconds);

    void render(Renderer& renderer, const Affine& parentToWindow) override;

protected:
    void animateSelf(float seconds) override;

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void cancel(const Touch& touch);
    void scrollBy(float distance);
    float range() const { return std::max(content_->height() - height(), 0.0f); }

    Node* content_ = nullptr;
    ColorLayer* scrollBar_ = nullptr;
    Hold hold_;  ///< The one finger that scrolls; it fires `pressed_` if it lifts there without having scrolled.
    std::weak_ptr<Button> pressed_;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
    bool isEnabled_ = true;
};

}  // namespace engine
