// What a frame of the fullest screen costs.

#include <GLES3/gl3.h>

#include "tests/harness/TilePairMoves.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

constexpr int kFrames = 600;

/// A tile that is held keeps turning.
void holdTileOfLargestBoard(Player& player) {
    tilepair::openLargestBoard(player);
    tilepair::grab(player, tilepair::tilesLeft(player).back());
}

Reading ownWork(benchmark::State& state) {
    Player player(kWindow);
    holdTileOfLargestBoard(player);
    RenderTarget target(kWindow);
    drawFrame(target);
    return {medianOf(state, [&] {
        const double time = timeOf([&] {
            player.waitFrames(1);
            Director::get().render(&target);
        });
        Director::get().renderer().flush();
        glFinish();
        return time;
    })};
}

Reading wholeFrame(benchmark::State& state) {
    Player player(kWindow);
    holdTileOfLargestBoard(player);
    RenderTarget target(kWindow);
    Renderer& renderer = Director::get().renderer();
    Sprite* background = player.sprite("p_bg.png");
    const auto drawBackground = [&] {
        renderer.beginTarget(target, {{}, kDesignSize}, 1);
        background->render(renderer, background->parent()->toWindow());
        renderer.flush();
        glFinish();
    };

    // The two take turns, so that whatever else the machine does falls on both alike.
    std::vector<double> backgroundTimes;
    const double board = medianOf(state, [&] {
        backgroundTimes.push_back(timeOf(drawBackground));
        return timeOf([&] {
            player.waitFrames(1);
            drawFrame(target);
        });
    });
    const double bare = median(backgroundTimes);
    return {board / bare, format("%.2f ms in %d draw calls against %.2f ms", board, renderer.drawCalls(), bare)};
}

}  // namespace

void addFrameFigures() {
    add({"220_tiles/own_work", "ms", 0.5, kFrames, ownWork});
    add({"220_tiles/frame_over_background", "x", 4, kFrames, wholeFrame});
}

}  // namespace brisquel::bench
