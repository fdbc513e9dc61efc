/*
 * Finds the button under a touch and fires it when the same finger lifts over the same button.
 */
#include "engine/scene/Menu.h"

namespace engine {

std::shared_ptr<Button> Button::at(const Node& holder, Vec2 windowPoint) {
    // A hidden ancestor hides the holder as well, so its buttons must not react.
    for (const Node* node = &holder; node; node = node->parent()) {
        if (!node->isVisible()) return nullptr;
    }
    const Vec2 point = holder.fromWindow(windowPoint);
    // Children are in drawing order, so going backwards meets the top-most first.
    for (auto child = holder.children().rbegin(); child != holder.children().rend(); ++child) {
        auto button = std::dynamic_pointer_cast<Button>(*child);
        if (button && button->isVisible() && button->boundingBox().contains(point)) return button;
    }
    return nullptr;
}

Menu::Menu() {
    setTouchListener({.began = [this](const Touch& touch) { return press(touch); },
                      .ended = [this](const Touch& touch) { release(touch); },
                      .swallows = true});
}

bool Menu::press(const Touch& touch) {
    const auto button = Button::at(*this, touch.position);
    pressedByFinger_[touch.id] = button;
    return button != nullptr;
}

void Menu::release(const Touch& touch) {
    // Null if no button was pressed or the pressed one has since been destroyed.
    const auto button = pressedByFinger_[touch.id].lock();
    if (button && button == Button::at(*this, touch.position)) button->fire();
}

}  // namespace engine
