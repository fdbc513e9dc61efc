#pragma once

#include "tests/harness/GameTest.h"

namespace brisquel {

/// A test of the engine alone, on an empty scene.
class EngineTest : public GameTest {
protected:
    EngineTest() {
        director.view()->setFrameSize({768, 1024});
        director.input().setEnabled(true);
        director.runScene(scene);
    }

    /// The colour drawn at a point of the design space.
    Color colourAt(int x, int y) {
        const Image image = snapshot();
        const auto* pixel = &image.bytes[4 * ((image.size.height - 1 - y) * image.size.width + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }

    static ColorLayer* addBlock(Node* parent, Color colour, const Rect& area, int zOrder = 0) {
        ColorLayer* block = parent->addChild(create<ColorLayer>(colour, 255, area.size), zOrder);
        block->setPosition(area.origin);
        return block;
    }

    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kGreen{0, 255, 0};
    static constexpr Color kBlue{0, 0, 255};

    Director& director = Director::get();
    ScenePtr scene = std::make_shared<Scene>();
};

}  // namespace brisquel
