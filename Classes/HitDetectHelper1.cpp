/*
 * Decides a touch by the node's box and, without a margin, by drawing the node into a target of
 * one pixel and reading that back. The node is moved so that the touched point falls on this
 * pixel. Drawing is queued, so the test queues the node, then the reader, and flushes before it
 * looks at the bytes. Target and reader are shared by all tests.
 */
#include "Classes/HitDetectHelper1.h"

namespace brisquel {
namespace {

/// Queues `node` unturned and unscaled, with `point` of its own space on the origin, and leaves it as it was.
void renderAbout(Renderer& renderer, Node* node, Vec2 point) {
    // The node itself is changed because its children are drawn through it, so all four values
    // must be put back. With the anchor at zero, a touch at (30, 40) in the node gives position
    // (-30, -40), which brings that point to the origin.
    const Vec2 anchor = node->anchor();
    const Vec2 position = node->position();
    const float rotation = node->rotation();
    const Vec2 scale = node->scale();
    node->setAnchor({});
    node->setPosition(-point);
    node->setRotation(0);
    node->setScale(1);
    node->render(renderer, {});
    node->setAnchor(anchor);
    node->setPosition(position);
    node->setRotation(rotation);
    node->setScale(scale);
}

/// The part of the design space that the frame's lower-left pixel covers.
Rect firstPixel(const View& view) {
    // For a frame of 1536 by 2048 this is 768 / 1536 = 0.5 by 0.5 design units.
    return {{}, {view.designSize().x / view.frameSize().width, view.designSize().y / view.frameSize().height}};
}

}  // namespace

bool HitDetectHelper1::hitTest(Node* node, const Touch& touch, float extraW, float extraH) {
    // The box comes first, so a touch outside it costs no drawing.
    return hitTestJustBounds(node, touch, extraW, extraH) &&
           (extraW > 0 || extraH > 0 || hitTestJustPixels(node, touch));
}

bool HitDetectHelper1::hitTestJustBounds(Node* node, const Touch& touch, float extraW, float extraH) {
    return Rect{{}, node->size() + Vec2(extraW, extraH)}.contains(node->fromWindow(touch.position));
}

bool HitDetectHelper1::hitTestJustPixels(Node* node, const Touch& touch) {
    if (!_sharedRenderTexture) {
        _sharedRenderTexture = new RenderTarget({1, 1});
        _helperNode = HitDetectHelperNode::create({0, 0});
    }
    // Drops the result of the previous test, which would otherwise pass for this one's.
    _helperNode->reset();

    Renderer& renderer = Director::get().renderer();
    renderer.beginTarget(*_sharedRenderTexture, firstPixel(*Director::get().view()));
    renderAbout(renderer, node, node->fromWindow(touch.position));
    // Queued after the node, so that the pixel is read once the node has been drawn.
    _helperNode->render(renderer, {});
    renderer.flush();

    // Colour bytes count too, not just alpha.
    return std::ranges::any_of(std::array{0u, 1u, 2u, 3u},
                               [](unsigned byte) { return _helperNode->getPixelValue(byte) != 0; });
}

std::shared_ptr<HitDetectHelper1::HitDetectHelperNode> HitDetectHelper1::HitDetectHelperNode::create(Vec2 pixelPoint) {
    auto node = std::make_shared<HitDetectHelperNode>();
    return node->initWithPixelPoint(pixelPoint) ? node : nullptr;
}

bool HitDetectHelper1::HitDetectHelperNode::initWithPixelPoint(Vec2 pixelPoint) {
    reset();
    setPixelPoint(pixelPoint);
    return init();
}

void HitDetectHelper1::HitDetectHelperNode::reset() {
    pixel_ = {};
    setPixelRead(false);
}

void HitDetectHelper1::HitDetectHelperNode::draw(Renderer& renderer, const Affine&) {
    // Reading here directly would come before the queued drawing has run.
    renderer.addCommand([this] { readPixel(); });
}

void HitDetectHelper1::HitDetectHelperNode::readPixel() {
    setPixelRead(true);
    pixel_ = readBackPixel(static_cast<int>(getPixelPoint().x), static_cast<int>(getPixelPoint().y));
}

std::uint8_t HitDetectHelper1::HitDetectHelperNode::getPixelValue(unsigned index) const {
    if (!getPixelRead()) reportAssertion("Pixel not read yet.");
    if (index < pixel_.size()) return pixel_[index];
    reportAssertion("Out of bounds.");
    return 0;
}

}  // namespace brisquel
