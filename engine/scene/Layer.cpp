/*
 * Sizes layers to the design size with a central pivot, keeps preloaded textures alive, and draws
 * colour layers as tinted white quads.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(Director::get().designSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

void Layer::expectPicture(const std::string& picture) {
    expectedPictures_.push_back(Texture::load(picture));
}

ColorLayer::ColorLayer(Color color, int opacity, Vec2 size) {
    setColor(color);
    setOpacity(opacity);
    // Replaces the design size that the Layer constructor has already set.
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& nodeToWindow) {
    renderer.add(*Texture::white(), nodeToWindow,
                 {.area = {{}, size()}, .tint = color(), .opacity = static_cast<std::uint8_t>(opacity())});
}

}  // namespace engine
