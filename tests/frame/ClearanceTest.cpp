// What stands clear of what, measured as the screen draws it: the drawn pixels of pictures, where the screen puts them.
#include <algorithm>
#include <functional>

#include "Classes/BubbleJigsaw.h"
#include "Classes/Screen.h"
#include "Classes/TradeSeat.h"
#include "engine/scene/Particles.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/PopItMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/TradeMoves.h"
#include "tests/harness/WaterMoves.h"

namespace brisquel {
namespace {

/// How far a plate keeps from the screen's edges, so that a phone's rounded corner leaves it whole.
constexpr float kEdgeMargin = 12;

/// The box of a picture's pixels that are more opaque than not, as a share of the picture from its lower left.
Rect drawnShare(const std::string& picture) {
    const Image image = Image::load(picture);
    const int width = image.size.width;
    const int height = image.size.height;
    // These start out crossed over, so the first pixel found sets all four, and a `right` still at
    // -1 means that none was found.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel takes four bytes, the last of which is its opacity.
            if (image.bytes[(y * width + x) * 4 + 3] <= 127) continue;
            left = std::min(left, x);
            // The far edges are exclusive: a single pixel at x = 3 gives left 3 and right 4, a
            // width of 1.
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right < 0) return {};
    // Rows are counted from the top, the result from the bottom. In a picture 100 high with rows
    // 10 to 29 drawn, top is 10 and bottom 30, which gives an origin of 0.7 and a height of 0.2.
    return {{float(left) / width, float(height - bottom) / height},
            {float(right - left) / width, float(bottom - top) / height}};
}

/// Where a sprite's drawn pixels lie on the screen, in the device's pixels from its lower left.
Rect drawnBox(const Sprite* sprite, PixelSize device) {
    const Rect share = drawnShare(sprite->picture());
    const Vec2 size = sprite->size();
    const Rect local{{share.origin.x * size.x, share.origin.y * size.y},
                     {share.size.x * size.x, share.size.y * size.y}};
    // This takes in the transforms of the sprite and its parents. For a turned sprite it is the
    // upright box around the drawn part, which can be larger than the drawing.
    const Rect window = sprite->toWindow().bounds(local);
    // The window measures 768 by 1024 units whatever the device, and each axis is scaled on its
    // own: a device 1536 wide has 2 pixels to the unit across.
    const Vec2 perUnit{device.width / 768.0f, device.height / 1024.0f};
    return {{window.origin.x * perUnit.x, window.origin.y * perUnit.y},
            {window.size.x * perUnit.x, window.size.y * perUnit.y}};
}

/// Whether two boxes overlap by more than a touch.
bool overlap(const Rect& one, const Rect& other) {
    // The comparisons are strict, so boxes that share just an edge do not overlap: one ending at x
    // = 10 is clear of one starting there.
    return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
           other.bottom() < one.top();
}

class ClearanceTest : public GameTest, public testing::WithParamInterface<PixelSize> {
public:
    // Public, because the plates' functions call it through a ClearanceTest&, and a derived test
    // may not reach a protected member that way.
    void openTangram() {
        launchToMenu();
        store().setBool("isBblTanDemo", true);
        // createScene takes no arguments, so the level is chosen through these globals, which must
        // be set before it runs.
        whichBblLevel = 0;
        whichSubLevel = 0;
        cutTo(BubbleJigsaw::createScene());
        waitForInput();
    }

protected:
    // Runs before any test body, so the game is launched with the device's size already in place.
    ClearanceTest() : GameTest() { setDevice(GetParam()); }

    Rect drawn(const Sprite* sprite) const { return drawnBox(sprite, GetParam()); }
    Rect drawn(const std::string& picture) const { return drawn(sprite(picture)); }
};

// A picture to measure and the way to the screen that shows it. The same picture may be listed
// several times, once for each screen it appears on.
struct Plate {
    std::string picture;
    std::function<void(ClearanceTest&)> open;
};

TEST_P(ClearanceTest, EveryPlateStandsClearOfTheScreensEdges) {
    const Plate plates[] = {
        {"coin_btn.png", [](ClearanceTest& test) { test.launchToMenu(); }},
        {"coin_btn.png",
         [](ClearanceTest& test) {
             test.launchToMenu();
             trade::open(test);
         }},
        {"coin_btn.png",
         [](ClearanceTest& test) {
             test.launchToMenu();
             trade::open(test);
             trade::makeDeal(test);
             trade::waitForOverlay(test);
         }},
        {"coin_btn.png",
         [](ClearanceTest& test) {
             test.launchToMenu();
             popit_moves::open(test);
         }},
        {"timer_btn.png", [](ClearanceTest& test) { tilepair::openLevel(test, 1); }},
        {"gems_btn.png", [](ClearanceTest& test) { tilepair::openLevel(test, 1); }},
        {"gems_btn.png",
         [](ClearanceTest& test) {
             tilepair::openLevel(test, 1);
             tilepair::winLevel(test);
         }},
        {"b_hint_round.png", [](ClearanceTest& test) { test.openTangram(); }},
        {"h_coin_btn.png",
         [](ClearanceTest& test) {
             water_moves::launchToLevel(test, 0, 0);
             water_moves::winLevel(test);
         }},
        {"h_coin_btn.png",
         [](ClearanceTest& test) {
             water_moves::launchToLevel(test, 0, 0);
             water_moves::openThemeChooser(test);
         }},
    };
    const PixelSize device = GetParam();
    for (const Plate& plate : plates) {
        SCOPED_TRACE(plate.picture);
        plate.open(*this);
        // Gives whatever moves in on the new screen a second to settle before it is measured.
        wait(1.0);
        const Rect box = drawn(plate.picture);
        // Both the box and the margin are in device pixels. The left, right and top edges are the
        // ones measured.
        EXPECT_GE(box.left(), kEdgeMargin);
        EXPECT_LE(box.right(), device.width - kEdgeMargin);
        EXPECT_LE(box.top(), device.height - kEdgeMargin);
    }
}

TEST_P(ClearanceTest, TheFirstTradesBeckoningButtonsLeaveTheirLabelsClear) {
    const auto expectLabelsClear = [this](std::initializer_list<TradeAnswer> answers) {
        // A whole beat of the pulse, frame by frame.
        for (int frame = 0; frame < 60; ++frame) {
            for (const TradeAnswer answer : answers) {
                SCOPED_TRACE(answer);
                // The answer's number picks both pictures, so each button is compared with its own
                // label.
                const Rect button = drawn(format("down_btn_%d.png", answer));
                const Rect label = drawn(format("down_tex_%d.png", answer));
                ASSERT_FALSE(overlap(button, label)) << "at frame " << frame;
            }
            waitFrames(1);
        }
    };
    launchToMenu();
    trade::open(*this);
    trade::offer(*this, {0, 1});
    expectLabelsClear({kAsk});
    trade::ask(*this);
    // The buttons for the second pair of answers fade in, and the beat is measured once they are
    // fully shown.
    waitUntil([this] { return sprite("down_btn_0.png")->opacity() == 255; });
    expectLabelsClear({kRefuse, kDeal});
}

TEST_P(ClearanceTest, TheButtonsOnLockedBoxesStandInsideTheStrip) {
    for (const bool isTrade : {true, false}) {
        SCOPED_TRACE(isTrade ? "trade" : "pop-it");
        launchToMenu();
        isTrade ? trade::open(*this) : popit_moves::open(*this);
        wait(1.2);
        const Rect strip = drawn("panel.png");
        int measured = 0;
        for (const Sprite* button : sprites("trade_obj_")) {
            // Three levels up is the node whose width is scaled to 0 while its strip is hidden;
            // buttons on such a strip are left out, as are fully transparent ones.
            const bool isOnShownStrip = button->parent()->parent()->parent()->scale().x != 0;
            if (button->opacity() == 0 || !isOnShownStrip) continue;
            const Rect box = drawn(button);
            EXPECT_GE(box.bottom(), strip.bottom());
            EXPECT_LE(box.top(), strip.top());
            ++measured;
        }
        // Without this, the test would pass with every button skipped and nothing measured.
        EXPECT_GT(measured, 0);
    }
}

TEST_P(ClearanceTest, SnowOnAFrozenBoardMeltsAboveTheBoosters) {
    tilepair::openLevel(*this, 1);
    tap("p_snow_btn.png");
    wait(1.0);
    const Particles* snow = nullptr;
    for (const Particles* each : findAll<Particles>()) {
        // Particles nodes with no living flakes are passed over, so the one found is really
        // snowing.
        if (each->particleCount() > 0) snow = each;
    }
    ASSERT_NE(snow, nullptr);

    // The farthest a flake can fall, at its greatest speed for its longest life.
    const ParticleRecipe recipe = ParticleRecipe::load("snowParticles.plist");
    const float longestLife = recipe.life + recipe.lifeVariance;
    // Distance is speed times time plus half the pull times time squared. At a speed of 60, a life
    // of 3 and a gravity of -20, that is 180 + 90 = 270. Gravity that pulls upwards counts as 0,
    // so it cannot shorten the fall.
    const float fall = (recipe.speed + recipe.speedVariance) * longestLife +
                       std::max(0.0f, -recipe.gravity.y) * longestLife * longestLife / 2;
    const float radius = (recipe.startSize + recipe.sizeVariance) / 2;
    // Starts from the lowest point where a flake can appear and takes off half the largest flake,
    // so it is the flake's lower edge that must stay clear.
    const Vec2 lowest = recipe.origin - Vec2(0, recipe.spread.y + fall + radius);
    const float perUnit = GetParam().height / 1024.0f;
    // The recipe's point is in the node's own units, so it is brought to device pixels, the
    // measure that drawn() uses.
    const float lowestY = snow->toWindow().apply(lowest).y * perUnit;
    for (const std::string picture : {"p_progress_bar.png", "p_hint_btn.png", "p_snow_btn.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_GE(lowestY, drawn(picture).top());
    }
}

// Names must differ within a suite, so a third device would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Devices, ClearanceTest, testing::Values(kPhone, kTallPhone),
                         [](const auto& device) { return device.param == kPhone ? "Phone" : "TallPhone"; });

}  // namespace
}  // namespace brisquel
