/*
 * Builds small frames from lists of quads and checks which boxes of pixels changedBoxes reports
 * between the frame shown and the next. Each row of the table is a Change with two frames from
 * frameOf and the expected boxes, and one parameterised test compares them. An answer of
 * std::nullopt means that the frame is drawn whole, an empty list that nothing has changed. A last
 * test covers differences that a list of quads cannot express.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/FrameChanges.h"
#include "engine/graphics/RenderTarget.h"

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into a nested unnamed
// namespace, so this one stays outside it.
void PrintTo(const Rect& box, std::ostream* out) {
    *out << "(" << box.left() << ", " << box.bottom() << ", " << box.size.x << " x " << box.size.y << ")";
}

namespace {

/// Of a frame of 128 x 128 pixels, whose pixel edges fall on exact positions.
constexpr float kSide = 128;

/// A quad of a frame: its texture, the pixels that it covers, and the clip that it is drawn in.
struct Drawing {
    Texture* texture = nullptr;
    Rect pixels;
    std::uint64_t stamp = 1;
    std::optional<Rect> clip;
};

/// The frame for the window that draws those, in order, a batch for each run of one texture.
Frame frameOf(const std::vector<Drawing>& quads, RenderTarget* alsoInto = nullptr) {
    Frame frame;
    if (alsoInto) frame.batches.push_back({.command = Pass{alsoInto, {{}, {kSide, kSide}}}});
    frame.batches.push_back({.command = Pass{nullptr, {{}, {kSide, kSide}}, 1}});
    std::optional<Rect> clip;
    for (const Drawing& quad : quads) {
        // A clip holds until the next one, so a quad without a clip after one that has it adds a
        // Clip of nullopt.
        if (quad.clip != clip) {
            clip = quad.clip;
            frame.batches.push_back({.command = Clip{clip}});
        }
        Batch* batch = &frame.batches.back();
        if (batch->texture != quad.texture || batch->stamp != quad.stamp) {
            frame.batches.push_back(
                {.texture = quad.texture, .stamp = quad.stamp, .firstVertex = static_cast<int>(frame.vertices.size())});
            // push_back may have moved the batches, so the pointer is taken anew before the count
            // is raised through it.
            batch = &frame.batches.back();
        }
        // From pixels to the range -1 to 1: pixel 8 becomes 8 / 64 - 1 = -0.875 and pixel 104
        // becomes 0.625, both exact in a float.
        const auto at = [](float x, float y) { return Vec2(x / (kSide / 2) - 1, y / (kSide / 2) - 1); };
        const Rect& area = quad.pixels;
        const Vec2 corners[]{at(area.left(), area.bottom()), at(area.right(), area.bottom()),
                             at(area.left(), area.top()), at(area.right(), area.top())};
        for (const int corner : {0, 1, 2, 2, 1, 3})
            frame.vertices.push_back({corners[corner], {}, {255, 255, 255, 255}});
        batch->vertexCount += 6;
    }
    return frame;
}

Texture plate({16, 16}, nullptr);
Texture coin({16, 16}, nullptr);
RenderTarget target({16, 16});

const Rect kLow{{8, 8}, {8, 8}};
const Rect kHigh{{104, 104}, {8, 8}};
// Its box spans 19 to 29 across and that of kLow 7 to 17. With so narrow a gap the two are
// expected as one box, 22 x 10 from (7, 7).
const Rect kNearLow{{20, 8}, {8, 8}};
/// The box of a quad over kLow, kHigh or kNearLow: a pixel more on each side.
const Rect kAboutLow{{7, 7}, {10, 10}};
const Rect kAboutHigh{{103, 103}, {10, 10}};

// The order of the boxes counts, since vectors compare element by element: for a quad moved far,
// the place where it is comes before the place where it was.
struct Change {
    std::string what;
    Frame shown;
    Frame next;
    std::optional<std::vector<Rect>> boxes;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.what;
}

class FrameChangesTest : public testing::TestWithParam<Change> {};

// In "most of the frame" the quad covers 10,000 of 16,384 pixels, about 61 %, and no boxes are
// expected. For two quads that swap places in the order, the box of one is enough.
INSTANTIATE_TEST_SUITE_P(
    , FrameChangesTest,
    testing::Values(Change{"nothing", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&plate, kLow}, {&coin, kHigh}}), std::vector<Rect>{}},
                    Change{"a quad moved far", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&plate, kHigh}, {&coin, kHigh}}), std::vector{kAboutHigh, kAboutLow}},
                    Change{"a quad moved near", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&plate, kNearLow}, {&coin, kHigh}}), std::vector{Rect{{7, 7}, {22, 10}}}},
                    Change{"new pixels in a texture", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&plate, kLow}, {&coin, kHigh, 2}}), std::vector{kAboutHigh}},
                    Change{"another texture", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&plate, kLow}, {&plate, kHigh}}), std::vector{kAboutHigh}},
                    Change{"a quad more", frameOf({{&plate, kLow}}), frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           std::vector{kAboutHigh}},
                    Change{"a quad fewer", frameOf({{&plate, kLow}, {&coin, kHigh}}), frameOf({{&coin, kHigh}}),
                           std::vector{kAboutLow}},
                    Change{"two quads in the other order", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&coin, kHigh}, {&plate, kLow}}), std::vector{kAboutLow}},
                    Change{"a clip about a quad", frameOf({{&plate, kLow}, {&coin, kHigh}}),
                           frameOf({{&plate, kLow}, {&coin, kHigh, 1, kHigh}}), std::vector{kAboutHigh}},
                    Change{"most of the frame", frameOf({{&plate, kLow}}), frameOf({{&plate, {{0, 0}, {100, 100}}}}),
                           std::nullopt},
                    Change{"a frame into a target as well, the same", frameOf({{&plate, kLow}}, &target),
                           frameOf({{&plate, kLow}}, &target), std::vector<Rect>{}},
                    Change{"a frame into a target as well, changed", frameOf({{&plate, kLow}}, &target),
                           frameOf({{&plate, kHigh}}, &target), std::nullopt}),
    [](const testing::TestParamInfo<Change>& change) {
        // GoogleTest takes only letters, digits and underscores here, and each name once: "a quad
        // more" becomes a_quad_more.
        std::string name = change.param.what;
        std::ranges::replace_if(
            name, [](char letter) { return !std::isalnum(letter); }, '_');
        return name;
    });

TEST_P(FrameChangesTest, BoxesAboutWhatDiffersWhereItWasAndWhereItIs) {
    EXPECT_EQ(changedBoxes(GetParam().shown, GetParam().next), GetParam().boxes);
}

// Two std::function objects cannot be compared, so a frame that holds one is expected to be drawn
// whole even against itself.
TEST(WholeFrameChangeTest, AnotherViewportOrAFunctionHasTheFrameDrawnWhole) {
    Frame frame = frameOf({{&plate, kLow}});
    Frame wider = frame;
    std::get<Pass>(wider.batches.front().command).viewport.size.x *= 2;
    EXPECT_EQ(changedBoxes(frame, wider), std::nullopt);
    Frame calling = frame;
    calling.batches.push_back({.command = std::function<void()>([] {})});
    EXPECT_EQ(changedBoxes(calling, calling), std::nullopt);
}

}  // namespace
}  // namespace engine
