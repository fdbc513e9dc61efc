#pragma once

#include <map>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that a Menu or a ScrollView fires when it is tapped.
class Button : public Sprite {
public:
    explicit Button(const std::string& picture, std::function<void()> onTap = nullptr)
        : Sprite(picture), onTap_(std::move(onTap)) {}

    /// The top-most visible button among the children of `holder` at a point of the window, or null.
    static std::shared_ptr<Button> at(const Node& holder, Vec2 windowPoint);

    void fire() const {
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

/// A layer of buttons. It swallows a touch that begins on one, and fires it if the finger lifts inside it.
class Menu : public Layer {
public:
    Menu();

private:
    bool press(const Touch& touch);
    void release(const Touch& touch);

    std::map<int, std::weak_ptr<Button>> pressedByFinger_;
};

}  // namespace engine
