/*
 * Draws a texture, or a share of it, over the node's area; sprites and labels supply the texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"

namespace engine {

void TexturedNode::setFlipped(bool leftToRight, bool topToBottom) {
    // Mirrored, x becomes 1 - x: a shown share from 0 to 0.3 is read from 1 down to 0.7.
    mirror_ = Affine::of({leftToRight, topToBottom}, 0, {leftToRight ? -1 : 1, topToBottom ? -1 : 1});
}

void TexturedNode::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    // The node follows the texture's size; the texture must not be null.
    setSize(texture_->size());
}

void TexturedNode::draw(Renderer& renderer, const Affine& nodeToWindow) {
    const Rect share = shownShare();
    renderer.add(*texture_, nodeToWindow,
                 {.area = {share.origin * size(), share.size * size()},
                  .source = {mirror_.apply(share.origin), mirror_.applyToDirection(share.size)},
                  .tint = color(),
                  .opacity = static_cast<std::uint8_t>(opacity())});
}

void Sprite::setPicture(const std::string& picture) {
    setTexture(Texture::load(picture));
    picture_ = picture;
}

void Label::setText(const std::string& text) {
    setTexture(typeset(text, style_));
    text_ = text;
}

}  // namespace engine
