// Memory over a long time, and the store.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "Classes/Chance.h"
#include "Classes/Routes.h"
#include "engine/storage/Store.h"
#include "tests/harness/FakeWindowBuffers.h"
#include "tests/harness/StoreFiles.h"
#include "tests/harness/TangramMoves.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

constexpr int kSceneChanges = 200;
/// About as many as a player who has been everywhere has.
constexpr int kPlayedKeys = 250;
constexpr std::array kRound{openTrade,    openMainMenu,  openPopIt,    openMainMenu, openTangramModes,
                            openMainMenu, openWaterSort, openMainMenu, openTilePair, openMainMenu};
/// How long each screen of a round is watched, its cross-fade in included.
constexpr double kWatchSeconds = 3;
/// How long a popup is watched, its pop-in included.
constexpr double kPopupSeconds = 1;

/// The tangram's first board, through its modes.
void openTangramBoard(Player& player) {
    openTangramModes();
    player.waitForInput();
    tangram_moves::chooseMode(player, 0);
}

/// The largest tile board, of a late level.
void openLargestTileBoard() {
    stored::tileLevel.set(1000);
    stored::topPicture.set(194);
    // The first draw decides the number of pairs.
    setRandomSource([next = std::uint32_t{0xffffffff}, generator = std::mt19937()]() mutable {
        return std::exchange(next, generator());
    });
    openTilePair();
}

/// The five games' boards, each with its settings popup opened, closed and opened again to leave, and the menu between
/// them.
constexpr std::array kBoards{+[](Player&) { openTrade(); }, +[](Player&) { openPopIt(); }, openTangramBoard,
                             +[](Player&) { openWaterSort(); }, +[](Player&) { openLargestTileBoard(); }};
constexpr std::array kBoardNames{"trade", "pop-it", "tangram", "water", "the largest tile board"};

/// What is allocated and not freed, by the GL driver too.
double heapMegabytes() {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / kMegabyte;
}

Reading memoryGrowth(benchmark::State& state) {
    Player player(kWindow);
    player.launchToMenu();
    stored::waterTutorialDone.set(true);
    stored::tileTutorialDone.set(true);
    RenderTarget target(kWindow);
    std::size_t next = 0;
    const auto changeScene = [&] {
        kRound[next++ % kRound.size()]();
        for (int glance = 0; glance < 8; ++glance) {
            player.wait(0.25);
            drawFrame(target);
        }
        player.recorded = {};
    };

    // The first rounds open the fonts and have the driver compile its shaders.
    while (next < 2 * kRound.size()) changeScene();
    const double heap = heapMegabytes();
    const double resident = residentMegabytes();
    for (auto _ : state) changeScene();
    return {heapMegabytes() - heap, format("the heap's growth from %.1f MB; resident %.0f MB, then %.0f MB", heap,
                                           resident, residentMegabytes())};
}

/// A player who has every frame drawn for the window, its pixels kept by the window or by the renderer, and notes the
/// most texture memory that any frame holds, in a cross-fade or not.
class Watcher final : public Player {
public:
    using Player::Player;

    double most = 0;
    std::string where;
    const char* screen = "";

protected:
    void makeFrame() override {
        Player::makeFrame();
        Director& director = Director::get();
        glEnable(GL_RASTERIZER_DISCARD);
        director.render();
        director.renderer().flush();
        glDisable(GL_RASTERIZER_DISCARD);
        // The simulated clock runs far ahead of the real one, by which pictures are decoded in the background.
        if (Texture::isLoadingAhead()) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kFrameMs));
        const double megabytes = Texture::bytesInUse() / kMegabyte;
        if (megabytes <= most) return;
        most = megabytes;
        where = format("%s %s", director.isChangingScene() ? "in the cross-fade into" : "on", screen);
    }
};

/// The most texture memory in a frame of the five games' boards with their settings popups, and the menu between them,
/// warm: a round after the first. The window has the device's size, as a phone's has.
Reading warmRoundTextures(benchmark::State& state, PixelSize device, bool isKeptByWindow) {
    Watcher player(device);
    player.launchToMenu();
    stored::waterTutorialDone.set(true);
    stored::tileTutorialDone.set(true);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_SetWindowSize(window, device.width, device.height);
    using enum FakeWindowBuffers::Kind;
    FakeWindowBuffers buffers(isKeptByWindow ? Keeping : Silent);
    Renderer& renderer = Director::get().renderer();
    renderer.setWindowBuffers(&buffers);
    const auto walkRound = [&] {
        for (std::size_t at = 0; at < kBoards.size(); ++at) {
            player.screen = kBoardNames[at];
            kBoards[at](player);
            player.wait(kWatchSeconds);
            // Into the settings popup and out, and into it again to leave by its home button.
            for (int press = 0; press < 3; ++press) {
                player.pressBack();
                player.wait(kPopupSeconds);
            }
            player.screen = "the menu";
            player.shows("s_home_btn.png") ? player.tap("s_home_btn.png") : openMainMenu();
            player.wait(kWatchSeconds);
        }
        player.recorded = {};
    };
    walkRound();
    const double cold = std::exchange(player.most, 0);
    for (auto _ : state) walkRound();
    const Rect shown = Director::get().view()->viewport();
    renderer.setWindowBuffers(Director::get().view());
    SDL_SetWindowSize(window, width, height);
    return {player.most, format("%s; %.1f MB in the first round; the window's frame %.0f x %.0f", player.where.c_str(),
                                cold, shown.size.x, shown.size.y)};
}

Reading storedWrite(benchmark::State& state) {
    Player player(kWindow);
    player.launch();
    return {medianOf(state, [] { return timeOf([] { stored::coins.add(1); }); }), "the median"};
}

Reading storedStep(benchmark::State& state) {
    Player player(kWindow);
    player.launch();
    const auto buyAndWin = [] {
        stored::together([] {
            stored::coins.add(-1);
            stored::toyCount(0, 4).add(1);
            stored::coinsWon.add(1);
            stored::tradesFinished.add(1);
        });
    };
    return {medianOf(state, [&] { return timeOf(buyAndWin); }), "the median of four writes in one step"};
}

/// Runs what the store checks when it opens a file, on a connection of its own.
double timeOpeningCheck(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto run = [connection](const char* sql) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(connection, sql, -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) continue;
        sqlite3_finalize(query);
    };
    const double milliseconds = timeOf([&] {
        run("PRAGMA integrity_check(1)");
        run("SELECT type, name, sql FROM sqlite_schema WHERE tbl_name = 'settings' COLLATE NOCASE");
    });
    sqlite3_close(connection);
    return milliseconds;
}

Reading openingCheck(benchmark::State& state) {
    Player player(kWindow);
    player.launch();
    stored::together([] {
        for (int key = 0; key < kPlayedKeys; ++key) engine::Store::get().setInt(format("played_%d", key), key);
    });
    std::vector<double> opening;
    // The store holds its own file for itself.
    const std::filesystem::path copy = player.dataFolder() / "copy";
    const double checking = medianOf(state, [&] {
        opening.push_back(timeOf([&] { engine::Store::get().open(player.dataFolder()); }));
        copyStore(player.dataFolder(), copy);
        return timeOpeningCheck(copy / "settings.db");
    });
    return {checking, format("of an opening that takes %.2f ms, of a store with %d keys; the medians", median(opening),
                             kPlayedKeys)};
}

}  // namespace

void addStorageFigures() {
    add({"memory/200_scene_changes", "MB", 1, kSceneChanges, memoryGrowth});
    for (const PixelSize device : {kWindow, kTallPhone}) {
        for (const bool isKeptByWindow : {true, false}) {
            add({format("textures/%dx%d/five_games_warm/%s", device.width, device.height,
                        isKeptByWindow ? "kept_by_window" : "kept_by_renderer"),
                 "MB", 128, 1,
                 [=](benchmark::State& state) { return warmRoundTextures(state, device, isKeptByWindow); }});
        }
    }
    add({"stored_write", "ms", 0.2, 5000, storedWrite});
    add({"stored_step_of_4_writes", "ms", 0.2, 5000, storedStep});
    add({"store_opening_check", "ms", 5, 200, openingCheck});
}

}  // namespace brisquel::bench
