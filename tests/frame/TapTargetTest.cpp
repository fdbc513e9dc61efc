// The buttons that a child taps, measured as the screen shows them: a tap lands inside a button's box.
#include <functional>

#include "tests/harness/GameTest.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/WaterMoves.h"

namespace brisquel {
namespace {

/// Wherever the layout leaves room, a button is at least this wide and high, in units as wide as they are high: the
/// window's design space is stretched over the screen, so its units are as wide as the screen's 768th part.
constexpr float kSmallestTarget = 88;

Vec2 shownSize(const Node* button, PixelSize device) {
    const Vec2 size = button->toWindow().bounds({{}, button->size()}).size;
    const float stretch = (device.height / 1024.0f) / (device.width / 768.0f);
    return {size.x, size.y * stretch};
}

struct Button {
    std::string picture;
    std::function<void(Player&)> open;
};

void openTilePair(Player& player) {
    tilepair::openLevel(player, 1);
}

void openWater(Player& player) {
    water_moves::launchToLevel(player, 0, 0);
}

const Button kButtons[] = {
    {"p_setting_btn.png", openTilePair}, {"p_hint_btn.png", openTilePair}, {"p_snow_btn.png", openTilePair},
    {"1b_setting_btn.png", openWater},   {"1b_suffle_btn.png", openWater}, {"1b_undo_btn.png", openWater},
    {"1theme_btn.png", openWater},
};

class TapTargetTest : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    TapTargetTest() : GameTest() { setDevice(GetParam()); }
};

TEST_P(TapTargetTest, EveryButtonIsBigEnoughForAChildsFinger) {
    for (const Button& button : kButtons) {
        SCOPED_TRACE(button.picture);
        button.open(*this);
        const Vec2 size = shownSize(sprite(button.picture), GetParam());
        EXPECT_GE(size.x, kSmallestTarget);
        EXPECT_GE(size.y, kSmallestTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, TapTargetTest, testing::Values(kPhone, kTallPhone),
                         [](const auto& device) { return device.param == kPhone ? "Phone" : "TallPhone"; });

}  // namespace
}  // namespace brisquel
