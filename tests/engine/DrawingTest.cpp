#include "tests/engine/EngineTest.h"
#include "tests/harness/FakeWindowBuffers.h"

namespace brisquel {
namespace {

class DrawingTest : public EngineTest {
protected:
    /// Draws until the pictures loaded ahead, a sheet's among them, are all there, and then the frame that shows them.
    Image snapshotOnceLoaded() {
        do {
            snapshot();
        } while (Texture::isLoadingAhead());
        return snapshot();
    }
};

TEST_F(DrawingTest, AFrameForTheWindowThatShowsNothingNewIsNotDrawnAgain) {
    Renderer& renderer = director.renderer();
    const auto drawsWindow = [&] {
        director.render();
        return renderer.flush();
    };
    Sprite* plate = addSprite(scene.get(), "coin_btn.png", {300, 400});
    Label* count = addLabel(scene.get(), "12", 40, {300, 600});
    // The first frames hand GL the pixels, which changes what they draw.
    for (int frame = 0; frame < 3; ++frame) drawsWindow();
    EXPECT_FALSE(drawsWindow());
    EXPECT_EQ(renderer.drawCalls(), 0);

    const std::vector<std::function<void()>> changes{
        [&] { plate->setOpacity(200); },
        [&] { plate->setColor(kYellow); },
        [&] {
            plate->setPosition({301, 400});
        },
        [&] { plate->setPicture("star_1.png"); },
        // A new text of the same size may have the old one's address.
        [&] { count->setText("13"); },
        [&] { renderer.forgetShown(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(drawsWindow());
        drawsWindow();
        EXPECT_FALSE(drawsWindow());
    }

    // Pictures for other targets are drawn whatever they show, and leave the window's alone.
    const Image first = snapshot();
    EXPECT_EQ(snapshot().bytes, first.bytes);
    EXPECT_GT(renderer.drawCalls(), 0);
    EXPECT_FALSE(drawsWindow());
}

/// Where the window's last frame is kept: in a picture of the renderer's own, or in the window.
class KeptFrameTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    KeptFrameTest() { director.renderer().setWindowBuffers(&buffers); }
    ~KeptFrameTest() override { director.renderer().setWindowBuffers(director.view()); }

    FakeWindowBuffers buffers{GetParam() ? FakeWindowBuffers::Kind::Keeping : FakeWindowBuffers::Kind::Silent};
};

INSTANTIATE_TEST_SUITE_P(, KeptFrameTest, testing::Bool(), [](const testing::TestParamInfo<bool>& kept) {
    return kept.param ? "ByTheWindow" : "ByTheRenderer";
});

TEST_P(KeptFrameTest, AFrameThatChangesInAFewPlacesIsDrawnThereAloneToThePixelsOfAWholeFrame) {
    Renderer& renderer = director.renderer();
    const auto drawsWindow = [&] {
        director.render();
        return renderer.flush();
    };
    ColorLayer* background = addBlock(scene.get(), {40, 90, 160}, {{0, 0}, director.designSize()}, -1);
    Sprite* plate = addSprite(scene.get(), "coin_btn.png", {300, 400});
    Sprite* star = addSprite(scene.get(), "star_1.png", {330, 420}, 1);
    star->setOpacity(180);
    Label* count = addLabel(scene.get(), "12", 40, {300, 600});
    const Vec2 far{620, 900};
    addSprite(scene.get(), "coin_btn.png", far);
    for (int frame = 0; frame < 3; ++frame) drawsWindow();

    struct Change {
        const char* what;
        std::function<void()> make;
        bool isSmall = true;
    };
    const std::vector<Change> changes{
        {"a fainter plate", [&] { plate->setOpacity(200); }},
        {"a moved plate",
         [&] {
             plate->setPosition({320, 380});
         }},
        {"a plate over the star", [&] { plate->setZOrder(2); }},
        {"a new text", [&] { count->setText("13"); }},
        {"a picture more",
         [&] {
             addSprite(scene.get(), "star_1.png", {200, 300});
         }},
        {"a picture fewer", [&] { star->removeFromParent(); }},
        {"another background",
         [&] {
             background->setColor({90, 40, 160});
         },
         false},
    };
    for (const Change& change : changes) {
        change.make();
        // The first frame of a new picture hands GL its pixels, which changes what it draws.
        int frames = 0;
        for (; drawsWindow(); ++frames) {
            ASSERT_LT(frames, 3) << change.what;
            const std::vector<Rect> boxes = renderer.redrawn();
            const int drawCalls = renderer.drawCalls();
            const Image drawnThere = renderer.shownPixels();
            renderer.forgetShown();
            drawsWindow();
            const Image whole = renderer.shownPixels();
            ASSERT_EQ(renderer.redrawn().size(), 1);
            const auto [width, height] = renderer.redrawn().front().size;
            EXPECT_TRUE(drawnThere.bytes == whole.bytes) << change.what;
            if (!change.isSmall) {
                EXPECT_EQ(boxes, renderer.redrawn()) << change.what;
                continue;
            }
            // What stays as it was is not drawn again.
            const Vec2 farPixel{far.x * width / director.designSize().x, far.y * height / director.designSize().y};
            double area = 0;
            for (const Rect& box : boxes) {
                area += box.size.x * box.size.y;
                EXPECT_FALSE(box.left() <= farPixel.x && farPixel.x < box.right() && box.bottom() <= farPixel.y &&
                             farPixel.y < box.top())
                    << change.what;
            }
            EXPECT_GT(area, 0) << change.what;
            EXPECT_LT(area, 0.1 * width * height) << change.what;
            EXPECT_LE(drawCalls, renderer.drawCalls()) << change.what;
        }
        EXPECT_GT(frames, 0) << change.what;
    }
}

TEST_F(DrawingTest, EachPresentedFrameIsDrawnOverWhatTheBufferHoldsAsEglTellsItToThePixelsOfAWholeFrame) {
    Renderer& renderer = director.renderer();
    const auto drawsWindow = [&] {
        director.render();
        return renderer.flush();
    };
    addBlock(scene.get(), {40, 90, 160}, {{0, 0}, director.designSize()}, -1);
    Sprite* plate = addSprite(scene.get(), "coin_btn.png", {300, 400});
    Sprite* star = addSprite(scene.get(), "star_1.png", {330, 420}, 1);
    Label* count = addLabel(scene.get(), "12", 40, {300, 600});
    addSprite(scene.get(), "coin_btn.png", {620, 900});
    // A step moves the plate on, fades the star and now and then counts on.
    constexpr int kSteps = 8;
    const auto takeStep = [&](int step) {
        plate->setPosition({300.0f + 23 * step, 400});
        star->setOpacity(static_cast<std::uint8_t>(200 - 11 * step));
        count->setText(std::to_string(12 + step / 3));
    };
    // Each step drawn whole, as after the window lost what it showed.
    const auto wholeFrames = [&] {
        std::vector<std::vector<std::uint8_t>> wholes;
        for (int step = 0; step < kSteps; ++step) {
            takeStep(step);
            for (int frame = 0; frame < 3; ++frame) {
                renderer.forgetShown();
                drawsWindow();
            }
            wholes.push_back(renderer.shownPixels().bytes);
        }
        return wholes;
    };
    const Rect window = director.view()->viewport();
    const Rect whole{{}, window.size};

    using enum FakeWindowBuffers::Kind;
    struct Answer {
        const char* what;
        FakeWindowBuffers::Kind kind;
        int buffers = 0;
        bool takesDamage = false;
    };
    const std::vector<Answer> answers{
        {"pixels kept", Keeping},
        {"pixels lost, nothing told", Silent},
        {"pixels lost, damage taken", Silent, 0, true},
        {"two buffers of told age", Aged, 2},
        {"three buffers of told age, damage taken", Aged, 3, true},
    };
    for (const Answer& answer : answers) {
        FakeWindowBuffers buffers(answer.kind, answer.buffers, answer.takesDamage);
        renderer.setWindowBuffers(&buffers);
        const std::vector<std::vector<std::uint8_t>> wholes = wholeFrames();
        int frames = 0;
        int firstInBoxes = -1;
        int toldBoxes = 0;
        // The second round finds every buffer of a chain shown before.
        for (int round = 0; round < 2; ++round) {
            for (int step = 0; step < kSteps; ++step) {
                takeStep(step);
                std::vector<std::uint8_t> drawn;
                for (int frame = 0; frame < 3 && drawsWindow(); ++frame, ++frames) {
                    drawn = renderer.shownPixels().bytes;
                    if (firstInBoxes < 0 && renderer.redrawn() != std::vector{whole}) firstInBoxes = frames;
                    renderer.present();
                    // What changed since the last present, which lies in the window.
                    const std::vector<Rect>& told = buffers.told.back();
                    toldBoxes += !told.empty();
                    for (const Rect& box : told) {
                        EXPECT_TRUE(window.left() <= box.left() && box.right() <= window.right() &&
                                    window.bottom() <= box.bottom() && box.top() <= window.top())
                            << answer.what;
                    }
                }
                if (!drawn.empty()) {
                    EXPECT_TRUE(drawn == wholes[step]) << answer.what << ", step " << step;
                }
            }
        }
        EXPECT_GE(firstInBoxes, answer.buffers) << answer.what;
        EXPECT_GT(toldBoxes, 0) << answer.what;
        renderer.setWindowBuffers(director.view());
    }
}

TEST_F(DrawingTest, QuadsOfATextureDrawInOneCallWhereNothingBetweenMeetsThemToThePixelsOfTheirOrder) {
    const auto coin = Texture::load("coin_btn.png");
    const auto star = Texture::load("star_1.png");
    struct Placed {
        Texture* texture;
        Vec2 at;
        float scale = 1;
        float degrees = 0;
        Color tint = kWhite;
        std::uint8_t opacity = 255;
    };
    // Apart from each other but for the third coin, which lies over the first star, and a star far off that may be
    // drawn with the others whatever lies between. Tinted, translucent, turned and of different mipmaps.
    const std::vector<Placed> quads{
        {coin.get(), {100, 100}},
        {star.get(), {330, 100}, 1, 0, kRed},
        {coin.get(), {560, 100}, 0.4f, 30, kWhite, 150},
        {star.get(), {560, 400}, 0.7f},
        {coin.get(), {360, 130}, 1, 0, kGreen, 200},
        {star.get(), {100, 700}, 1.5f, 45},
    };
    const auto drawn = [&](bool isCut) {
        Renderer& renderer = director.renderer();
        RenderTarget target({768, 1024});
        renderer.beginTarget(target, {{}, director.designSize()}, 1);
        for (const Placed& quad : quads) {
            // A cut ends a run of batches, so each quad is drawn in its turn.
            if (isCut) renderer.setClip(std::nullopt);
            const Vec2 size = quad.texture->size();
            renderer.add(*quad.texture, Affine::of(quad.at, quad.degrees, {quad.scale, quad.scale}),
                         {.area = {size * -0.5f, size}, .tint = quad.tint, .opacity = quad.opacity});
        }
        renderer.flush();
        return std::pair{target.read(), renderer.drawCalls()};
    };
    drawn(false);
    const auto [inTurn, callsInTurn] = drawn(true);
    const auto [together, calls] = drawn(false);
    EXPECT_EQ(callsInTurn, 6);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(together.bytes == inTurn.bytes);
}

TEST_P(KeptFrameTest, AButtonThatPulsesOverLayersThatStayIsDrawnOverOneCopyOfThemToThePixelsOfAWholeFrame) {
    Renderer& renderer = director.renderer();
    const auto drawsWindow = [&] {
        director.render();
        return renderer.flush();
    };
    ColorLayer* background = addBlock(scene.get(), {40, 90, 160}, {{0, 0}, director.designSize()}, -1);
    addSprite(scene.get(), "coin_btn.png", {300, 400})->setScale(4);
    Sprite* star = addSprite(scene.get(), "star_1.png", {300, 400});
    star->setScale(0.5f);
    star->setOpacity(180);
    // Large enough to be worth a copy, and faint enough to show the star through it.
    constexpr float kScale = 2.5f;
    Sprite* button = addSprite(scene.get(), "coin_btn.png", {300, 400});
    button->setScale(kScale);
    button->setOpacity(200);
    addLabel(scene.get(), "12", 40, {300, 400});
    for (int frame = 0; frame < 3; ++frame) drawsWindow();

    struct Step {
        const char* what;
        std::function<void()> make;
        int mostCalls;  ///< From the second beat on.
    };
    const std::vector<Step> steps{
        {"a pulse", [] {}, 3},
        {"a fainter star beneath", [&] { star->setOpacity(120); }, 3},
        {"another background",
         [&] {
             background->setColor({90, 40, 160});
         },
         3},
        {"a pulse elsewhere",
         [&] {
             button->setPosition({360, 440});
         },
         3},
    };
    // Whole, the five layers take a call each; the three beneath the button come from the copy in one.
    for (const Step& step : steps) {
        step.make();
        for (int beat = 0; beat < 2; ++beat) {
            for (const float scale : {1.02f, 1.05f, 1.08f, 1.05f, 1.02f, 1.0f}) {
                button->setScale(kScale * scale);
                ASSERT_TRUE(drawsWindow()) << step.what;
                const int drawCalls = renderer.drawCalls();
                const int copied = renderer.copiedBoxes();
                const Image drawnThere = renderer.shownPixels();
                renderer.forgetShown();
                drawsWindow();
                EXPECT_TRUE(drawnThere.bytes == renderer.shownPixels().bytes) << step.what << " at " << scale;
                if (beat == 0 || renderer.drawCalls() < 5) continue;
                EXPECT_EQ(copied, 1) << step.what << " at " << scale;
                EXPECT_LE(drawCalls, step.mostCalls) << step.what << " at " << scale;
            }
        }
    }
}

TEST_P(KeptFrameTest, ButtonsThatPulseInTurnAndRestBetweenBeatsAreDrawnOverTheirOwnCopiesInEveryBeatAfterTheFirst) {
    Renderer& renderer = director.renderer();
    const auto drawsWindow = [&] {
        director.render();
        return renderer.flush();
    };
    ColorLayer* background = addBlock(scene.get(), {40, 90, 160}, {{0, 0}, director.designSize()}, -1);
    // Two large buttons on plates, which together change more than a quarter of the frame.
    constexpr float kScale = 2.7f;
    std::vector<Sprite*> buttons;
    for (const Vec2 at : {Vec2(384, 250), Vec2(384, 750)}) {
        addSprite(scene.get(), "coin_btn.png", at)->setScale(3);
        buttons.push_back(addSprite(scene.get(), "coin_btn.png", at));
        buttons.back()->setScale(kScale);
    }
    for (int frame = 0; frame < 3; ++frame) drawsWindow();

    // A beat grows its button by a pixel or so a frame and back, while the other rests.
    constexpr int kBeat = 40;
    for (int beat = 0; beat < 3; ++beat) {
        for (std::size_t which = 0; which < buttons.size(); ++which) {
            for (int frame = 1; frame <= kBeat; ++frame) {
                const int grown = std::min(frame, kBeat - frame);
                buttons[which]->setScale(kScale * (1 + 0.1f * grown / kBeat));
                ASSERT_TRUE(drawsWindow());
                const int drawCalls = renderer.drawCalls();
                const int copied = renderer.copiedBoxes();
                const Image drawnThere = renderer.shownPixels();
                renderer.forgetShown();
                drawsWindow();
                EXPECT_TRUE(drawnThere.bytes == renderer.shownPixels().bytes)
                    << "beat " << beat << ", button " << which << ", frame " << frame;
                if (beat == 0) continue;
                // The copy of the background and the plate, and the button over it.
                EXPECT_EQ(copied, 1) << "beat " << beat << ", button " << which << ", frame " << frame;
                EXPECT_LE(drawCalls, 2) << "beat " << beat << ", button " << which << ", frame " << frame;
            }
        }
    }

    // Once what lies beneath changes, as when the screen fades, the copies go with the frame that no longer shows
    // it.
    const std::size_t withCopies = Texture::bytesInUse();
    background->setColor({90, 40, 160});
    ASSERT_TRUE(drawsWindow());
    EXPECT_LT(Texture::bytesInUse(), withCopies);

    // A small button costs less to draw layer by layer than to copy in.
    buttons[0]->setScale(1);
    for (int frame = 1; frame <= 2 * kBeat; ++frame) {
        buttons[0]->setScale(1 + 0.1f * std::min(frame % kBeat, kBeat - frame % kBeat) / kBeat);
        ASSERT_TRUE(drawsWindow());
        EXPECT_EQ(renderer.copiedBoxes(), 0) << "frame " << frame;
    }
}

TEST_F(DrawingTest, PicturesOfASheetDrawInOneCallAsTheyWouldFromTheirOwnFiles) {
    for (int id = 0; id < 12; ++id) {
        Sprite* object = addSprite(scene.get(), format("%d.png", id), {130 + 250 * (id % 3), 130 + 250 * (id / 3)});
        object->setRotation(37.0f * id);
        object->setScale(0.3f + 0.1f * id);
    }
    EXPECT_EQ(Texture::load("5.png")->size(), Vec2(104, 104));
    // Until the sheet has loaded, each comes from its own file. The second frame knows where their ink is.
    snapshot();
    const Image ownFiles = snapshot();
    EXPECT_EQ(director.renderer().drawCalls(), 12);

    // GL rounds a few pixels of a turned layer the other way.
    const Image sheet = snapshotOnceLoaded();
    EXPECT_EQ(director.renderer().drawCalls(), 1);
    int differing = 0;
    for (std::size_t at = 0; at < sheet.bytes.size(); ++at) {
        EXPECT_LE(std::abs(sheet.bytes[at] - ownFiles.bytes[at]), 2) << "at byte " << at;
        differing += sheet.bytes[at] != ownFiles.bytes[at];
    }
    EXPECT_LT(differing, std::ssize(sheet.bytes) / 1000);
}

TEST_F(DrawingTest, PicturesOfSeveralSizesOnASheetDrawInOneCallToThePixelsOfTheirOwnFiles) {
    // Two sheets whose pictures are narrower and lower than their layers, by even and odd pixels in their mipmaps.
    const std::vector<std::vector<std::string>> sheets{
        {"1b_setting_btn.png", "1b_undo_btn.png", "1b_suffle_btn.png", "1theme_btn.png", "hoop_alert_btn.png"},
        {"bbl_setting_btn.png", "b_hint_icon.png", "b_hint_round.png"}};
    // Enlarged, which reads beyond the last texels, at the finest mipmap and at coarser ones, turned and not.
    constexpr std::array kScales{2.6f, 1.7f, 1.0f, 0.55f, 0.3f, 0.17f};
    int at = 0;
    int pictures = 0;
    for (const auto& sheet : sheets) {
        pictures += std::ssize(sheet);
        for (const std::string& picture : sheet) {
            for (const float scale : kScales) {
                Sprite* sprite = addSprite(scene.get(), picture, {60.0f + 130 * (at % 6), 60.0f + 100 * (at / 6)});
                sprite->setScale(scale * 0.45f);
                if (at % 4 == 3) sprite->setRotation(23.0f * at);
                ++at;
            }
        }
    }
    snapshot();
    const Image ownFiles = snapshot();
    EXPECT_EQ(director.renderer().drawCalls(), pictures);

    const Image fromSheets = snapshotOnceLoaded();
    EXPECT_EQ(director.renderer().drawCalls(), 2);
    int differing = 0;
    for (std::size_t byte = 0; byte < fromSheets.bytes.size(); ++byte) {
        differing += fromSheets.bytes[byte] != ownFiles.bytes[byte];
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(DrawingTest, ASheetHoldsThePicturesHeldAndTakesInLaterOnesWhileTheOthersStillDrawFromIt) {
    const auto loadAll = [&] {
        // The pictures' own files go once a frame has not drawn them.
        snapshotOnceLoaded();
        return snapshot();
    };
    const auto addObject = [&](int id, int at) {
        return addSprite(scene.get(), format("%d.png", id), {90 + 160 * (at % 4), 90 + 160 * (at / 4)});
    };
    // A picture of the sheet with all its mipmaps, at most; the sheet has 201.
    const std::size_t layerBytes = 4 * 208 * 208 * 4 / 3 + 1;
    const std::size_t before = Texture::bytesInUse();
    std::vector<Sprite*> objects;
    for (int id = 0; id < 8; ++id) objects.push_back(addObject(id, id));
    loadAll();
    EXPECT_EQ(director.renderer().drawCalls(), 1);
    const std::size_t first = Texture::bytesInUse() - before;
    EXPECT_LE(first, 10 * layerBytes);

    // Two held in place of two that no longer are take their layers; the six others draw from the sheet meanwhile.
    for (Sprite* gone : {objects[6], objects[7]}) gone->removeFromParent();
    director.advance(0);
    for (int id : {150, 151}) addObject(id, id - 144);
    snapshot();
    EXPECT_EQ(director.renderer().drawCalls(), 3);
    loadAll();
    EXPECT_EQ(director.renderer().drawCalls(), 1);
    EXPECT_EQ(Texture::bytesInUse() - before, first);

    // More than there is room for go with all the others into larger textures, and the eight draw from the old ones
    // until then.
    for (int id = 152; id < 158; ++id) addObject(id, id - 144);
    snapshot();
    EXPECT_EQ(director.renderer().drawCalls(), 7);
    loadAll();
    EXPECT_EQ(director.renderer().drawCalls(), 1);
    EXPECT_LE(Texture::bytesInUse() - before, 18 * layerBytes);
}

}  // namespace
}  // namespace brisquel
