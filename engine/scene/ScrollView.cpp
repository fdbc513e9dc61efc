/*
 * Scrolls a content node inside a clipped window by drag, fling or action. The content's y runs
 * from -range at the top end to 0 at the bottom end, and drags and flings go through `scrollBy`,
 * which keeps it there. A held finger feeds the speed that carries on after it lifts.
 */
#include "engine/scene/ScrollView.h"

#include <utility>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Tweens.h"

namespace engine {
namespace {

constexpr float kFlingDamping = 5;
constexpr float kScrollBarWidth = 8;

}  // namespace

ScrollView::ScrollView(Vec2 size)
    : content_(add<Node>()), scrollBar_(add<ColorLayer>(kBlack, 100, Vec2(kScrollBarWidth, 0))) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
    setContentHeight(size.y);
    setSelfAnimated(true);
    setTouchListener({.began = [this](const Touch& touch) { return grab(touch); },
                      .moved = [this](const Touch& touch) { drag(touch); },
                      .ended = [this](const Touch& touch) { release(touch); },
                      .cancelled = [this](const Touch& touch) { cancel(touch); }});
}

void ScrollView::setContentHeight(float contentHeight) {
    content_->setSize({width(), std::max(contentHeight, height())});
    // A view of 400 on content of 1600 gets a bar of 100; `render` puts it at 300 when the
    // content's y is -1200.
    scrollBar_->setSize({kScrollBarWidth, range() > 0 ? height() * height() / contentHeight : 0});
    // Moves nothing by itself but brings the content back within the new range.
    scrollBy(0);
}

void ScrollView::scrollToTop(float seconds) {
    speed_ = 0;
    content_->run(moveTo(seconds, {0, -range()}));
}

void ScrollView::render(Renderer& renderer, const Affine& parentToWindow) {
    scrollBar_->setPosition({width() - 2 * kScrollBarWidth, -content_->y() * height() / content_->height()});
    renderer.setClip(parentToWindow.bounds(boundingBox()));
    Node::render(renderer, parentToWindow);
    renderer.setClip(std::nullopt);
}

void ScrollView::animateSelf(float seconds) {
    if (seconds <= 0) return;
    if (hold_.isHeld()) {
        // Averaging with the last speed smooths jerks, and frames without movement halve it, so a
        // finger that rests before lifting hardly flings.
        speed_ = (speed_ + std::exchange(draggedThisFrame_, 0) / seconds) / 2;
    } else if (std::abs(speed_) > 1) {
        scrollBy(speed_ * seconds);
        speed_ *= std::exp(-kFlingDamping * seconds);
    }
}

bool ScrollView::grab(const Touch& touch) {
    // `begin` stands last, so that only a touch inside an enabled view can take the hold.
    if (!isEnabled_ || !Rect{{}, size()}.contains(fromWindow(touch.position)) || !hold_.begin(touch)) return false;
    pressed_ = Button::at(*content_, touch.position);
    speed_ = draggedThisFrame_ = 0;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (!hold_.follows(touch) || !hold_.isBeyondSlop()) return;
    const float distance = fromWindow(touch.position).y - fromWindow(touch.previous).y;
    // The finger takes over from a running `scrollToTop`.
    content_->stopAllActions();
    draggedThisFrame_ += distance;
    scrollBy(distance);
}

void ScrollView::release(const Touch& touch) {
    // Read before `ends` gives up the hold.
    const bool hasScrolled = hold_.isBeyondSlop();
    if (!hold_.ends(touch)) return;
    const auto button = std::exchange(pressed_, {}).lock();
    if (!hasScrolled && button && button == Button::at(*content_, touch.position)) button->fire();
}

void ScrollView::cancel(const Touch& touch) {
    if (hold_.ends(touch)) pressed_.reset();
}

void ScrollView::scrollBy(float distance) {
    content_->setPosition({0, std::clamp(content_->y() + distance, -range(), 0.0f)});
}

}  // namespace engine
