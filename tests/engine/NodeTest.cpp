/*
 * Checks nodes by what shows from outside: geometry, colours drawn, draw calls, texture memory and
 * logged errors. Tests put nodes on the fixture's scene, which is already running, let time pass
 * with wait or tap, and draw with snapshot or colourAt before they judge pixels or draw calls. The
 * frame is 768 x 1024 like the design space, so a design unit is a pixel unless a test resizes the
 * frame. Texture memory is a single shared count, so tests compare it with an earlier reading of
 * their own.
 */
#include <algorithm>
#include <array>

#include "tests/engine/EngineTest.h"

namespace brisquel {
namespace {

using NodeTest = EngineTest;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST_F(NodeTest, ChildrenCountFromTheCornerOfAParentThatTurnsClockwiseAboutItsCentre) {
    Sprite* plate = addSprite(scene.get(), "coin_btn.png", {300, 400});
    ASSERT_EQ(plate->size(), Vec2(168, 64));
    expectNear(pointIn(plate, {0, 0}), {216, 368});

    // Local (168, 32) is the middle of the right edge, 84 from the centre. Doubled and turned
    // clockwise it lies 168 below the centre, at y = 232. The box is then 2 x 64 wide and 2 x 168
    // high.
    plate->setRotation(90);
    plate->setScale(2);
    expectNear(pointIn(plate, {168, 32}), {300, 232});
    expectNear(plate->fromWindow({300, 232}), {168, 32});
    expectNear(plate->boundingBox().origin, {236, 232});
    expectNear(plate->boundingBox().size, {128, 336});
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer* layer = scene->add<Layer>();
    layer->setPosition({10, 0});
    // Halved about the middle at y = 512, the height of 1024 runs from 256 to 768, while x only
    // shifts by 10.
    layer->setScale({1, 0.5f});
    expectNear(pointIn(layer, {0, 0}), {10, 256});
    expectNear(pointIn(layer, {768, 1024}), {778, 768});
}

TEST_F(NodeTest, ABoxIncludesItsEdgesAndAtScaleZeroIsAPointThatNoTouchHits) {
    Sprite* plate = addSprite(scene.get(), "coin_btn.png", {300, 400});
    plate->setVisible(false);
    EXPECT_TRUE(plate->boundingBox().contains({384, 432}));
    EXPECT_FALSE(plate->boundingBox().contains({384.1f, 432}));

    // The box shrinks to the point (300, 400). contains refuses even that point, while meets
    // accepts an area whose corner touches it, but not one that ends at x = 299.
    plate->setScale(0);
    EXPECT_FALSE(plate->boundingBox().contains({300, 400}));
    EXPECT_TRUE(plate->boundingBox().meets({{275, 375}, {25, 25}}));
    EXPECT_FALSE(plate->boundingBox().meets({{274, 375}, {25, 25}}));
}

TEST_F(NodeTest, ChildrenDrawByZOrderThenByAgeAndOwnTheirOpacity) {
    ColorLayer* parent = addBlock(scene.get(), kRed, {{0, 0}, {100, 100}});
    addBlock(parent, kGreen, {{0, 0}, {200, 100}}, -1);
    EXPECT_EQ(colourAt(50, 50), kRed);
    parent->setOpacity(0);
    EXPECT_EQ(colourAt(50, 50), kGreen);

    ColorLayer* older = addBlock(parent, kBlue, {{0, 0}, {100, 100}}, 1);
    addBlock(parent, kWhite, {{0, 0}, {100, 100}}, 1);
    EXPECT_EQ(colourAt(50, 50), kWhite);
    // Setting the z order that a node already has still puts it in front of its equals, as if it
    // were the youngest.
    older->setZOrder(1);
    EXPECT_EQ(colourAt(50, 50), kBlue);
}

TEST_F(NodeTest, ANodeMayRemoveItsParentFromItsOwnCallBackTimerOrTouchHandler) {
    // Each way hands remove to the child, so the parent goes while the child's own code is
    // running. In the sequence, the step after the removal must not run.
    const std::vector<std::function<void(Node*, std::function<void()>)>> ways{
        [](Node* node, auto remove) { node->run(sequence(call(remove), call([] { FAIL(); }))); },
        [](Node* node, auto remove) { node->scheduleEveryFrame("remove", remove); },
        [](Node* node, auto remove) { node->setTouchListener({[=](const Touch&) { return remove(), true; }}); },
    };
    for (const auto& way : ways) {
        Node* parent = scene->add<Node>();
        const std::weak_ptr<Node> watched = parent->weak_from_this();
        way(parent->add<Node>(), [parent] {
            parent->removeFromParent();
            // Touches the parent after its removal: it has to outlive the call back that removed
            // it, and yet be gone once the tap is over.
            parent->setTag(1);
        });
        parent->add<Node>()->scheduleOnce("sibling", 0, [] { FAIL(); });
        tap(kCentre);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(NodeTest, OneTextureIsOneDrawCallAndWhatCannotBeSeenIsNone) {
    for (int i = 0; i < 20; ++i) {
        addSprite(scene.get(), "star_1.png", {30 * i, 500});
        // Hidden, transparent, shrunk to nothing or parked, these come between the star_1 sprites
        // in drawing order and must not split their single draw call.
        addSprite(scene.get(), "star_2.png", kCentre)->setVisible(false);
        addSprite(scene.get(), "star_2.png", kCentre)->setOpacity(0);
        addSprite(scene.get(), "star_2.png", kCentre)->setScale(0);
        addSprite(scene.get(), "star_2.png", parkingSpot());
    }
    snapshot();
    EXPECT_EQ(director.renderer().drawCalls(), 1);
}

TEST_F(NodeTest, PicturesThatNoSceneUsesAreFreed) {
    const std::size_t before = Texture::bytesInUse();
    addSprite(scene.get(), "title.png", kCentre);
    snapshot();
    EXPECT_GT(Texture::bytesInUse(), before);

    // The fixture's own pointer would keep the old scene alive, and the picture with it, so it is
    // replaced before the fade.
    scene = std::make_shared<Scene>();
    fadeTo(scene);
    wait(0.5);
    snapshot();
    wait(0.6);
    EXPECT_EQ(Texture::bytesInUse(), before);
}

TEST_F(NodeTest, LargePicturesLoadAheadOnceFramesAreDrawnAndDoNotPileUp) {
    const std::size_t before = Texture::bytesInUse();
    scene->add<Layer>()->expectPicture("title.png");
    wait(1);
    EXPECT_FALSE(Texture::isLoadingAhead());
    // The snapshot must come before the check: loading starts only once a frame is drawn, so a
    // check at the top would end the loop at once.
    do {
        snapshot();
    } while (Texture::isLoadingAhead());
    EXPECT_GT(Texture::bytesInUse(), before);

    Sprite* background = addSprite(scene.get(), "m_bg.png", kCentre);
    for (const char* picture : {"p_bg.png", "bg_1.png", "bg_w_1.png", "bg_pa.png", "pop_it_bg.png"}) {
        background->setPicture(picture);
        snapshot();
    }
    EXPECT_LT(Texture::bytesInUse() - before, 80'000'000);
}

TEST_F(NodeTest, ASmallWindowNeedsAQuarterOfTheMemoryForTheSameLookAndALargerOneGetsTheRest) {
    addSprite(scene.get(), "title.png", kCentre);
    // Read after the sprite is added but before a frame is drawn, so the differences below count
    // what the snapshots bring in.
    const std::size_t before = Texture::bytesInUse();
    const auto snapshotAt = [this](PixelSize frame) {
        director.view()->setFrameSize(frame);
        return snapshot();
    };
    const Image coarse = snapshotAt({540, 720});
    const std::size_t coarseBytes = Texture::bytesInUse() - before;
    snapshotAt(kPhone);
    EXPECT_NEAR(Texture::bytesInUse() - before, 4 * coarseBytes, 1000);
    const auto isAlike = [](int first, int second) { return std::abs(first - second) <= 2; };
    EXPECT_TRUE(std::ranges::equal(snapshotAt({540, 720}).bytes, coarse.bytes, isAlike));
}

TEST_F(NodeTest, SpritesFlipAndBarsShowTheirShare) {
    const auto isCoin = [](Color colour) { return colour.r > 200 && colour.b < 120; };
    Sprite* plate = addSprite(scene.get(), "coin_btn.png", {300, 400});
    EXPECT_TRUE(isCoin(colourAt(350, 400)));
    plate->setFlipped(true, false);
    EXPECT_TRUE(isCoin(colourAt(250, 400)));
    EXPECT_FALSE(isCoin(colourAt(350, 400)));
    plate->removeFromParent();

    using enum ProgressBar::Grows;
    // Half way through, the bar's edge lies at the centre. For Up, the point 10 below it is drawn
    // and the one 10 above is still black; the other directions mirror this.
    for (const auto& [direction, x, y] : {std::tuple(Up, 0, -10), {Down, 0, 10}, {Right, -10, 0}}) {
        ProgressBar* bar = scene->add<ProgressBar>("coin_btn.png", direction);
        bar->setPosition({300, 400});
        bar->run(progressTo(1, 100));
        wait(0.5);
        EXPECT_NE(colourAt(300 + x, 400 + y), kBlack);
        EXPECT_EQ(colourAt(300 - x, 400 - y), kBlack);
        bar->removeFromParent();
    }
}

TEST_F(NodeTest, LabelsAreTintedOutlinedAndAligned) {
    addBlock(scene.get(), kBlue, {{}, kDesignSize});
    const auto colours = [this](const TextStyle& style, const std::string& text, int y) {
        Label* label = addLabel(scene.get(), text, style, kCentre, kRed);
        const Image image = snapshot();
        label->removeFromParent();
        std::string row;
        for (int x = 0; x < image.size.width; ++x) {
            const auto* pixel = &image.bytes[4 * (y * image.size.width + x)];
            // R is the red of the text, # the black of an outline, and a dot the blue behind or a
            // blend. Unlike in colourAt, y counts rows from the top.
            row += pixel[0] > 250 ? 'R' : pixel[0] + pixel[2] < 5 ? '#' : '.';
        }
        return row;
    };
    using testing::ContainsRegex;
    EXPECT_THAT(colours({kGameFont, 200}, "I", 512), ContainsRegex("^\\.+R+\\.+$"));
    EXPECT_THAT(colours({.font = kGameFont, .size = 200, .outline = 6}, "I", 512), ContainsRegex("#+\\.*R+\\.*#+"));
    EXPECT_GT(std::ranges::count(colours({.font = kGameFont, .size = 200, .bold = true}, "I", 512), 'R'),
              std::ranges::count(colours({kGameFont, 200}, "I", 512), 'R'));

    // Row 450 lies above the middle and so crosses the first line, where the first R is the left
    // edge of the I. The wider second line gives the alignment room to move it.
    const auto stemAt = [&](Alignment alignment) {
        return colours({.font = kGameFont, .size = 100, .alignment = alignment}, "I\nWWWW", 450).find('R');
    };
    EXPECT_LT(stemAt(Alignment::Left), 300);
    EXPECT_NEAR(stemAt(Alignment::Centre), 384, 15);
    EXPECT_GT(stemAt(Alignment::Right), 468);
}

TEST_F(NodeTest, ParticlesBurstOnceAndStayStoppedUntilRestarted) {
    Particles* burst = addStoppedParticles(scene.get(), "full_particle.plist", kCentre);
    wait(1);
    EXPECT_EQ(burst->particleCount(), 0);
    burst->restart();
    wait(1);
    snapshot();
    EXPECT_GT(burst->particleCount(), 20);
    EXPECT_EQ(director.renderer().drawCalls(), 1);
    wait(10);
    EXPECT_EQ(burst->particleCount(), 0);
}

// Every overlay that ends a round shows this sparkle over its words and buttons, so it keeps to the side margins.
TEST_F(NodeTest, TheOverlaySparkleTwinklesInBothSideMarginsAndNowhereElse) {
    constexpr int kMargin = 80;
    addStoppedParticles(scene.get(), "full_particle.plist", kCentre)->restart();
    std::array<int, 3> lit{};  // Left margin, middle, right margin.
    for (int moment = 0; moment < 8; ++moment) {
        wait(0.5);
        const Image image = snapshot();
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 0; x < image.size.width; ++x) {
                const auto* pixel = &image.bytes[4 * (y * image.size.width + x)];
                // Too dim to count as lit, so a faint glow in the middle does not fail the test.
                if (std::max({pixel[0], pixel[1], pixel[2]}) < 40) continue;
                ++lit[x < kMargin ? 0 : x < image.size.width - kMargin ? 1 : 2];
            }
        }
    }
    EXPECT_EQ(lit[1], 0);
    EXPECT_GT(lit[0], 1000);
    EXPECT_GT(lit[2], 1000);
    // A quarter of the sum lets one margin have up to 5/3 of the other: 3000 against 5000 just
    // passes.
    EXPECT_NEAR(lit[0], lit[2], (lit[0] + lit[2]) / 4);
}

TEST_F(NodeTest, AMissingOrBrokenAssetIsLoggedOnceAndYieldsAnEmptyNode) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(scene->add<Sprite>("none.png")->size(), Vec2());
        EXPECT_EQ(scene->add<Sprite>("pop.mp3")->size(), Vec2());
        EXPECT_EQ(scene->add<Label>("text", TextStyle{"none.ttf", 20})->size(), Vec2());
        scene->add<Particles>("title.png");
        wait(0.1);
        snapshot();
    }
    using testing::HasSubstr;
    // Two rounds ask for each asset twice, yet ElementsAre wants exactly four entries, in the
    // order of the first round.
    EXPECT_THAT(std::exchange(recorded.errors, {}),
                testing::ElementsAre(HasSubstr("none.png"), HasSubstr("pop.mp3"), HasSubstr("none.ttf"),
                                     HasSubstr("title.png")));
}

}  // namespace
}  // namespace brisquel
