#pragma once

#include <array>
#include <cstdint>

#include "Classes/Design.h"

namespace brisquel {

/// Tells whether a touch hits a node. Call it from a touch handler.
class HitDetectHelper1 {
public:
    /// Reads one pixel back when the renderer comes to it.
    class HitDetectHelperNode : public Node {
    public:
        static std::shared_ptr<HitDetectHelperNode> create(Vec2 pixelPoint);
        bool initWithPixelPoint(Vec2 pixelPoint);

        /// Forgets the last pixel.
        void reset();
        void readPixel();
        /// Byte 0 to 3 of the pixel: R, G, B, A.
        std::uint8_t getPixelValue(unsigned index) const;

        bool getPixelRead() const { return pixelRead_; }
        void setPixelRead(bool read) { pixelRead_ = read; }
        Vec2 getPixelPoint() const { return pixelPoint_; }
        void setPixelPoint(Vec2 point) { pixelPoint_ = point; }

    protected:
        void draw(Renderer& renderer, const Affine& nodeToWindow) override;

    private:
        std::array<std::uint8_t, 4> pixel_{};
        bool pixelRead_ = false;
        Vec2 pixelPoint_;
    };

    /// With a margin above 0 the box decides; otherwise the touch must also be on a pixel that is not fully clear.
    static bool hitTest(Node* node, const Touch& touch, float extraW, float extraH);
    /// Whether the touch is in the node's own box, widened to the right and upwards by the margins.
    static bool hitTestJustBounds(Node* node, const Touch& touch, float extraW, float extraH);
    /// Whether the node or one of its children draws anything under the touch.
    static bool hitTestJustPixels(Node* node, const Touch& touch);

private:
    // Made by the first pixel test and kept for the life of the process.
    static inline RenderTarget* _sharedRenderTexture = nullptr;
    static inline std::shared_ptr<HitDetectHelperNode> _helperNode;
};

}  // namespace brisquel
