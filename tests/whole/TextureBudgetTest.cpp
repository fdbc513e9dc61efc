#include <GLES3/gl3.h>

#include <map>
#include <random>

#include "Classes/Chance.h"
#include "tests/harness/DeviceWindow.h"
#include "tests/harness/FrameCheck.h"
#include "tests/whole/Grownup.h"

namespace brisquel {
namespace {

using enum Place;

/// All that GL may hold for the game at once.
constexpr std::size_t kBudgetBytes = 128'000'000;

/// A tall phone whose window keeps its pixels or not, with every frame drawn for it as the app draws it, though nothing
/// is rasterized. Each frame notes the textures that GL holds, and each picture that the frame before drew and that has
/// been loaded again since.
class TextureBudgetTest : public GameTest, public testing::WithParamInterface<FrameKeeping> {
protected:
    TextureBudgetTest() {
        setDevice(std::get<0>(GetParam()));
        Director::get().renderer().setWindowBuffers(&buffers);
    }
    ~TextureBudgetTest() override { Director::get().renderer().setWindowBuffers(Director::get().view()); }

    void makeFrame() override {
        GameTest::makeFrame();
        Director& director = Director::get();
        Renderer& renderer = director.renderer();
        glEnable(GL_RASTERIZER_DISCARD);
        director.render();
        if (renderer.flush()) renderer.present();
        glDisable(GL_RASTERIZER_DISCARD);
        if (Texture::bytesInUse() > most) {
            most = Texture::bytesInUse();
            where = format("%s%s at %.2f s", director.isChangingScene() ? "fading into " : "",
                           describe(placesShown()).c_str(), now());
        }
        noteReloads(renderer.lastFrame());
    }

    /// A picture that the frame before drew, and that this one draws with new pixels, was loaded again in between.
    void noteReloads(const Frame& frame) {
        std::map<const Texture*, std::uint64_t> drawn;
        for (const Batch& batch : frame.batches) {
            if (!batch.texture || batch.texture->picture().empty() || batch.texture->isLayered()) continue;
            drawn[batch.texture] = batch.stamp;
            const auto before = drawnBefore_.find(batch.texture);
            if (before != drawnBefore_.end() && before->second != batch.stamp) {
                reloaded.push_back(format("%s at %.2f s", batch.texture->picture().c_str(), now()));
            }
        }
        drawnBefore_ = std::move(drawn);
    }

    /// Each game from the menu, with its settings popup opened and closed, a level played to its result, and home
    /// again.
    void tourTheGames() {
        for (const Place game : {Trade, PopIt, Tangram, Water, Tiles}) {
            grownup::openGame(*this, game);
            wait(1);
            pressBack();
            wait(1);
            pressBack();
            wait(1);
            grownup::finishLevel(*this);
            wait(2);
            grownup::goHome(*this);
        }
    }

    DeviceWindow window{std::get<0>(GetParam())};
    FakeWindowBuffers buffers{std::get<1>(GetParam()) ? FakeWindowBuffers::Kind::Keeping
                                                      : FakeWindowBuffers::Kind::Silent};
    std::size_t most = 0;
    std::string where;
    std::vector<std::string> reloaded;

private:
    std::map<const Texture*, std::uint64_t> drawnBefore_;
};

INSTANTIATE_TEST_SUITE_P(, TextureBudgetTest, testing::Combine(testing::Values(kTallPhone), testing::Bool()), nameOf);

TEST_P(TextureBudgetTest, NoFrameOfATourOfTheGamesColdOrWarmHoldsMoreThanTheBudget) {
    launchToMenu();
    // The tile-pair level with the largest board, whose result fades together with the menu.
    stored::tileTutorialDone.set(true);
    stored::tileLevel.set(1000);
    stored::topPicture.set(194);
    for (const char* round : {"cold", "warm"}) {
        SCOPED_TRACE(round);
        tourTheGames();
        EXPECT_LE(most, kBudgetBytes) << where;
        most = 0;
    }
    EXPECT_THAT(reloaded, testing::IsEmpty());
}

}  // namespace
}  // namespace brisquel
