// What a frame of the fullest screen costs.

#include <GLES3/gl3.h>

#include <map>

#include "tests/harness/TilePairMoves.h"
#include "tools/bench/Bench.h"
#include "tools/bench/SdlFrame.h"

namespace brisquel::bench {
namespace {

constexpr int kFrames = 600;
constexpr int kBoardFrames = 300;

/// A tile that is held keeps turning.
void holdTileOfLargestBoard(Player& player) {
    tilepair::openLargestBoard(player);
    tilepair::grab(player, tilepair::tilesLeft(player).back());
}

/// Draws until the pictures loaded ahead, the tiles' sheet among them, are all there.
void drawUntilLoaded(RenderTarget& target) {
    do {
        drawFrame(target);
    } while (Texture::isLoadingAhead());
    drawFrame(target);
}

/// Draws the board's background alone into `target`, and waits for it.
std::function<void()> backgroundAlone(Player& player, RenderTarget& target) {
    Sprite* background = player.sprite("p_bg.png");
    return [background, &target] {
        Renderer& renderer = Director::get().renderer();
        renderer.beginTarget(target, {{}, kDesignSize}, 1);
        background->render(renderer, background->parent()->toWindow());
        renderer.flush();
        glFinish();
    };
}

Reading ownWork(benchmark::State& state) {
    Player player(kWindow);
    holdTileOfLargestBoard(player);
    RenderTarget target(kWindow);
    drawUntilLoaded(target);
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
    drawUntilLoaded(target);
    Renderer& renderer = Director::get().renderer();
    const auto drawBackground = backgroundAlone(player, target);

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

/// The fullest board, drawn without advancing: by us, by SDL from its files and from an atlas, and the parts of its
/// fill limit.
struct BoardFrame {
    double ours = 0;
    double sdlFiles = 0;
    double sdlAtlas = 0;
    double clear = 0;       ///< A frame that only clears.
    double background = 0;  ///< A frame of the background alone.
    double unfilled = 0;    ///< Ours with nothing filled.
    double cover = 0;       ///< Of the board, in screens.
    double backgroundCover = 0;
    int drawCalls = 0;
};

BoardFrame timeBoard(benchmark::State& state, PixelSize size) {
    Player player(size);
    holdTileOfLargestBoard(player);
    RenderTarget target(size);
    Renderer& renderer = Director::get().renderer();
    drawUntilLoaded(target);
    BoardFrame frame{.cover = screensCovered(renderer.lastFrame()), .drawCalls = renderer.drawCalls()};
    SdlFrame sdlFiles(size, renderer.lastFrame(), SdlFrame::Pictures::Files);
    SdlFrame sdlAtlas(size, renderer.lastFrame(), SdlFrame::Pictures::Atlas);

    const auto drawBackground = backgroundAlone(player, target);
    drawBackground();
    frame.backgroundCover = screensCovered(renderer.lastFrame());
    const auto clear = [&] {
        renderer.beginTarget(target, {{}, kDesignSize}, 1);
        renderer.flush();
        glFinish();
    };
    sdlFiles.timeFrame();
    sdlAtlas.timeFrame();

    // They take turns, so that whatever else the machine does falls on all alike.
    std::vector<double> ours, fromFiles, fromAtlas, clears, backgrounds, unfilled;
    for (auto _ : state) {
        ours.push_back(timeOf([&] { drawFrame(target); }));
        unfilled.push_back(timeOf([&] {
            drawFrameUnfilled(target);
            glFinish();
        }));
        fromFiles.push_back(sdlFiles.timeFrame());
        fromAtlas.push_back(sdlAtlas.timeFrame());
        clears.push_back(timeOf(clear));
        backgrounds.push_back(timeOf(drawBackground));
    }
    frame.ours = median(ours);
    frame.sdlFiles = median(fromFiles);
    frame.sdlAtlas = median(fromAtlas);
    frame.clear = median(clears);
    frame.background = median(backgrounds);
    frame.unfilled = median(unfilled);
    return frame;
}

/// Both figures of a size come from one measurement, made by whichever is asked for first.
const BoardFrame& boardFrame(benchmark::State& state, PixelSize size) {
    static std::map<int, BoardFrame> frames;
    const auto found = frames.find(size.height);
    if (found != frames.end()) {
        for (auto _ : state) {
        }
        return found->second;
    }
    return frames[size.height] = timeBoard(state, size);
}

Reading overSdlFiles(benchmark::State& state, PixelSize size) {
    const BoardFrame& frame = boardFrame(state, size);
    return {frame.ours / frame.sdlFiles, format("%.2f ms against SDL's %.2f ms from the files, in %d draw calls",
                                                frame.ours, frame.sdlFiles, frame.drawCalls)};
}

Reading overSdlAtlas(benchmark::State& state, PixelSize size) {
    const BoardFrame& frame = boardFrame(state, size);
    return {frame.ours / frame.sdlAtlas,
            format("%.2f ms against SDL's %.2f ms from one atlas of the pictures drawn, in %d draw calls", frame.ours,
                   frame.sdlAtlas, frame.drawCalls)};
}

Reading overFillLimit(benchmark::State& state, PixelSize size) {
    const BoardFrame& frame = boardFrame(state, size);
    const double screen = (frame.background - frame.clear) / frame.backgroundCover;
    const double limit = frame.clear + frame.cover * screen;
    return {frame.ours / limit,
            format("%.2f ms against %.2f ms: a clear of %.2f ms and %.2f screens at %.2f ms; %.2f ms unfilled",
                   frame.ours, limit, frame.clear, frame.cover, screen, frame.unfilled)};
}

}  // namespace

void addFrameFigures() {
    add({"220_tiles/own_work", "ms", 0.5, kFrames, ownWork});
    add({"220_tiles/frame_over_background", "x", 4, kFrames, wholeFrame});
    for (const PixelSize size : {kWindow, kTallPhone}) {
        const std::string name = format("220_tiles/%dx%d/", size.width, size.height);
        add({name + "over_sdl_files", "x", kNoTarget, kBoardFrames,
             [=](benchmark::State& state) { return overSdlFiles(state, size); }});
        add({name + "over_sdl_atlas", "x", 0.9, kBoardFrames,
             [=](benchmark::State& state) { return overSdlAtlas(state, size); }});
        add({name + "over_fill_limit", "x", 1.2, kBoardFrames,
             [=](benchmark::State& state) { return overFillLimit(state, size); }});
    }
}

}  // namespace brisquel::bench
