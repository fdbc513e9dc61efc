#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A node of the window's size that can take keys. It is placed by its lower-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();

    /// Whether the layer gets `onKeyReleased`. It does not at first.
    void setKeypadEnabled(bool enabled) { isKeypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return isKeypadEnabled_; }
    virtual void onKeyReleased(Key) {}

    /// Has a large picture that will be needed soon loaded in the meantime, and keeps it for as long as the layer
    /// lives.
    void expectPicture(const std::string& picture);

private:
    std::vector<std::shared_ptr<Texture>> expectedPictures_;
    bool isKeypadEnabled_ = false;
};

/// A layer of any size, filled with one colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, int opacity, Vec2 size);

protected:
    void draw(Renderer& renderer, const Affine& nodeToWindow) override;
};

/// The root of what the director shows.
class Scene final : public Node {
public:
    bool isInPlay() const override { return isInPlay_; }
    /// A scene out of play goes on animating, but gets no input, timers or call-back steps.
    void setInPlay(bool inPlay) { isInPlay_ = inPlay; }

private:
    bool isInPlay_ = true;
};

}  // namespace engine
