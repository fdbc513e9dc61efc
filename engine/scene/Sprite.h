#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a texture at its own size, anchored at its centre.
class TexturedNode : public Node {
public:
    TexturedNode() { setAnchor({0.5f, 0.5f}); }

    /// Mirrors the picture; the children stay where they are.
    void setFlipped(bool leftToRight, bool topToBottom);

protected:
    void setTexture(std::shared_ptr<Texture> texture);
    /// The share of the texture that is shown.
    virtual Rect shownShare() const { return {{0, 0}, {1, 1}}; }
    void draw(Renderer& renderer, const Affine& nodeToWindow) override;

private:
    std::shared_ptr<Texture> texture_;
    Affine mirror_;
};

/// A picture file. One that is missing or broken is logged and shows nothing.
class Sprite : public TexturedNode {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }

    /// Shows another picture and takes its size.
    void setPicture(const std::string& picture);
    const std::string& picture() const { return picture_; }

private:
    std::string picture_;
};

/// A text in white, or in the node's colour.
class Label : public TexturedNode {
public:
    Label(const std::string& text, TextStyle style) : style_(std::move(style)) { setText(text); }

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

private:
    TextStyle style_;
    std::string text_;
};

}  // namespace engine
