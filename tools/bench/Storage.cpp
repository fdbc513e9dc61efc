// Memory over a long time, and the store.

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "Classes/Routes.h"
#include "tools/bench/Bench.h"

namespace brisquel::bench {
namespace {

constexpr int kSceneChanges = 200;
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

}  // namespace

void addStorageFigures() {
    add({"memory/200_scene_changes", "MB", 1, kSceneChanges, memoryGrowth});
    add({"stored_write", "ms", 0.2, 5000, storedWrite});
}

}  // namespace brisquel::bench
