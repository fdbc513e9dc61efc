#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "tests/harness/FakeWindowBuffers.h"
#include "tests/harness/GameTest.h"

namespace brisquel {

/// A device, and whether the window keeps its pixels from one frame to the next or the renderer keeps them.
using FrameKeeping = std::tuple<PixelSize, bool>;
inline const auto kFrameKeepings = testing::Combine(testing::Values(kPhone, kTallPhone), testing::Bool());
std::string nameOf(const testing::TestParamInfo<FrameKeeping>& keeping);

/// A game played with every frame drawn for the window, as the app draws it. Each frame that is drawn only in the boxes
/// that changed is drawn whole again and compared, pixel for pixel.
class FrameCheckTest : public GameTest, public testing::WithParamInterface<FrameKeeping> {
protected:
    FrameCheckTest();
    ~FrameCheckTest() override;
    void makeFrame() override;
    void TearDown() override;

    FakeWindowBuffers buffers{std::get<1>(GetParam()) ? FakeWindowBuffers::Kind::Keeping
                                                      : FakeWindowBuffers::Kind::Silent};
    int partialFrames = 0;
    /// Of those, the ones with a box drawn over a copy of the layers that stayed beneath it.
    int copyingFrames = 0;
    /// Of those, the ones whose pixels differ from the whole frame's, with how many pixels differ.
    std::vector<std::string> differing;
};

}  // namespace brisquel
