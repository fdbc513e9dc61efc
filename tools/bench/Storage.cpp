// Memory over a long time, and the store.

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

#include "Classes/Routes.h"
#include "engine/storage/Store.h"
#include "tests/harness/StoreFiles.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

constexpr int kSceneChanges = 200;
/// About as many as a player who has been everywhere has.
constexpr int kPlayedKeys = 250;
constexpr std::array kRound{openTrade,    openMainMenu,  openPopIt,    openMainMenu, openTangramModes,
                            openMainMenu, openWaterSort, openMainMenu, openTilePair, openMainMenu};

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
    add({"stored_write", "ms", 0.2, 5000, storedWrite});
    add({"stored_step_of_4_writes", "ms", 0.2, 5000, storedStep});
    add({"store_opening_check", "ms", 5, 200, openingCheck});
}

}  // namespace brisquel::bench
