// What a frame of the fullest screen costs.

#include <GLES3/gl3.h>

#include <array>
#include <map>

#include "tests/harness/TangramMoves.h"
#include "tests/harness/TilePairMoves.h"
#include "tests/harness/WaterMoves.h"
#include "tools/bench/Bench.h"
#include "tools/bench/SdlFrame.h"

namespace brisquel::bench {
namespace {

constexpr int kFrames = 600;
constexpr int kBoardFrames = 300;
/// Of the frames drawn in blocks, warm: so many at a time of one side, the first of which is not counted.
constexpr int kWarmBlock = 30;

/// A tile that is held keeps turning.
void holdTileOfLargestBoard(Player& player) {
    tilepair::openLargestBoard(player);
    tilepair::grab(player, tilepair::tilesLeft(player).back());
}

/// A water board before its first tap.
void openWaterBoard(Player& player) {
    player.launchToMenu();
    stored::waterTutorialDone.set(true);
    water_moves::openBoard(player);
}

/// The first tangram level, as the first mode opens it.
void openTangramBoard(Player& player) {
    player.launchToMenu();
    player.openFromMenu("mini_game_icon.png");
    tangram_moves::chooseMode(player, 0);
}

/// A board that the frames are measured on, how to get there, and its background.
struct Board {
    const char* name;
    void (*open)(Player&);
    const char* background;
};
constexpr std::array kBoards{Board{"220_tiles", holdTileOfLargestBoard, "p_bg.png"},
                             Board{"water", openWaterBoard, "bg_w_1.png"},
                             Board{"tangram", openTangramBoard, "bg_pa.png"}};

/// Draws until the pictures loaded ahead, the tiles' sheet among them, are all there.
void drawUntilLoaded(RenderTarget& target) {
    do {
        drawFrame(target);
    } while (Texture::isLoadingAhead());
    drawFrame(target);
}

/// Draws the board's background alone into `target`, and waits for it.
std::function<void()> backgroundAlone(Player& player, RenderTarget& target, const char* picture = "p_bg.png") {
    Sprite* background = player.sprite(picture);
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

/// A board, drawn without advancing: by us, by SDL from its files and from an atlas, frames of each in turn and then in
/// warm blocks of each, and the parts of its fill limit.
struct BoardFrame {
    double ours = 0;
    double sdlFiles = 0;
    double sdlAtlas = 0;
    double oursWarm = 0;
    double sdlAtlasWarm = 0;
    double clear = 0;       ///< A frame that only clears.
    double background = 0;  ///< A frame of the background alone.
    double unfilled = 0;    ///< Ours with nothing filled.
    double cover = 0;       ///< Of the board, in screens.
    double backgroundCover = 0;
    int drawCalls = 0;
};

BoardFrame timeBoard(benchmark::State& state, const Board& board, PixelSize size) {
    Player player(size);
    board.open(player);
    RenderTarget target(size);
    Renderer& renderer = Director::get().renderer();
    drawUntilLoaded(target);
    BoardFrame frame{.cover = screensCovered(renderer.lastFrame()), .drawCalls = renderer.drawCalls()};
    SdlFrame sdlFiles(size, renderer.lastFrame(), SdlFrame::Pictures::Files);
    SdlFrame sdlAtlas(size, renderer.lastFrame(), SdlFrame::Pictures::Atlas);

    const auto drawBackground = backgroundAlone(player, target, board.background);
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

    // Then in blocks, in which each side finds the caches as its own last frame left them.
    std::vector<double> oursWarm, sdlWarm;
    for (int block = 0; block < kBoardFrames / kWarmBlock; ++block) {
        for (int each = 0; each < kWarmBlock; ++each) {
            const double time = timeOf([&] { drawFrame(target); });
            if (each > 0) oursWarm.push_back(time);
        }
        for (int each = 0; each < kWarmBlock; ++each) {
            const double time = sdlAtlas.timeFrame();
            if (each > 0) sdlWarm.push_back(time);
        }
    }
    frame.oursWarm = median(oursWarm);
    frame.sdlAtlasWarm = median(sdlWarm);
    return frame;
}

/// The figures of a board at a size come from one measurement, made by whichever is asked for first.
const BoardFrame& boardFrame(benchmark::State& state, const Board& board, PixelSize size) {
    static std::map<std::pair<std::string, int>, BoardFrame> frames;
    const auto found = frames.find({board.name, size.height});
    if (found != frames.end()) {
        for (auto _ : state) {
        }
        return found->second;
    }
    return frames[{board.name, size.height}] = timeBoard(state, board, size);
}

Reading overSdlFiles(const BoardFrame& frame) {
    return {frame.ours / frame.sdlFiles, format("%.2f ms against SDL's %.2f ms from the files, in %d draw calls",
                                                frame.ours, frame.sdlFiles, frame.drawCalls)};
}

Reading overSdlAtlas(const BoardFrame& frame) {
    return {
        frame.ours / frame.sdlAtlas,
        format("%.2f ms against SDL's %.2f ms from one atlas of the pictures drawn, frames in turn, in %d draw calls",
               frame.ours, frame.sdlAtlas, frame.drawCalls)};
}

Reading overSdlAtlasWarm(const BoardFrame& frame) {
    return {frame.oursWarm / frame.sdlAtlasWarm,
            format("%.2f ms against SDL's %.2f ms from one atlas of the pictures drawn, in warm blocks of %d frames",
                   frame.oursWarm, frame.sdlAtlasWarm, kWarmBlock)};
}

Reading overFillLimit(const BoardFrame& frame) {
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
    for (const Board& board : kBoards) {
        for (const PixelSize size : {kWindow, kTallPhone}) {
            const std::string name = format("%s/%dx%d/", board.name, size.width, size.height);
            const auto figure = [=](Reading (*read)(const BoardFrame&)) {
                return [=](benchmark::State& state) { return read(boardFrame(state, board, size)); };
            };
            add({name + "over_sdl_files", "x", kNoTarget, kBoardFrames, figure(overSdlFiles)});
            add({name + "over_sdl_atlas", "x", 0.9, kBoardFrames, figure(overSdlAtlas)});
            add({name + "over_sdl_atlas_warm", "x", 0.9, kBoardFrames, figure(overSdlAtlasWarm)});
            add({name + "over_fill_limit", "x", 1.2, kBoardFrames, figure(overFillLimit)});
        }
    }
}

}  // namespace brisquel::bench
