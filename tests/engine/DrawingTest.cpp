#include "tests/engine/EngineTest.h"

namespace brisquel {
namespace {

using DrawingTest = EngineTest;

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
    do {
        snapshot();
    } while (Texture::isLoadingAhead());

    // GL rounds a few pixels of a turned layer the other way.
    const Image sheet = snapshot();
    EXPECT_EQ(director.renderer().drawCalls(), 1);
    int differing = 0;
    for (std::size_t at = 0; at < sheet.bytes.size(); ++at) {
        EXPECT_LE(std::abs(sheet.bytes[at] - ownFiles.bytes[at]), 2) << "at byte " << at;
        differing += sheet.bytes[at] != ownFiles.bytes[at];
    }
    EXPECT_LT(differing, std::ssize(sheet.bytes) / 1000);
}

}  // namespace
}  // namespace brisquel
