// The buttons that a child taps, measured as the screen shows them: a tap lands inside a button's box.
#include <algorithm>
#include <functional>

#include "tests/harness/GameTest.h"
#include "tests/harness/PopItMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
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

/// The share of a picture, across and up, that its lowest drawing takes: the opaque pixels round its middle column
/// from the bottom up to the first clear gap.
Vec2 lowestDrawingShare(const Image& image) {
    const int width = image.size.width;
    const auto isInked = [&](int x, int y) { return image.bytes[(y * width + x) * 4 + 3] > 127; };
    int bottom = image.size.height - 1;
    while (bottom > 0 && !isInked(width / 2, bottom)) --bottom;
    int top = bottom;
    int left = width;
    int right = -1;
    for (; top >= 0 && isInked(width / 2, top); --top) {
        for (int x = 0; x < width; ++x) {
            if (!isInked(x, top)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {float(right - left + 1) / width, float(bottom - top) / image.size.height};
}

struct Button {
    std::string picture;
    std::function<void(Player&)> open;
    /// Where the button is tapped, when that is not its own picture.
    std::function<const Node*(const Player&)> hitArea = nullptr;
    /// For a picture that carries more than the button: the share of it that the button takes.
    std::function<Vec2(const Image&)> buttonShare = nullptr;
};

void openTilePair(Player& player) {
    tilepair::openLevel(player, 1);
}

void openWater(Player& player) {
    water_moves::launchToLevel(player, 0, 0);
}

/// The board of sixteen tubes, which are drawn smaller than any other board's; its last tube is locked.
void openSixteenTubes(Player& player) {
    water_moves::launchToLevel(player, 4, 136);
}

/// The trade table, or the pop-it board, with its strip of boxes in place.
void openTrade(Player& player) {
    player.launchToMenu();
    trade::open(player);
    player.wait(1.2);
}

void openPopIt(Player& player) {
    player.launchToMenu();
    popit_moves::open(player);
    player.wait(1.2);
}

/// The invisible area that takes the taps on a locked box's button: it is twice as wide as its picture.
const Node* unlockArea(const Player& player) {
    for (const Sprite* area : player.findAll<Sprite>()) {
        const bool isOnShownStrip = area->parent()->scale().x != 0;
        if (area->picture() == "obj_no_btn_1.png" && area->scale().x == 2 && area->opacity() > 0 && isOnShownStrip) {
            return area;
        }
    }
    throw std::runtime_error("no unlock area");
}

const Button kButtons[] = {
    {"p_setting_btn.png", openTilePair},
    {"p_hint_btn.png", openTilePair},
    {"p_snow_btn.png", openTilePair},
    {"1b_setting_btn.png", openWater},
    {"1b_suffle_btn.png", openWater},
    {"1b_undo_btn.png", openWater},
    {"1theme_btn.png", openWater},
    // The tube takes the tap, and the video button under its padlock shows where.
    {"4_tube_video_icon.png", openSixteenTubes, nullptr, lowestDrawingShare},
    // A locked box's button, and the area that takes its taps.
    {"trade_obj_", openTrade},
    {"trade_obj_", openTrade, unlockArea},
    {"trade_obj_", openPopIt},
    {"trade_obj_", openPopIt, unlockArea},
};

class TapTargetTest : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    TapTargetTest() : GameTest() { setDevice(GetParam()); }
};

TEST_P(TapTargetTest, EveryButtonIsBigEnoughForAChildsFinger) {
    for (const Button& button : kButtons) {
        SCOPED_TRACE(button.picture);
        button.open(*this);
        const Node* target = button.hitArea ? button.hitArea(*this) : sprite(button.picture);
        Vec2 size = shownSize(target, GetParam());
        if (button.buttonShare) {
            const Vec2 share = button.buttonShare(Image::load(button.picture));
            size = {size.x * share.x, size.y * share.y};
        }
        EXPECT_GE(size.x, kSmallestTarget);
        EXPECT_GE(size.y, kSmallestTarget);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, TapTargetTest, testing::Values(kPhone, kTallPhone),
                         [](const auto& device) { return device.param == kPhone ? "Phone" : "TallPhone"; });

}  // namespace
}  // namespace brisquel
