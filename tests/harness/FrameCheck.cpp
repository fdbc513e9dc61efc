/*
 * Checks partial redrawing against whole redrawing. After a frame that was drawn only in boxes, it
 * keeps the pixels, makes the renderer forget what it showed, renders the scene again without
 * advancing the clock and counts the pixels that differ. TearDown judges the totals of the whole
 * game.
 */
#include "tests/harness/FrameCheck.h"

#include <cstring>

namespace brisquel {
namespace {

/// Whether two frames draw with the same textures, holding the same pixels: what differs between them then is how the
/// frame was drawn.
bool drawsTheSamePictures(const Frame& one, const Frame& other) {
    return std::ranges::equal(one.batches, other.batches, [](const Batch& first, const Batch& second) {
        return first.texture == second.texture && first.stamp == second.stamp;
    });
}

}  // namespace

std::string nameOf(const testing::TestParamInfo<FrameKeeping>& keeping) {
    const auto [device, byTheWindow] = keeping.param;
    return std::string(device == kPhone ? "Phone" : "TallPhone") +
           (byTheWindow ? "KeptByTheWindow" : "KeptByTheRenderer");
}

FrameCheckTest::FrameCheckTest() {
    setDevice(std::get<0>(GetParam()));
    Director::get().renderer().setWindowBuffers(&buffers);
}

FrameCheckTest::~FrameCheckTest() {
    // The fake buffers are destroyed right after this body, before the base class clears the
    // Director, so the renderer must let go of them here.
    Director::get().renderer().setWindowBuffers(Director::get().view());
}

void FrameCheckTest::makeFrame() {
    GameTest::makeFrame();
    Director& director = Director::get();
    Renderer& renderer = director.renderer();
    director.render();
    if (!renderer.flush()) return;
    const Rect whole{{}, director.view()->viewport().size};
    if (renderer.redrawn() == std::vector{whole}) return;
    // The results of the partial frame have to be taken before the second flush replaces them.
    const Frame drawn = renderer.lastFrame();
    const bool isCopying = renderer.copiedBoxes() > 0;
    const Image inBoxes = renderer.shownPixels();
    renderer.forgetShown();
    director.render();
    renderer.flush();
    // A picture whose pixels came meanwhile makes another frame.
    if (!drawsTheSamePictures(drawn, renderer.lastFrame())) return;
    ++partialFrames;
    copyingFrames += isCopying;
    const Image drawnWhole = renderer.shownPixels();
    int pixels = 0;
    // A pixel is four bytes and counts once, however many of its channels differ.
    for (std::size_t at = 0; at < drawnWhole.bytes.size(); at += 4) {
        pixels += std::memcmp(&drawnWhole.bytes[at], &inBoxes.bytes[at], 4) != 0;
    }
    if (pixels > 0) differing.push_back(format("at %.2f s, %d pixels", now(), pixels));
}

void FrameCheckTest::TearDown() {
    GameTest::TearDown();
    // Without these two checks a test would pass even if it had compared no partial or copying
    // frame at all.
    EXPECT_GT(partialFrames, 0);
    EXPECT_GT(copyingFrames, 0);
    EXPECT_THAT(differing, testing::IsEmpty()) << "of " << partialFrames << " frames drawn in boxes";
}

}  // namespace brisquel
